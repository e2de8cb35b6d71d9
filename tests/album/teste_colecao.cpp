// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O álbum e o pacotinho em tabelas: sem janela, sem laço de eventos, sem arquivo.
#include "album/colecao.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Jogador com as cópias dadas ({figurinha, cópias}).
TJogador Com(std::initializer_list<std::pair<int, int>> copias) {
    TJogador j{};
    for (const auto& [n, c] : copias) j.Figurinhas(n) = static_cast<std::uint8_t>(c);
    return j;
}

// Sorteio roteirizado: devolve os números na ordem dada.
Pacotinho::Sorteio Roteiro(std::vector<int> numeros) {
    return [numeros = std::move(numeros), i = std::size_t{0}]() mutable { return numeros.at(i++); };
}

TEST(Colecao, PaginasDaColecaoENavegacao) {
    struct Caso {
        int colecao, ultima;
    };
    for (const Caso c : {Caso{1200, 100}, Caso{139, 12}, Caso{30, 3}, Caso{12, 1}, Caso{13, 2}}) {
        SCOPED_TRACE(c.colecao);
        TJogador j{};
        Album a(j, c.colecao);
        EXPECT_EQ(a.Pagina(), 1);
        EXPECT_EQ(a.UltimaPagina(), c.ultima);
        a.Anterior();
        EXPECT_EQ(a.Pagina(), 1);
        a.Proxima();
        EXPECT_EQ(a.Pagina(), std::min(2, c.ultima));
        a.IrPara(c.ultima + 5);
        EXPECT_EQ(a.Pagina(), c.ultima);
        a.Proxima();
        EXPECT_EQ(a.Pagina(), c.ultima);
        a.Anterior();
        EXPECT_EQ(a.Pagina(), std::max(c.ultima - 1, 1));
        a.IrPara(0);
        EXPECT_EQ(a.Pagina(), 1);
        a.IrPara(-7);
        EXPECT_EQ(a.Pagina(), 1);
    }
    // Uma coleção menor traz a página aberta para a nova última.
    TJogador j{};
    Album a(j, 139);
    a.IrPara(12);
    a.DefinirColecao(30);
    EXPECT_EQ(a.Pagina(), 3);
    EXPECT_EQ(PaginasDoAlbum(0), 1);
}

TEST(Colecao, FigurinhaDeCadaVaga) {
    struct Caso {
        int pagina, vaga, figurinha;
    };
    for (const Caso c : {Caso{1, 1, 1}, Caso{1, 12, 12}, Caso{2, 1, 13}, Caso{2, 2, 14},
                         Caso{12, 7, 139}, Caso{100, 12, 1200}}) {
        EXPECT_EQ(Album::FigurinhaDaVaga(c.pagina, c.vaga), c.figurinha);
        EXPECT_EQ(PaginaDaFigurinha(c.figurinha), c.pagina);
    }
}

