// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Regras da cobrança de pênalti, sem janela: o voo da bola e a defesa do goleiro. Posições em
// pixels da janela já escalada.

// Quanto a bola sobe a cada passo: 1 pixel na força 0, 11 na força 5.
int PassoDaBola(int forca);

// O chute se decide quando a bola chega a um terço da altura do goleiro.
bool BolaChegouAoGoleiro(int posBola, int topoGoleiro, int alturaGoleiro);

// Defesa: o goleiro passa do meio da bola pela esquerda e a bola começa antes da direita dele.
// Meio da bola exatamente na borda esquerda do goleiro, ou bola começando exatamente na
// direita dele, é gol.
bool GoleiroDefende(int esquerdaGoleiro, int larguraGoleiro, int esquerdaBola, int larguraBola);
