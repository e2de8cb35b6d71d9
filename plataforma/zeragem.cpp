// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/zeragem.h"

#include <algorithm>
#include <tuple>

namespace plataforma {

namespace {
struct Registro {
    Etapa etapa;
    std::string nome;
    void (*zerar)();
};

// Criada no primeiro registro: os objetos Zeragem nascem na inicialização dos estáticos.
std::vector<Registro>& Registros() {
    static std::vector<Registro> v;
    return v;
}

const char* NomeDaEtapa(Etapa e) {
    switch (e) {
    case Etapa::Janelas: return "janelas";
    case Etapa::Jogo: return "jogo";
    case Etapa::Dados: return "dados";
    case Etapa::Servicos: return "servicos";
    }
    return "?";
}
} // namespace

Zeragem::Zeragem(Etapa etapa, const char* nome, void (*zerar)()) {
    auto& v = Registros();
    v.push_back({etapa, nome, zerar});
    // Mantida em ordem desde o registro: quem zera não ordena nada.
    std::stable_sort(v.begin(), v.end(), [](const Registro& a, const Registro& b) {
        return std::tie(a.etapa, a.nome) < std::tie(b.etapa, b.nome);
    });
}

void Zerar(Etapa ultima) {
    for (const auto& r : Registros())
        if (r.etapa <= ultima) r.zerar();
}

void ZerarTudo() { Zerar(Etapa::Servicos); }

std::vector<std::string> Zeragens() {
    std::vector<std::string> nomes;
    for (const auto& r : Registros()) nomes.push_back(std::string(NomeDaEtapa(r.etapa)) + ':' + r.nome);
    return nomes;
}

} // namespace plataforma
