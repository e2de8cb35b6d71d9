// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Os sons do jogo e os seus arquivos na pasta "sons": uma lista só, que o jogo toca e
// ferramentas/sons sintetiza (e dados/sons.cmake lê para saber o que a compilação gera). Quem
// toca um som diz o nome (Som::Apito): um som que não está aqui não compila, e o arquivo tem
// uma grafia só. Só a biblioteca padrão, porque a ferramenta não liga o Qt.
#include <array>
#include <cstddef>
#include <string_view>

// Nome no código e arquivo como é instalado. A grafia dos arquivos não muda: a pasta de quem
// já tem o jogo instalado continua valendo.
#define QUIQUETA_SONS(X)        \
    X(Estadio1, "estadio1.wav") \
    X(Estadio2, "Estadio2.wav") \
    X(Apito, "apito.wav")       \
    X(Acerto, "acerto.wav")     \
    X(Errada1, "errada1.wav")   \
    X(Errada2, "errada2.wav")   \
    X(Saida, "Saida.wav")       \
    X(Goleiro, "goleiro.wav")   \
    X(Suspense, "suspense.wav") \
    X(Certo4, "certo4.wav")     \
    X(Tempo, "Tempo.wav")

namespace plataforma {

enum class Som : unsigned char {
#define QUIQUETA_SOM_NOME(nome, arquivo) nome,
    QUIQUETA_SONS(QUIQUETA_SOM_NOME)
#undef QUIQUETA_SOM_NOME
};

// Todos os sons, na ordem da lista.
inline constexpr std::array kTodosOsSons = {
#define QUIQUETA_SOM_NOME(nome, arquivo) Som::nome,
    QUIQUETA_SONS(QUIQUETA_SOM_NOME)
#undef QUIQUETA_SOM_NOME
};

inline constexpr std::array<std::string_view, kTodosOsSons.size()> kArquivosDeSom = {
#define QUIQUETA_SOM_ARQUIVO(nome, arquivo) arquivo,
    QUIQUETA_SONS(QUIQUETA_SOM_ARQUIVO)
#undef QUIQUETA_SOM_ARQUIVO
};

// Nome do arquivo dentro de "sons" (ex.: "apito.wav").
constexpr std::string_view ArquivoDoSom(Som som) {
    return kArquivosDeSom[static_cast<std::size_t>(som)];
}

namespace detalhe_sons {
constexpr char SemCaixa(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool MesmoSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (SemCaixa(a[i]) != SemCaixa(b[i])) return false;
    return true;
}

// Letras e algarismos ASCII e ".wav": nada de pasta, espaço ou acento, que mudam de sistema
// para sistema.
constexpr bool NomeSimples(std::string_view n) {
    constexpr std::string_view kFim = ".wav";
    if (n.size() <= kFim.size() || n.substr(n.size() - kFim.size()) != kFim) return false;
    for (char c : n.substr(0, n.size() - kFim.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

constexpr bool CatalogoCoerente() {
    for (std::size_t i = 0; i < kTodosOsSons.size(); ++i) {
        if (static_cast<std::size_t>(kTodosOsSons[i]) != i) return false;
        if (!NomeSimples(kArquivosDeSom[i])) return false;
        // Os arquivos são achados sem diferenciar maiúsculas: dois nomes assim seriam um só.
        for (std::size_t j = 0; j < i; ++j)
            if (MesmoSemCaixa(kArquivosDeSom[i], kArquivosDeSom[j])) return false;
    }
    return true;
}
} // namespace detalhe_sons

static_assert(detalhe_sons::CatalogoCoerente(),
              "catálogo de sons: cada arquivo com nome simples terminado em .wav, sem repetir "
              "(nem mudando maiúsculas)");

} // namespace plataforma
