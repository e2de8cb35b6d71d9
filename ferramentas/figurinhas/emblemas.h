// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Emblemas que vão por cima do fundo do cartão, desenhados numa caixa local de 200 × 200.
// Cada nome de emblema do arquivo de desenho tem o seu pintor numa tabela (emblemas.cpp).
#include "ferramentas/figurinhas/leitura.h"

#include <map>

class QPainter;

namespace figurinhas {

// "todos" serve ao emblema que mostra as bandeiras de outras figurinhas.
void PintarEmblema(QPainter& p, const Chamada& c, const std::map<int, Desenho>& todos);

} // namespace figurinhas
