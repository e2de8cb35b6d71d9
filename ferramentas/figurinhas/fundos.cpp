// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ferramentas/figurinhas/fundos.h"

#include "ferramentas/figurinhas/pintura.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>

namespace figurinhas {
namespace {

// Centro dos símbolos de bandeira: o segundo argumento numérico diz a fração da largura
// (nas figurinhas de seleção o símbolo fica à esquerda, longe da camisa).
QPointF CentroSimbolo(const QRectF& r, const Chamada& c, int i, bool centralizar) {
    // With centralizar on, the position argument i is ignored and the symbol goes to the middle.
    // Otherwise, 0.25 on a card 365 wide puts it 91.25 from the left. The height is the middle of
    // r in both cases.
    const double fx = centralizar ? 0.5 : Num(c, i, 0.5);
    return {r.left() + fx * r.width(), r.center().y()};
}

void Faixas(QPainter& p, const QRectF& r, const Chamada& c, bool horizontal) {
    // The weights are relative and need not add up to any fixed total. Weights 1, 2 and 1 give
    // bands of a quarter, a half and a quarter.
    double total = 0;
    for (const auto& a : c.args)
        total += a.peso;
    double pos = 0;
    for (const auto& a : c.args) {
        // The end of one band is computed exactly as the start of the next, so both round to the
        // same pixel. On a height of 369 starting at 0, weights 1, 2 and 1 meet at 92 and 277,
        // with no gap or overlap.
        const double ini = pos / total, fim = (pos + a.peso) / total;
        pos += a.peso;
        // Arredonda as bordas para pixels inteiros: faixas sem costura de antisserrilhado.
        if (horizontal) {
            const double y0 = std::round(r.top() + ini * r.height());
            const double y1 = std::round(r.top() + fim * r.height());
            p.fillRect(QRectF(r.left(), y0, r.width(), y1 - y0), a.cor);
        } else {
            const double x0 = std::round(r.left() + ini * r.width());
            const double x1 = std::round(r.left() + fim * r.width());
            p.fillRect(QRectF(x0, r.top(), x1 - x0, r.height()), a.cor);
        }
    }
}

QPainterPath FolhaDeBordo(QPointF c, double s) {
    // Folha de bordo estilizada, desenhada numa caixa de -1..1.
    static const double pts[][2] = {
        {0, -1},        {0.18, -0.68},  {0.36, -0.76}, {0.3, -0.28},   {0.62, -0.58},
        {0.68, -0.44},  {0.98, -0.5},   {0.86, -0.22}, {1, -0.14},     {0.56, 0.22},
        {0.64, 0.42},   {0.06, 0.36},   {0.08, 0.9},   {-0.08, 0.9},   {-0.06, 0.36},
        {-0.64, 0.42},  {-0.56, 0.22},  {-1, -0.14},   {-0.86, -0.22}, {-0.98, -0.5},
        {-0.68, -0.44}, {-0.62, -0.58}, {-0.3, -0.28}, {-0.36, -0.76}, {-0.18, -0.68}};
    QPainterPath p;
    bool primeiro = true;
    for (const auto& q : pts) {
        const QPointF v(c.x() + q[0] * s, c.y() + q[1] * s);
        // The first point must be a moveTo: a path that opens with lineTo starts from (0, 0) and
        // would drag a line from there.
        primeiro ? p.moveTo(v) : p.lineTo(v);
        primeiro = false;
    }
    p.closeSubpath();
    return p;
}

// ---- Um pintor por camada, todos com a assinatura da tabela; a caneta chega sem traço ----

void Liso(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    p.fillRect(r, Cor(c, 0));
}

void Gradiente(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Cor(c, 0));
    g.setColorAt(1, Cor(c, 1));
    p.fillRect(r, g);
}

void Radial(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    // Half the diagonal makes the second colour land exactly on the corners. For 365 × 369 the
    // radius is about 259.5.
    QRadialGradient g(r.center(), std::hypot(w, h) / 2);
    g.setColorAt(0, Cor(c, 0));
    g.setColorAt(1, Cor(c, 1));
    p.fillRect(r, g);
}

void FaixasHorizontais(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    Faixas(p, r, c, true);
}

void FaixasVerticais(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    Faixas(p, r, c, false);
}

void Cruz(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    p.fillRect(r, Cor(c, 0));
    // Both arms take their thickness from the height, so they stay equal when r is not square.
    const double t = h * 0.2;
    p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), Cor(c, 1));
    p.fillRect(QRectF(r.center().x() - t / 2, r.top(), t, h), Cor(c, 1));
}

