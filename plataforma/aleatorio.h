// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gerador único do programa. Os testes instalam uma sequência roteirizada ou uma semente fixa.
#include "plataforma/costura.h"

namespace plataforma {

class Gerador {
public:
    virtual ~Gerador() = default;
    virtual void Randomize() = 0;
    virtual int Random(int n) = 0; // n > 0
};
Costura<Gerador>& CosturaGerador();

void Randomize();  // nova semente a partir do relógio
int Random(int n); // uniforme em 0..n-1 (0 quando n <= 0)

// O gerador do programa para quem o recebe por injeção: cada sorteio vai ao gerador instalado
// na hora (um teste pode trocá-lo depois de entregue).
Gerador& GeradorDoPrograma();

} // namespace plataforma
