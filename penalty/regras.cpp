// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penalty/regras.h"

int PassoDaBola(int forca) { return 2 * forca + 1; }

bool BolaChegouAoGoleiro(int posBola, int topoGoleiro, int alturaGoleiro) {
    // Y shrinks as the ball rises; top 76 and height 53 put the line at 76 + 17 = 93.
    return posBola <= topoGoleiro + alturaGoleiro / 3;
}

bool GoleiroDefende(int esquerdaGoleiro, int larguraGoleiro, int esquerdaBola, int larguraBola) {
    // With the goalkeeper at 64, 45 wide, and a 20-pixel ball, ball lefts from 55 to 108 are
    // saved.
    return esquerdaGoleiro < esquerdaBola + larguraBola / 2 &&
           esquerdaBola < esquerdaGoleiro + larguraGoleiro;
}