void CruzNordica(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    p.fillRect(r, Cor(c, 0));
    // Argument 2 places the centre of the vertical arm as a fraction of the width, 0.34 if absent.
    // This is part of the flag's design, so centralizar does not change it.
    const double t = h * 0.16, x = r.left() + w * Num(c, 2, 0.34);
    p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), Cor(c, 1));
    p.fillRect(QRectF(x - t / 2, r.top(), t, h), Cor(c, 1));
}

void CruzGrega(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    p.fillRect(r, Cor(c, 0));
    const QPointF o = CentroSimbolo(r, c, 2, centralizar);
    // The arms stop short of the edges: each reaches 0.31 of the height from the centre, so the
    // cross spans 62% of it. Argument 2 is the position, after the two colours.
    const double braco = h * 0.31, t = h * 0.2;
    p.setBrush(Cor(c, 1));
    p.drawRect(QRectF(o.x() - braco, o.y() - t / 2, 2 * braco, t));
    p.drawRect(QRectF(o.x() - t / 2, o.y() - braco, t, 2 * braco));
}

void Disco(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    p.fillRect(r, Cor(c, 0));
    p.setBrush(Cor(c, 1));
    // The radius follows the height alone, so the disc stays round and takes up 60% of the height
    // in a flag of any proportion.
    p.drawEllipse(CentroSimbolo(r, c, 2, centralizar), h * 0.3, h * 0.3);
}

void Taeguk(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    p.fillRect(r, Cor(c, 0));
    const QPointF o = CentroSimbolo(r, c, 3, centralizar);
    const double raio = h * 0.25;
    p.setBrush(Cor(c, 2));
    // The S-shaped division comes from overpainting: a full disc in colour 2, its upper half in
    // colour 1, then two half-size discs over the dividing line. The right one carries colour 1
    // downwards and the left one carries colour 2 upwards. Painted before the half disc, they
    // would be partly covered.
    p.drawEllipse(o, raio, raio);
    p.setBrush(Cor(c, 1));
    p.drawPie(QRectF(o.x() - raio, o.y() - raio, 2 * raio, 2 * raio), 0, 180 * 16);
    p.drawEllipse(QPointF(o.x() + raio / 2, o.y()), raio / 2, raio / 2);
    p.setBrush(Cor(c, 2));
    p.drawEllipse(QPointF(o.x() - raio / 2, o.y()), raio / 2, raio / 2);
    // Trigramas: três barras em cada canto, na diagonal.
    p.setBrush(QColor(0x10, 0x10, 0x10));
    for (int k = 0; k < 4; ++k) {
        const double ang = (k * 90 + 45) * kPi / 180;
        p.save();
        // The origin moves to 1.75 radii from the centre along each diagonal, and the extra 90° in
        // the rotation lays the bars across that diagonal. The save and restore keep one corner's
        // move from adding to the next.
        p.translate(o.x() + std::cos(ang) * raio * 1.75, o.y() + std::sin(ang) * raio * 1.75);
        p.rotate(k * 90 + 45 + 90);
        for (int b = -1; b <= 1; ++b)
            p.drawRect(QRectF(-raio * 0.4, b * raio * 0.17 - raio * 0.05, raio * 0.8, raio * 0.1));
        p.restore();
    }
}

void Losango(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    p.fillRect(r, Cor(c, 0));
    const double mx = w * 0.07, my = h * 0.1;
    QPolygonF l({QPointF(r.center().x(), r.top() + my), QPointF(r.right() - mx, r.center().y()),
                 QPointF(r.center().x(), r.bottom() - my), QPointF(r.left() + mx, r.center().y())});
    p.setBrush(Cor(c, 1));
    p.drawPolygon(l);
    const QPointF o = r.center();
    const double raio = h * 0.22;
    p.setBrush(Cor(c, 2));
    p.drawEllipse(o, raio, raio);
    // Faixa branca curva sobre o globo.
    QPainterPath faixa;
    // The band is what remains between two ellipses with the same centre, well below the globe,
    // and different vertical radii. At their centre line it runs from 0.15 of the radius above the
    // globe's middle to 0.05 below it. The intersection cuts it to the globe.
    faixa.addEllipse(QPointF(o.x() - raio * 0.3, o.y() + raio * 1.6), raio * 2.1, raio * 1.75);
    QPainterPath dentro;
    dentro.addEllipse(QPointF(o.x() - raio * 0.3, o.y() + raio * 1.6), raio * 2.1, raio * 1.55);
    QPainterPath globo;
    globo.addEllipse(o, raio, raio);
    p.setBrush(Qt::white);
    p.drawPath(faixa.subtracted(dentro).intersected(globo));
}

