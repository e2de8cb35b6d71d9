// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ferramentas/figurinhas/pintura.h"

#include "ferramentas/figurinhas/desenho.h"

#include <QFontMetricsF>
#include <cmath>

namespace figurinhas {

// Helpers that read call arguments with a fallback and build the fonts, shapes and text used in
// painting. The accessors test the index against the argument list, so a missing argument yields
// the default or an empty string. TextoCabido gets its fonts from Fonte, measures the text, then
// draws it as a path.
QColor Cor(const Chamada& c, int i, QColor padrao) {
    return i < c.args.size() && c.args[i].cor.isValid() ? c.args[i].cor : padrao;
}
// ok stays false for a missing or non-numeric argument; an explicit "0" is returned as 0, not
// replaced by padrao.
double Num(const Chamada& c, int i, double padrao) {
    bool ok = false;
    const double v = i < c.args.size() ? c.args[i].texto.toDouble(&ok) : 0;
    return ok ? v : padrao;
}
QString Txt(const Chamada& c, int i) {
    return i < c.args.size() ? c.args[i].texto : QString();
}

QFont Fonte(const QString& familia, double px, bool negrito) {
    QFont f(familia);
    // Qt needs a pixel size above zero, hence the minimum of 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(negrito);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath Estrela(QPointF c, double rExt, double rInt, int pontas, double giro) {
    QPainterPath p;
    for (int i = 0; i < pontas * 2; ++i) {
        const double r = i % 2 ? rInt : rExt;
        // Outer and inner vertices alternate. With 5 points and giro -90, the first is at the top
        // (y grows downwards) and the next, on rInt, at -54 degrees.
        const double a = (giro + i * 180.0 / pontas) * kPi / 180;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? p.lineTo(q) : p.moveTo(q);
    }
    p.closeSubpath();
    return p;
}

QLinearGradient Volume(QColor c, double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(128));
    return g;
}

// Texto centrado que encolhe até caber na largura.
void TextoCabido(QPainter& p, const QRectF& caixa, const QString& t, double pxMax, QColor cor,
                 QColor contorno) {
    double px = pxMax;
    QFont f = Fonte(kFonteTitulo, px, true);
    // Shrinking stops at about 8 px, so very long text can still overflow the box.
    while (px > 8 && QFontMetricsF(f).horizontalAdvance(t) > caixa.width()) {
        px -= 1;
        f = Fonte(kFonteTitulo, px, true);
    }
    QPainterPath caminho;
    const QFontMetricsF fm(f);
    const double x = caixa.center().x() - fm.horizontalAdvance(t) / 2;
    // Centres the line by its metrics: with ascent 20 and descent 6, the baseline sits 7 below the
    // centre.
    const double y = caixa.center().y() + (fm.ascent() - fm.descent()) / 2;
    caminho.addText(QPointF(x, y), f, t);
    // The outline goes first so the fill covers its inner half.
    if (contorno.isValid()) {
        p.setPen(QPen(contorno, px * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(caminho);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(caminho);
}

} // namespace figurinhas
