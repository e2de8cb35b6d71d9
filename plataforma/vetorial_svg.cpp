// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/vetorial.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace plataforma {

// Draws the art straight from the SVG: the constructor loads it into a renderer that the other
// methods query.
struct Vetorial::Dados {
    QSvgRenderer Svg;
};

// A failed load is not reported here; callers learn of it from Valido().
Vetorial::Vetorial(const QString& caminho) : d_(std::make_unique<Dados>()) { d_->Svg.load(caminho); }
Vetorial::~Vetorial() = default;
// Checks presence only: a damaged file passes here and fails in Valido().
bool Vetorial::Existe(const QString& caminho) { return QFileInfo::exists(caminho); }
bool Vetorial::Valido() const { return d_->Svg.isValid(); }
QSize Vetorial::TamanhoPadrao() const { return d_->Svg.defaultSize(); }
void Vetorial::Desenhar(QPainter& p, const QRectF& alvo) { d_->Svg.render(&p, alvo); }

QIcon IconeVetorial(const QString& recurso) { return QIcon(recurso); }

} // namespace plataforma