void Xadrez(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height();
    // The height always holds six squares, and columns are added until the right edge is passed.
    // For a flag of 92 × 64 the side is about 10.7 and there are nine columns, the last one
    // crossing the edge of r, where Bandeiras clips it. The extra 0.5 hides seams between squares.
    const double lado = h / 6;
    for (int i = 0; r.left() + i * lado < r.right(); ++i)
        for (int j = 0; r.top() + j * lado < r.bottom(); ++j)
            p.fillRect(QRectF(r.left() + i * lado, r.top() + j * lado, lado + 0.5, lado + 0.5),
                       (i + j) % 2 ? Cor(c, 1) : Cor(c, 0));
}

void ListrasCanto(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    // Argument 3 is the number of stripes, 13 if absent. Arguments 0 and 1 are the stripe colours
    // and 2 is the corner's.
    const int listras = static_cast<int>(Num(c, 3, 13));
    for (int i = 0; i < listras; ++i) {
        const double y0 = std::round(r.top() + h * i / listras);
        const double y1 = std::round(r.top() + h * (i + 1) / listras);
        p.fillRect(QRectF(r.left(), y0, w, y1 - y0), i % 2 ? Cor(c, 1) : Cor(c, 0));
    }
    const int linhasCanto = listras / 2 + 1;
    const QRectF canto(r.left(), r.top(), w * 0.42,
                       std::round(r.top() + h * linhasCanto / listras) - r.top());
    p.fillRect(canto, Cor(c, 2));
    // Only a dark corner gets the white stars. Odd rows move half a column to the right, and
    // dividing by 6.5 leaves room for that shift: the last star of such a row is at 6 / 6.5 of the
    // corner's width.
    if (Cor(c, 2).lightnessF() < 0.5) {
        p.setBrush(Qt::white);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 5; ++j)
                p.drawPath(
                    Estrela(QPointF(canto.left() + canto.width() * (i + 0.5 + (j % 2) * 0.5) / 6.5,
                                    canto.top() + canto.height() * (j + 0.5) / 5),
                            h * 0.022, h * 0.009));
    }
}

void Serrilha(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    p.fillRect(r, Cor(c, 1));
    const int dentes = 9;
    const double base = r.left() + w * 0.26, ponta = w * 0.09;
    QPolygonF s;
    s << r.topLeft() << QPointF(base, r.top());
    // Each tooth adds its tip at mid-height and then the notch where the next begins. The tips
    // reach 35% of the width, 26 plus 9. Together with the two left corners this closes one
    // polygon in colour 0 over the colour 1 field.
    for (int i = 0; i < dentes; ++i) {
        s << QPointF(base + ponta, r.top() + h * (i + 0.5) / dentes);
        s << QPointF(base, r.top() + h * (i + 1) / dentes);
    }
    s << r.bottomLeft();
    p.setBrush(Cor(c, 0));
    p.drawPolygon(s);
}

void Raios(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height(), w = r.width();
    p.fillRect(r, Cor(c, 0));
    const QPointF o = CentroSimbolo(r, c, 2, centralizar);
    // The full diagonal puts the outer side of each triangle beyond the card even when the centre
    // is off to the left, so the rays appear to reach the edges. They overshoot r and need the
    // caller's clip or the image border to end them.
    const double raio = std::hypot(w, h);
    p.setBrush(Cor(c, 1));
    // The circle is split into 24 sectors of 15° and every second one is painted, giving 12 rays
    // with the background between them.
    for (int i = 0; i < 24; i += 2) {
        QPolygonF t;
        t << o;
        for (int k = 0; k < 2; ++k) {
            const double a = (i + k) * 2 * kPi / 24;
            t << QPointF(o.x() + raio * std::cos(a), o.y() + raio * std::sin(a));
        }
        p.drawPolygon(t);
    }
}