TEST(Colecao, Contagens) {
    struct Caso {
        const char* nome;
        TJogador jogador;
        int colecao;
        int repetidas, diferentes, primeira, ultimaCom;
        int pagina, naPagina;
    };
    const std::vector<Caso> casos = {
        {"vazio", Com({}), 139, 0, 0, 1, 1, 1, 0},
        {"13 uma vez, 14 três", Com({{13, 1}, {14, 3}}), 139, 2, 2, 2, 2, 2, 2},
        {"só uma de cada", Com({{1, 1}, {2, 1}, {138, 1}}), 139, 0, 3, 1, 12, 12, 1},
        // A última da coleção nunca sai: está na página, mas não entre as diferentes.
        {"a 139", Com({{139, 2}}), 139, 1, 0, 12, 12, 12, 1},
        // Contador além da coleção (registro de outra versão): só as repetidas o veem.
        {"além da coleção", Com({{25, 1}, {500, 3}, {1200, 1}}), 30, 2, 1, 3, 3, 3, 1},
        {"coleção inteira", Com({{1, 1}, {1199, 1}, {1200, 1}}), 1200, 0, 2, 1, 100, 100, 2},
        {"no teto", Com({{7, 255}, {8, 255}}), 139, 508, 2, 1, 1, 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TJogador j = c.jogador;
        Album a(j, c.colecao);
        EXPECT_EQ(a.ContarRepetidas(), c.repetidas);
        EXPECT_EQ(a.ContarDiferentes(), c.diferentes);
        EXPECT_EQ(a.Sorteaveis(), c.colecao - 1);
        EXPECT_EQ(a.PrimeiraPaginaComFigurinha(), c.primeira);
        EXPECT_EQ(a.UltimaPaginaComFigurinha(), c.ultimaCom);
        EXPECT_EQ(a.TemNaPagina(c.pagina), c.naPagina);
        a.IrParaUltima();
        EXPECT_EQ(a.Pagina(), c.ultimaCom);
        a.IrParaPrimeira();
        EXPECT_EQ(a.Pagina(), c.primeira);
    }
    // Vagas além da coleção (e dos contadores) mostram o espaço vazio.
    TJogador j = Com({{500, 3}});
    Album a(j, 30);
    EXPECT_EQ(a.Copias(500), 0);
    EXPECT_FALSE(a.Tem(500));
    a.DefinirColecao(2000);
    EXPECT_EQ(a.Copias(500), 3);
    EXPECT_EQ(a.Copias(1201), 0);
    EXPECT_EQ(a.UltimaPagina(), PaginasDoAlbum(2000));
}

TEST(Colecao, ColarParaEm255) {
    struct Caso {
        int antes, colagens, depois;
    };
    for (const Caso c : {Caso{0, 1, 1}, Caso{1, 2, 3}, Caso{253, 1, 254}, Caso{254, 2, 255},
                         Caso{255, 1, 255}, Caso{0, 300, 255}}) {
        SCOPED_TRACE(std::to_string(c.antes) + " + " + std::to_string(c.colagens));
        TJogador j = Com({{40, c.antes}});
        Album a(j);
        int ultima = 0;
        for (int i = 0; i < c.colagens; ++i) ultima = a.Colar(40);
        EXPECT_EQ(ultima, c.depois);
        EXPECT_EQ(j.Figurinhas(40), c.depois);
        EXPECT_EQ(j.Figurinhas(39) + j.Figurinhas(41), 0);
    }
}

TEST(Colecao, PacotinhoPorQuantidadeGanha) {
    struct Caso {
        int ganhas, abertas;
    };
    const std::vector<int> sorteios = {5, 9, 5, 7, 1, 2, 3, 4, 6, 8, 10, 11};
    for (const Caso c : {Caso{0, 0}, Caso{1, 1}, Caso{3, 3}, Caso{10, 10}, Caso{12, 10}}) {
        SCOPED_TRACE(c.ganhas);
        TJogador j = Com({{7, 254}});
        Album a(j);
        Pacotinho p(a, Roteiro(sorteios));
        EXPECT_FALSE(p.Fechado());
        p.Novo(c.ganhas);
        EXPECT_EQ(p.Fechado(), c.ganhas > 0);
        std::vector<std::pair<int, int>> colados;
        EXPECT_EQ(p.Abrir({}, [&](int k, int n, int copias) {
                      EXPECT_EQ(k, int(colados.size()) + 1);
                      colados.emplace_back(n, copias);
                  }),
                  c.abertas);
        EXPECT_FALSE(p.Fechado());
        ASSERT_EQ(int(colados.size()), c.abertas);
        std::map<int, int> esperadas{{7, 254}};
        for (int k = 1; k <= Pacotinho::kVagas; ++k) {
            const int n = k <= c.abertas ? sorteios[k - 1] : 0;
            EXPECT_EQ(p.FigurinhaDaVaga(k), n) << "vaga " << k;
            if (n == 0) continue;
            const int copias = std::min(esperadas[n] + 1, 255);
            esperadas[n] = copias;
            // Cada vaga vê as cópias de quando chegou: a 5 repetida chega com 1 e depois 2.
            EXPECT_EQ(colados[k - 1], std::make_pair(n, copias)) << "vaga " << k;
        }
        for (const auto& [n, copias] : esperadas) EXPECT_EQ(j.Figurinhas(n), copias) << n;
        EXPECT_EQ(p.PrimeiraNova(), c.abertas ? 5 : 0);
        // Um pacotinho por partida: abrir de novo não sorteia nem cola nada.
        EXPECT_EQ(p.Abrir(), 0);
    }
}

// Uma figura que não abre para a abertura naquela vaga: as anteriores ficam coladas, essa e
// as seguintes não (o sorteio dela já saiu).
TEST(Colecao, FalhaAoMostrarParaAAbertura) {
    TJogador j{};
    Album a(j);
    int sorteadas = 0;
    Pacotinho p(a, [&] { return ++sorteadas + 20; });
    p.Novo(5);
    EXPECT_THROW(p.Abrir([](int k, int) {
        if (k == 3) throw std::runtime_error("figura que não abre");
    }),
                 std::runtime_error);
    EXPECT_EQ(sorteadas, 3);
    EXPECT_FALSE(p.Fechado());
    EXPECT_EQ(j.Figurinhas(21) + j.Figurinhas(22), 2);
    EXPECT_EQ(j.Figurinhas(23), 0);
    EXPECT_EQ(p.FigurinhaDaVaga(2), 22);
    EXPECT_EQ(p.FigurinhaDaVaga(3), 0);
    EXPECT_EQ(p.PrimeiraNova(), 21);
}

// A próxima partida traz outro pacotinho; as vagas da exibição anterior não passam por novas.
TEST(Colecao, OutroPacotinhoComVagasVazias) {
    TJogador j{};
    Album a(j);
    Pacotinho p(a, Roteiro({30, 31, 32, 40}));
    p.Novo(3);
    EXPECT_EQ(p.Abrir(), 3);
    p.Novo(0); // derrota: nada a abrir
    EXPECT_FALSE(p.Fechado());
    p.EsvaziarVagas();
    for (int k = 1; k <= Pacotinho::kVagas; ++k) EXPECT_EQ(p.FigurinhaDaVaga(k), 0);
    EXPECT_EQ(p.PrimeiraNova(), 0);
    p.Novo(1);
    EXPECT_EQ(p.Abrir(), 1);
    EXPECT_EQ(p.FigurinhaDaVaga(1), 40);
    EXPECT_EQ(p.FigurinhaDaVaga(2), 0);
    EXPECT_EQ(Album(j).ContarDiferentes(), 4);
}

// Muitos pacotinhos com sorteio semeado: cada contador é o número de vezes que a figurinha saiu,
// preso em 255, e as repetidas batem com isso.
TEST(Colecao, MuitosPacotinhosSemeados) {
    struct Caso {
        int faixa, pacotinhos;
    };
    for (const Caso c : {Caso{kFigurinhasSorteaveis, 200}, Caso{3, 120}}) {
        SCOPED_TRACE(c.faixa);
        std::mt19937 gerador(20260518u + c.faixa);
        std::uniform_int_distribution<int> figurinha(1, c.faixa);
        std::map<int, int> saidas;
        TJogador j{};
        Album a(j);
        Pacotinho p(a, [&] {
            const int n = figurinha(gerador);
            ++saidas[n];
            return n;
        });
        for (int i = 0; i < c.pacotinhos; ++i) {
            p.Novo(12);
            EXPECT_EQ(p.Abrir(), Pacotinho::kVagas);
        }
        const int diferentes = int(saidas.size());
        int repetidas = 0;
        for (int n = 1; n <= kFigurinhasAlbum; ++n) {
            const int esperadas = std::min(saidas[n], 255);
            EXPECT_EQ(j.Figurinhas(n), esperadas) << n;
            repetidas += std::max(esperadas - 1, 0);
        }
        EXPECT_EQ(a.ContarRepetidas(), repetidas);
        EXPECT_EQ(a.ContarDiferentes(), diferentes);
    }
}

} // namespace
