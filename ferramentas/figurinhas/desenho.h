// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desenho dos cartões das figurinhas (365 × 369, o tamanho da figura da partida) e da
// figura do espaço vazio do álbum.
#include "ferramentas/figurinhas/leitura.h"

#include <QImage>
#include <map>

namespace figurinhas {

constexpr int kLargura = 365;
constexpr int kAltura = 369;

// Famílias das fontes que acompanham o jogo; precisam estar carregadas antes de desenhar.
inline const QString kFonteTitulo = QStringLiteral("Roboto Condensed");
inline const QString kFonteTexto = QStringLiteral("Liberation Sans");

// Cartão da figurinha d; "todos" serve ao emblema que mostra bandeiras de outras figurinhas.
// Título que não cabe nem em duas linhas no menor corpo é ErroDados.
QImage DesenharFigurinha(const Desenho& d, const std::map<int, Desenho>& todos);
QImage DesenharVazia();

} // namespace figurinhas