// Dunas de areia ou ondas do mar na parte de baixo, em duas camadas.
void Ondas(QPainter& p, const QRectF& r, const Chamada& c, bool mar) {
    const double h = r.height(), w = r.width();
    const QColor base = Cor(c, 0);
    for (int camada = 0; camada < 2; ++camada) {
        // The first layer is the farther one. The second starts 8% of the height lower and is
        // painted over it in a darker shade. On a height of 369, the dunes start about 111 and 81
        // above the bottom. Nothing is painted above them, so an earlier layer has to supply the
        // sky.
        const double topo = r.bottom() - h * (mar ? 0.2 : 0.3) + camada * h * 0.08;
        QPainterPath d;
        d.moveTo(r.left(), r.bottom());
        d.lineTo(r.left(), topo);
        const int ondas = mar ? 6 : 2;
        for (int i = 0; i < ondas; ++i) {
            const double x0 = r.left() + w * i / ondas, x1 = r.left() + w * (i + 1) / ondas;
            const double amp = h * (mar ? 0.03 : 0.09) * (camada ? -1 : 1);
            // The control points sit on opposite sides of topo, so each piece has one crest and
            // one trough and returns to topo, where the next piece joins. The second layer inverts
            // amp, so its crests face the first one's troughs.
            d.cubicTo(x0 + (x1 - x0) * 0.3, topo - amp, x0 + (x1 - x0) * 0.7, topo + amp, x1, topo);
        }
        d.lineTo(r.right(), r.bottom());
        d.closeSubpath();
        p.setBrush(camada ? base.darker(118) : base);
        p.drawPath(d);
    }
}

void Dunas(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    Ondas(p, r, c, false);
}

void Mar(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    Ondas(p, r, c, true);
}

void Gramado(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    const double topo = r.bottom() - h * 0.26;
    const QColor verde = Cor(c, 0, QColor(0x2E, 0x8B, 0x3A));
    for (int i = 0; i < 8; ++i) {
        const double x0 = r.left() + w * i / 8;
        // The extra 0.5 makes neighbouring strips overlap, so the background does not show through
        // the joins.
        p.fillRect(QRectF(x0, topo, w / 8 + 0.5, r.bottom() - topo),
                   i % 2 ? verde : verde.lighter(112));
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), h * 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left(), topo + h * 0.03), QPointF(r.right(), topo + h * 0.03));
    p.drawEllipse(QPointF(r.center().x(), topo + h * 0.15), w * 0.12, h * 0.06);
}

void Estrelas(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height(), w = r.width();
    p.setBrush(Cor(c, 0));
    static const double pos[][3] = {{0.78, 0.22, 0.06},  {0.66, 0.48, 0.06},  {0.9, 0.44, 0.06},
                                    {0.78, 0.78, 0.065}, {0.84, 0.58, 0.035}, {0.25, 0.72, 0.11}};
    // Each row is x as a fraction of the width, y as a fraction of the height, and size as a
    // fraction of the height. Sizing by height alone keeps the stars from stretching in wide
    // flags.
    for (const auto& q : pos)
        p.drawPath(Estrela(QPointF(r.left() + q[0] * w, r.top() + q[1] * h), q[2] * h,
                           q[2] * h * 0.45, q[2] > 0.1 ? 7 : 7));
}

void EstrelaCentral(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    p.setBrush(Cor(c, 0));
    const QPointF o = CentroSimbolo(r, c, 1, centralizar);
    p.drawPath(Estrela(o, h * 0.17, h * 0.068));
}

