// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dublês dos serviços sem tela (só QtCore): diálogos, relógio, sorteios e disco. Servem aos
// testes da camada de dados, aos alvos de fuzzing e, por dubles.h, a todos os outros. Cada um
// se instala pela costura do seu serviço; as funções curtas abaixo instalam o dublê quando
// ainda não está lá.
#include "plataforma/aleatorio.h"
#include "plataforma/costura.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "plataforma/registros.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace plataforma::teste {

// Registra os textos e responde às confirmações com o roteiro (acabado o roteiro: Não).
class DialogosRoteirizados : public Dialogos {
public:
    struct Caixa {
        QString Tipo; // "erro", "mensagem", "confirmar"
        QString Texto;
    };
    std::vector<Caixa> Caixas;
    std::deque<bool> Respostas;
    void Erro(const QString& t) override { Caixas.push_back({QStringLiteral("erro"), t}); }
    void Mensagem(const QString& t) override {
        Caixas.push_back({QStringLiteral("mensagem"), t});
    }
    bool Confirmar(const QString& t) override;
    std::vector<QString> Erros() const;
};

// Relógio virtual: Esperar só soma o tempo e anota a espera, sem dormir.
class RelogioVirtual : public Relogio {
public:
    std::int64_t Tempo = 0;
    std::vector<int> Esperas;
    void Esperar(int ms) override {
        Tempo += ms;
        Esperas.push_back(ms);
    }
};

// Sorteios: primeiro os valores roteirizados, em ordem (cada um reduzido a 0..n-1); depois um
// gerador de semente fixa. Randomize não troca a semente nem mexe no roteiro.
class SorteiosDeTeste : public Gerador {
public:
    explicit SorteiosDeTeste(std::uint64_t semente = 1234) : g_(semente) {}
    std::deque<int> Roteiro;
    void Randomize() override {}
    int Random(int n) override;
    void Semente(std::uint64_t s) { g_.seed(s); }

private:
    std::mt19937_64 g_;
};

// Disco que falha: gravação a partir do registro FalharApos (-1: nunca), troca final recusada.
class DiscoComFalhas : public Disco {
public:
    qint64 FalharApos = -1;
    bool RecusarTroca = false;
    bool FalharAoGravar(const QString&, qint64 r) override { return FalharApos >= 0 && r >= FalharApos; }
    bool FalharAoTrocar(const QString&) override { return RecusarTroca; }
};

// O dublê instalado na costura, instalando um novo se lá está outra coisa.
template <class Dubles, class Servico, class... Args>
Dubles& Garantir(Costura<Servico>& c, Args&&... args) {
    if (auto* d = dynamic_cast<Dubles*>(c.Instalado())) return *d;
    auto novo = std::make_unique<Dubles>(std::forward<Args>(args)...);
    auto* p = novo.get();
    c.Instalar(std::move(novo));
    return *p;
}

// Atalhos: instalam o dublê se ainda não está instalado e o ajustam.
void UsarRelogioVirtual(bool ligado);
std::int64_t TempoVirtual();
const std::vector<int>& EsperasFeitas();
void ZerarRelogio(); // começa a contar de novo (tempo e esperas), no meio de um teste
void RoteirizarSorteios(std::vector<int> valores);
void FixarSemente(std::uint64_t semente);
void LiberarGerador();                     // volta ao gerador de produção
void FalharGravacaoApos(qint64 registros); // -1: disco de produção

} // namespace plataforma::teste
