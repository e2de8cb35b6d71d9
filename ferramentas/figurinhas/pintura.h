// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Peças comuns aos fundos, aos emblemas e ao cartão: os argumentos de uma chamada, a fonte,
// a estrela, o volume dos emblemas e o texto que encolhe até caber.
#include "ferramentas/figurinhas/leitura.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace figurinhas {

constexpr double kPi = 3.14159265358979323846;
inline const QColor kOuro(0xE9, 0xC4, 0x6A);
// Traço escuro em volta dos emblemas (caixa local de 200 × 200).
inline const QPen kContorno(QColor(20, 24, 30, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// Argumento i da chamada como cor, número ou texto; o padrão quando falta ou não serve.
QColor Cor(const Chamada& c, int i, QColor padrao = Qt::white);
double Num(const Chamada& c, int i, double padrao);
QString Txt(const Chamada& c, int i);

QFont Fonte(const QString& familia, double px, bool negrito);
QPainterPath Estrela(QPointF c, double rExt, double rInt, int pontas = 5, double giro = -90);
// Degradê da esquerda para a direita que dá volume a um emblema.
QLinearGradient Volume(QColor c, double x0 = 0, double x1 = 200);
// Texto centrado que encolhe até caber na largura.
void TextoCabido(QPainter& p, const QRectF& caixa, const QString& t, double pxMax, QColor cor,
                 QColor contorno = QColor());

} // namespace figurinhas
