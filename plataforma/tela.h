// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Largura da tela, que decide a escala e as fontes das janelas.
#include "plataforma/costura.h"

namespace plataforma {

class Tela {
public:
    virtual ~Tela() = default;
    virtual int Largura() = 0;
};
Costura<Tela>& CosturaTela(); // produção: a tela principal

int LarguraTela();

} // namespace plataforma
