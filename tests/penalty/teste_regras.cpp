// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Regras da cobrança em tabelas, com as medidas da janela no tamanho de projeto.
#include "penalty/regras.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks two penalty rules, when the ball reaches the keeper and whether he saves it, against
// tables of fixed numbers. The first test also drives step and arrival together in a loop, from
// the ball's starting top of 380.
constexpr int kTopoGoleiro = 76, kAlturaGoleiro = 53, kLarguraGoleiro = 45;
constexpr int kLarguraBola = 20, kTopoBola = 380;

TEST(RegrasPenalti, PassosAteADecisao) {
    EXPECT_TRUE(BolaChegouAoGoleiro(93, kTopoGoleiro, kAlturaGoleiro));
    EXPECT_FALSE(BolaChegouAoGoleiro(94, kTopoGoleiro, kAlturaGoleiro));
    struct Caso {
        int forca, passos;
    };
    // The ball counts as arrived from 93 down, so it has 287 pixels to cover. The counts pin the
    // step size: 1 pixel gives 287 steps, 3 give 96, and 11 give 27, because 26 steps stop at 94.
    for (const Caso c : {Caso{0, 287}, Caso{1, 96}, Caso{5, 27}}) {
        SCOPED_TRACE("força " + std::to_string(c.forca));
        int pos = kTopoBola, passos = 0;
        do {
            pos -= PassoDaBola(c.forca);
            ++passos;
        } while (!BolaChegouAoGoleiro(pos, kTopoGoleiro, kAlturaGoleiro));
        EXPECT_EQ(passos, c.passos);
    }
}

TEST(RegrasPenalti, DefesaDoGoleiro) {
    const int g = 142; // goleiro na posição inicial
    struct Caso {
        int esquerdaBola;
        bool defende;
        const char* nome;
    };
    // The two edges differ: the left limit looks at the ball's middle, the right one at its left
    // side. With g = 142 the saves run from 133 to 186.
    const Caso casos[] = {
        {g - kLarguraBola / 2, false, "meio da bola na borda esquerda do goleiro"},
        {g - kLarguraBola / 2 + 1, true, "meio da bola um pixel dentro"},
        {g, true, "bola alinhada com o goleiro"},
        {g + kLarguraGoleiro - 1, true, "bola começando no último pixel do goleiro"},
        {g + kLarguraGoleiro, false, "bola começando na borda direita do goleiro"},
        {g - 100, false, "bem à esquerda"},
        {g + 100, false, "bem à direita"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(GoleiroDefende(g, kLarguraGoleiro, c.esquerdaBola, kLarguraBola), c.defende);
    }
}

} // namespace
