// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Esperas das animações: bloqueiam a thread da interface, sem tratar entrada.
#include "plataforma/costura.h"

namespace plataforma {

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual void Esperar(int ms) = 0;
    // Espera das janelas que deslizam: também sem entrada, mas as janelas de baixo se
    // repintam (sem compositor, a área descoberta ficaria em branco). Nos dublês é uma espera
    // como as outras.
    virtual void EsperarRepintando(int ms) { Esperar(ms); }
};
Costura<Relogio>& CosturaRelogio();

void Esperar(int ms);
void EsperarRepintando(int ms);
void ProcessarMensagens();
// Enquanto uma espera repinta as janelas, os temporizadores do jogo não disparam: um tique
// no meio da animação faria o que, na espera comum, só faz depois dela.
bool TemporizadoresSuspensos();

} // namespace plataforma
