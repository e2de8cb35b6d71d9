// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Camadas do fundo da arte de um cartão, também usadas nas bandeiras do emblema "bandeiras".
// Cada nome de camada do arquivo de desenho tem o seu pintor numa tabela (fundos.cpp).
#include "ferramentas/figurinhas/leitura.h"

#include <QList>

class QPainter;
class QRectF;

namespace figurinhas {

// Pinta as camadas na ordem sobre r. Com centralizar, os símbolos de bandeira vão para o meio
// (bandeira pequena), em vez da fração da largura que o desenho pede.
void PintarFundo(QPainter& p, const QRectF& r, const QList<Chamada>& camadas, bool centralizar);

} // namespace figurinhas