void Pentagrama(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    const QPointF o = CentroSimbolo(r, c, 1, centralizar);
    const double raio = h * 0.22;
    QPainterPath s;
    // Steps of 144° skip one vertex each time, so a single stroke traces the crossed star. The
    // sixth point, at 630°, falls back on the first.
    for (int i = 0; i <= 5; ++i) {
        const double a = (-90 + i * 144) * kPi / 180;
        const QPointF q(o.x() + raio * std::cos(a), o.y() + raio * std::sin(a));
        i ? s.lineTo(q) : s.moveTo(q);
    }
    p.setPen(QPen(Cor(c, 0), h * 0.035, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void Sol(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height(), w = r.width();
    // Argument 1 has two uses: the word "canto" puts a smaller sun in the upper left, and
    // otherwise it is the position read by CentroSimbolo. The word wins even when centralizar is
    // on.
    const bool canto = Txt(c, 1) == "canto";
    const QPointF o = canto ? QPointF(r.left() + w * 0.21, r.top() + h * 0.27)
                            : CentroSimbolo(r, c, 1, centralizar);
    const double raio = h * (canto ? 0.075 : 0.1);
    p.setBrush(Cor(c, 0));
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16, d = 0.13;
        // Even rays are long and odd ones short. A half-width of 0.13 radian, about 7.4°, fits in
        // the 22.5° step and leaves some space between the bases, which the disc painted next
        // covers.
        const double longe = raio * (i % 2 ? 1.9 : 2.3);
        QPolygonF t{QPointF(o.x() + raio * std::cos(a - d), o.y() + raio * std::sin(a - d)),
                    QPointF(o.x() + longe * std::cos(a), o.y() + longe * std::sin(a)),
                    QPointF(o.x() + raio * std::cos(a + d), o.y() + raio * std::sin(a + d))};
        p.drawPolygon(t);
    }
    p.drawEllipse(o, raio * 1.05, raio * 1.05);
    p.setBrush(Cor(c, 0).darker(115));
    p.drawEllipse(o, raio * 0.7, raio * 0.7);
}

void Crescente(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    const QPointF o = CentroSimbolo(r, c, 1, centralizar);
    const double raio = h * 0.19;
    QPainterPath fora, dentro;
    fora.addEllipse(o, raio, raio);
    // The cut-out disc reaches 0.28 + 0.8 = 1.08 radii to the right, past the outer disc, so the
    // crescent opens on that side. On the left it leaves a thickness of 0.48 radius.
    dentro.addEllipse(QPointF(o.x() + raio * 0.28, o.y()), raio * 0.8, raio * 0.8);
    p.setBrush(Cor(c, 0));
    p.drawPath(fora.subtracted(dentro));
    p.drawPath(Estrela(QPointF(o.x() + raio * 0.33, o.y()), raio * 0.5, raio * 0.2, 5, 180));
}

void Folha(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const double h = r.height();
    p.setBrush(Cor(c, 0));
    p.drawPath(FolhaDeBordo(CentroSimbolo(r, c, 1, centralizar), h * 0.26));
}

void FaixaDiagonal(QPainter& p, const QRectF& r, const Chamada& c, bool) {
    const double h = r.height();
    const double t = h * 0.13;
    // Including the two corners makes the band a hexagon that fills them. With t measured along
    // the edges, the band is about 1.4 × t wide across: some 68 units on a card 369 tall.
    QPolygonF f{QPointF(r.left(), r.bottom() - t), QPointF(r.right() - t, r.top()),
                QPointF(r.right(), r.top()),       QPointF(r.right(), r.top() + t),
                QPointF(r.left() + t, r.bottom()), QPointF(r.left(), r.bottom())};
    p.setBrush(Cor(c, 0));
    p.drawPolygon(f);
}

using PintorDeCamada = void (*)(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar);

const std::map<QString, PintorDeCamada>& Pintores() {
    // The same table answers CamadaConhecida and drives PintarFundo, so an entry added here is
    // recognised and painted without further changes.
    static const std::map<QString, PintorDeCamada> tabela = {
        {"liso", Liso},
        {"gradiente", Gradiente},
        {"radial", Radial},
        {"faixas-h", FaixasHorizontais},
        {"faixas-v", FaixasVerticais},
        {"cruz", Cruz},
        {"cruz-nordica", CruzNordica},
        {"cruz-grega", CruzGrega},
        {"disco", Disco},
        {"taeguk", Taeguk},
        {"losango", Losango},
        {"xadrez", Xadrez},
        {"listras-canto", ListrasCanto},
        {"serrilha", Serrilha},
        {"raios", Raios},
        {"dunas", Dunas},
        {"mar", Mar},
        {"gramado", Gramado},
        {"estrelas", Estrelas},
        {"estrela", EstrelaCentral},
        {"pentagrama", Pentagrama},
        {"sol", Sol},
        {"crescente", Crescente},
        {"folha", Folha},
        {"faixa-diagonal", FaixaDiagonal},
    };
    return tabela;
}

} // namespace

bool CamadaConhecida(const QString& nome) {
    return Pintores().contains(nome);
}

void PintarFundo(QPainter& p, const QRectF& r, const QList<Chamada>& camadas, bool centralizar) {
    // Layers are painted in list order, each over the previous ones, so those that cover all of r,
    // such as "liso" or the stripes, belong first. An empty list paints nothing.
    for (const Chamada& c : camadas) {
        // O leitor já recusou nome desconhecido; aqui ele só não pinta nada.
        const auto it = Pintores().find(c.nome);
        if (it == Pintores().end()) continue;
        p.save();
        // The painters that fill shapes count on this empty pen; a leftover one would outline
        // every disc and polygon. Those that need strokes set their own, and the restore keeps it
        // from reaching the next layer.
        p.setPen(Qt::NoPen);
        it->second(p, r, c, centralizar);
        p.restore();
    }
}

} // namespace figurinhas
