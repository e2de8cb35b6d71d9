// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ferramentas/figurinhas/emblemas.h"

#include "ferramentas/figurinhas/fundos.h"
#include "ferramentas/figurinhas/pintura.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace figurinhas {
namespace {

using Todos = std::map<int, Desenho>;

// The body fill goes down first, then pattern, cuffs, collar and seams under a clip to the shirt
// outline, and last the number and the contour. Arguments by position: 0 body colour, 1 detail
// colour, 2 number, 3 pattern colour, 4 pattern name. The points mirror around x = 100, so moving
// one side means moving the other: 72 pairs with 128, and 38 with 162.
void Camisa(QPainter& p, const Chamada& c, const Todos&) {
    const QColor corpo = Cor(c, 0), detalhe = Cor(c, 1, QColor(20, 20, 20));
    QPainterPath s;
    s.moveTo(72, 22);
    s.lineTo(38, 32);
    s.lineTo(6, 70);
    s.lineTo(30, 98);
    s.lineTo(50, 84);
    s.lineTo(48, 188);
    s.quadTo(100, 194, 152, 188);
    s.lineTo(150, 84);
    s.lineTo(170, 98);
    s.lineTo(194, 70);
    s.lineTo(162, 32);
    s.lineTo(128, 22);
    s.quadTo(100, 48, 72, 22);
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Volume(corpo));
    p.drawPath(s);
    p.save();
    // From here to the restore the pieces may spill over the silhouette, since the clip trims them
    // to the shirt. This lets the pattern be drawn as plain full-height rectangles.
    p.setClipPath(s);
    // Listras verticais ou xadrez sobre o tronco (Argentina, Croácia...).
    if (c.args.size() > 3 && c.args[3].cor.isValid()) {
        p.setBrush(Volume(c.args[3].cor));
        if (Txt(c, 4) == QLatin1String("xadrez")) {
            // Cells are 20 units wide and only odd i + j is painted, so cell (0, 0) keeps the body
            // colour and (0, 1) gets the pattern colour. Ten by ten cells cover the 200 × 200 box.
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j)
                    if ((i + j) % 2) p.drawRect(QRectF(i * 20, j * 20, 20, 20));
        } else {
            // Any pattern name other than "xadrez", or none, gives vertical stripes. They start at
            // x = 58, 90 and 122, and the loop stops before 154, which would fall beyond the
            // trunk.
            for (double x = 58; x < 150; x += 32)
                p.drawRect(QRectF(x, 0, 16, 200));
        }
    }
    // Mangas e punhos na cor de detalhe.
    p.setBrush(detalhe);
    p.drawPolygon(QPolygonF({QPointF(6, 70), QPointF(30, 98), QPointF(38, 88), QPointF(14, 61)}));
    p.drawPolygon(
        QPolygonF({QPointF(194, 70), QPointF(170, 98), QPointF(162, 88), QPointF(186, 61)}));
    // The collar stroke is centred on a curve close to the neckline, so the clip cuts away
    // whatever part of its 9 units falls outside the shirt.
    p.setPen(QPen(detalhe, 9));
    p.setBrush(Qt::NoBrush);
    QPainterPath gola;
    gola.moveTo(70, 20);
    gola.quadTo(100, 50, 130, 20);
    p.drawPath(gola);
    // Faixa lateral: costura que dá forma ao tronco.
    p.setPen(QPen(detalhe.lighter(105), 5));
    p.drawLine(QPointF(52, 96), QPointF(50, 186));
    p.drawLine(QPointF(148, 96), QPointF(150, 186));
    p.restore();
    // Since arguments are positional, "-" holds the number's place when a shirt has a pattern but
    // no number. An empty text has the same effect.
    if (const QString numero = Txt(c, 2); !numero.isEmpty() && numero != QLatin1String("-"))
        TextoCabido(p, QRectF(62, 70, 76, 90), numero, 78, detalhe, corpo.darker(150));
    // The contour waits until the clip is gone. With the clip still active, the outer half of the
    // stroke would be cut off. The brush must be empty here, or the path would be filled again
    // over the details.
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

// A shaded disc, then the patches and seams clipped to it, then a highlight and the contour. The
// single argument is the patch colour, near black by default.
void Bola(QPainter& p, const Chamada& c, const Todos&) {
    const QColor gomos = Cor(c, 0, QColor(25, 25, 25));
    const QPointF o(100, 100);
    const double raio = 88;
    // The light comes from the upper left. The farthest rim point is about 127 units from this
    // centre and the gradient ends at 118.8, so the last strip of the rim keeps the final grey.
    QRadialGradient g(QPointF(75, 70), raio * 1.35);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.7, QColor(0xEE, 0xEE, 0xEE));
    g.setColorAt(1, QColor(0xB8, 0xBE, 0xC6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(o, raio, raio);
    QPainterPath bola;
    bola.addEllipse(o, raio, raio);
    p.save();
    p.setClipPath(bola);
    // Builds five vertices 72° apart, with giro in degrees. The y axis points down, so giro = -90
    // puts the first vertex at the top: for the centre patch that is (100, 72).
    auto pentagono = [](QPointF c0, double r0, double giro) {
        QPolygonF q;
        for (int i = 0; i < 5; ++i) {
            const double a = (giro + i * 72) * kPi / 180;
            q << QPointF(c0.x() + r0 * std::cos(a), c0.y() + r0 * std::sin(a));
        }
        return q;
    };
    p.setBrush(gomos);
    const QPolygonF centro = pentagono(o, 28, -90);
    p.drawPolygon(centro);
    p.setPen(QPen(gomos, 4, Qt::SolidLine, Qt::RoundCap));
    // Each turn handles one vertex of the centre patch: a seam outwards from radius 28 to 58, one
    // rim patch, and a fork of two seams leading to the neighbouring rim patches.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        const QPointF fora(o.x() + 84 * std::cos(a + kPi / 5 * 0 + 0), o.y() + 84 * std::sin(a));
        p.drawLine(centro[i], QPointF(o.x() + 58 * std::cos(a), o.y() + 58 * std::sin(a)));
        p.setPen(Qt::NoPen);
        // The rim patch sits halfway between two seams, 36° further on. Its centre at radius 92 is
        // already outside the ball of radius 88, so the clip leaves only the inner part. The extra
        // 180° turns a vertex back towards the ball's centre, reaching radius 62.
        p.drawPolygon(pentagono(
            QPointF(o.x() + 92 * std::cos(a + kPi / 5), o.y() + 92 * std::sin(a + kPi / 5)), 30,
            -90 + i * 72 + 36 + 180));
        // The patch was filled without a pen so that the stroke would not enlarge it. The seam pen
        // has to come back for the fork below and for the next turn's first seam.
        p.setPen(QPen(gomos, 4, Qt::SolidLine, Qt::RoundCap));
        const double b = a + kPi / 5;
        // Both branches leave the seam's end at radius 58 and reach radius 68 about 19° to either
        // side: 36° less 0.3 radian, which is about 17°.
        p.drawLine(QPointF(o.x() + 58 * std::cos(a), o.y() + 58 * std::sin(a)),
                   QPointF(o.x() + 68 * std::cos(b - 0.3), o.y() + 68 * std::sin(b - 0.3)));
        p.drawLine(QPointF(o.x() + 58 * std::cos(a), o.y() + 58 * std::sin(a)),
                   QPointF(o.x() + 68 * std::cos(a - kPi / 5 + 0.3),
                           o.y() + 68 * std::sin(a - kPi / 5 + 0.3)));
        (void)fora;
    }
    p.restore();
    // Brilho.
    QRadialGradient luz(QPointF(70, 62), 40);
    // The white fades to zero alpha at radius 40, the same as the ellipse drawn with it, so the
    // highlight shows no edge. Change both radii together.
    luz.setColorAt(0, QColor(255, 255, 255, 150));
    luz.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawEllipse(QPointF(70, 62), 40, 40);
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, raio, raio);
}

// Both gradient points have y = 0, so the gold varies only across the width, from light at x0 to
// dark at x1. Callers pass roughly the horizontal span of the piece being filled.
QLinearGradient Dourado(double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(0xFF, 0xEC, 0x9E));
    g.setColorAt(0.45, QColor(0xE8, 0xB8, 0x2E));
    g.setColorAt(1, QColor(0x9A, 0x6B, 0x0C));
    return g;
}

// Painted from the bottom up: base, rings, body, spiral lines and globe, with the contours at the
// end. No arguments are read, so the colours are fixed.
void Taca(QPainter& p, const Chamada&, const Todos&) {
    // Base com os dois anéis verdes.
    QPainterPath base;
    base.moveTo(62, 194);
    base.lineTo(138, 194);
    base.lineTo(132, 156);
    base.lineTo(68, 156);
    base.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Dourado(60, 140));
    p.drawPath(base);
    p.setBrush(QColor(0x1F, 0x7A, 0x46));
    // There is no clip here, so the ring widths follow the slope of the base by hand. At y = 168
    // the base's left side is near x = 66.1 and the ring starts at 65.5; the lower ring is wider,
    // 73 against 69.
    p.drawRect(QRectF(65.5, 164, 69, 8));
    p.drawRect(QRectF(63.5, 178, 73, 8));
    // Corpo em espiral que sobe até o globo.
    QPainterPath corpo;
    corpo.moveTo(70, 156);
    corpo.cubicTo(70, 130, 88, 122, 84, 100);
    corpo.cubicTo(80, 84, 52, 78, 56, 54);
    corpo.lineTo(144, 54);
    corpo.cubicTo(148, 78, 120, 84, 116, 100);
    corpo.cubicTo(112, 122, 130, 130, 130, 156);
    corpo.closeSubpath();
    p.setBrush(Dourado(52, 148));
    p.drawPath(corpo);
    p.setPen(QPen(QColor(0x8A, 0x5E, 0x08, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath espiral;
    espiral.moveTo(78, 150);
    espiral.cubicTo(96, 128, 110, 118, 104, 96);
    espiral.cubicTo(98, 78, 72, 74, 70, 58);
    p.drawPath(espiral);
    QPainterPath espiral2;
    espiral2.moveTo(124, 148);
    espiral2.cubicTo(112, 132, 100, 116, 112, 92);
    p.drawPath(espiral2);
    // Globo.
    QRadialGradient g(QPointF(86, 26), 60);
    g.setColorAt(0, QColor(0xFF, 0xF2, 0xB8));
    g.setColorAt(0.5, QColor(0xE8, 0xB8, 0x2E));
    g.setColorAt(1, QColor(0x9A, 0x6B, 0x0C));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The globe reaches down to y = 72 and the body starts at y = 54, so painting the globe later
    // hides the fill of the body's flat top.
    p.drawEllipse(QPointF(100, 36), 36, 36);
    p.setPen(QPen(QColor(0x8A, 0x5E, 0x08, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 36), 16, 36);
    p.drawLine(QPointF(64, 36), QPointF(136, 36));
    // Qt measures these angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // From 200° to 340° gives the lower side of an ellipse, and from 20° to 160° the upper side,
    // so the two parallels both bulge towards the equator at y = 36.
    p.drawArc(QRectF(68, 8, 64, 20), 200 * 16, 140 * 16);
    p.drawArc(QRectF(68, 44, 64, 20), 20 * 16, 140 * 16);
    p.setPen(kContorno);
    p.drawEllipse(QPointF(100, 36), 36, 36);
    p.drawPath(corpo);
    p.drawPath(base);
}

// All stadiums share floodlights, facade, stands and pitch. Argument 0 gives the colour and
// argument 1 names the facade pattern. The order is back to front, so the facade and the stands
// cover the feet of the floodlight posts.
void Estadio(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0xF2, 0xF2, 0xF2));
    // Refletores dos lados.
    p.setPen(QPen(QColor(60, 66, 76), 4));
    p.drawLine(QPointF(14, 120), QPointF(14, 40));
    p.drawLine(QPointF(186, 120), QPointF(186, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF4, 0xC0));
    p.drawRoundedRect(QRectF(2, 28, 24, 14), 3, 3);
    p.drawRoundedRect(QRectF(174, 28, 24, 14), 3, 3);
    // Fachada: cilindro achatado.
    QPainterPath fachada;
    fachada.moveTo(8, 104);
    fachada.lineTo(8, 142);
    // The arc starts at the left end of its ellipse and sweeps counter-clockwise through the
    // bottom to the right end, giving the facade a rounded foot that reaches y = 174.
    fachada.arcTo(QRectF(8, 112, 184, 62), 180, 180);
    fachada.lineTo(192, 104);
    fachada.closeSubpath();
    p.setBrush(Volume(cor, 8, 192));
    p.drawPath(fachada);
    p.save();
    p.setClipPath(fachada);
    // O estilo da fachada distingue os estádios, que têm o mesmo corpo.
    const QString estilo = Txt(c, 1);
    // Gives the x of column edge i, spacing the edges by equal angles around a half cylinder, so
    // columns narrow towards the sides. With total = 12, edge 0 is at 8, edge 1 near 11.1, edge 5
    // near 76.2 and edge 6 at 100: the first column is about 3 wide and the one left of centre
    // about 24.
    auto coluna = [](int i, int total) { return 100 + 92 * std::cos(kPi - i * kPi / total); };
    if (estilo == QLatin1String("conteineres")) {
        const QColor cores[] = {QColor(0xC0, 0x39, 0x2B), QColor(0x24, 0x71, 0xA3),
                                QColor(0xE6, 0x7E, 0x22), QColor(0xF1, 0xC4, 0x0F)};
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 6; ++j) {
                const double x0 = coluna(i, 14), x1 = coluna(i + 1, 14);
                // A margin of 0.8 on each side leaves a joint between containers. The outermost
                // columns are only about 2.3 wide, so a margin above 1.15 would turn their width
                // negative. In the colour index, one column adds 3 and one row adds 5, modulo 4,
                // so containers that share a side never share a colour.
                p.fillRect(QRectF(x0 + 0.8, 100 + j * 12 + 0.8, x1 - x0 - 1.6, 10.4),
                           cores[(i * 3 + j * 5) % 4]);
            }
    } else if (estilo == QLatin1String("tenda")) {
        // Only even columns are painted light; the odd ones let the facade colour show. The
        // rectangles run to y = 180 and rely on the clip to follow the curved foot.
        for (int i = 0; i < 16; i += 2)
            p.fillRect(QRectF(coluna(i, 16), 100, coluna(i + 1, 16) - coluna(i, 16), 80),
                       QColor(0xF4, 0xF4, 0xF4));
    } else if (estilo == QLatin1String("diamante")) {
        p.setPen(QPen(cor.lighter(150), 2));
        // The lines lean 80 units sideways over 80 down, so they have to start far outside the
        // facade to fill it. One that reaches x = 8 at the bottom while leaning right begins at x
        // = -72.
        for (int i = -10; i < 24; ++i) {
            p.drawLine(QPointF(i * 14, 100), QPointF(i * 14 + 80, 180));
            p.drawLine(QPointF(i * 14, 100), QPointF(i * 14 - 80, 180));
        }
    } else if (estilo == QLatin1String("velas")) {
        p.setPen(QPen(cor.darker(140), 3));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 9; ++i) {
            QPainterPath vela;
            vela.moveTo(coluna(i, 9), 180);
            vela.quadTo(coluna(i, 9) + 30, 130, coluna(i + 1, 9), 100);
            p.drawPath(vela);
        }
    } else {
        // This branch also serves an empty or unknown pattern name, so a facade is never left
        // without its vertical ribs.
        p.setPen(QPen(cor.darker(135), 2.5));
        for (int i = 1; i < 12; ++i)
            p.drawLine(QPointF(coluna(i, 12), 100), QPointF(coluna(i, 12), 180));
    }
    p.restore();
    // Anel das arquibancadas e o campo.
    p.setPen(Qt::NoPen);
    p.setBrush(cor.lighter(108));
    // The ellipse is centred on y = 105, right by the facade's straight upper edge at 104, and
    // covers it. The smaller ellipses must follow in this order, each one over the previous.
    p.drawEllipse(QRectF(8, 74, 184, 62));
    p.setBrush(QColor(0x9A, 0x2A, 0x3A));
    p.drawEllipse(QRectF(24, 82, 152, 46));
    p.setBrush(QColor(0x2F, 0x9B, 0x45));
    p.drawEllipse(QRectF(46, 90, 108, 30));
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(100, 90), QPointF(100, 120));
    p.drawEllipse(QPointF(100, 105), 9, 5);
    p.setPen(kContorno);
    p.drawPath(fachada);
    p.drawEllipse(QRectF(8, 74, 184, 62));
}

// The skyline is a single path made of several buildings, so one gradient and one contour serve
// them all. The windows are then placed over it by coordinates.
void Cidade(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0x1C, 0x2A, 0x4A));
    QPainterPath perfil;
    perfil.addRect(QRectF(20, 110, 26, 80));
    perfil.addRect(QRectF(48, 80, 22, 110));
    perfil.addRoundedRect(QRectF(74, 50, 24, 140), 10, 10);
    // Torre da tocha: haste com bulbo.
    perfil.addRect(QRectF(106, 40, 10, 150));
    perfil.addEllipse(QPointF(111, 46), 12, 16);
    perfil.moveTo(111, 4);
    perfil.lineTo(115, 34);
    perfil.lineTo(107, 34);
    perfil.closeSubpath();
    perfil.addRect(QRectF(122, 96, 28, 94));
    // Cúpula com minarete.
    perfil.moveTo(152, 190);
    perfil.lineTo(152, 150);
    // The negative sweep runs clockwise, from the left end over the top to the right end. A
    // positive one would pass underneath and lose the dome.
    perfil.arcTo(QRectF(152, 126, 36, 48), 180, -180);
    perfil.lineTo(188, 190);
    perfil.closeSubpath();
    perfil.addRect(QRectF(190, 100, 6, 90));
    // The tower's shaft, bulb and flame overlap. Under the default odd-even rule those overlaps
    // would become holes; the winding rule keeps them filled, and simplified() then merges the
    // shapes so that the contour shows no inner lines.
    perfil.setFillRule(Qt::WindingFill);
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, cor.lighter(140));
    g.setColorAt(1, cor);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(perfil.simplified());
    // Janelas acesas.
    p.setBrush(QColor(0xFF, 0xE2, 0x8A));
    // These rectangles repeat three of the buildings added to the path above, so a change there
    // has to be copied here. The margins keep the windows inside the walls: the first building
    // gets columns at x = 25 and 33 and six rows, from y = 118 to 178.
    for (const QRectF& predio :
         {QRectF(20, 110, 26, 80), QRectF(48, 80, 22, 110), QRectF(122, 96, 28, 94)})
        for (double y = predio.top() + 8; y < predio.bottom() - 8; y += 12)
            for (double x = predio.left() + 5; x < predio.right() - 6; x += 8)
                p.drawRect(QRectF(x, y, 3.5, 5));
    for (double y = 62; y < 182; y += 10)
        p.drawRect(QRectF(80, y, 12, 3));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(perfil.simplified());
}

// The scarf is filled first, the print is clipped to it, and the face and cord go on top. The
// call's arguments are not read, so this emblem looks the same in whichever call names it.
void Mascote(QPainter& p, const Chamada&, const Todos&) {
    // Lenço esvoaçante, olhos grandes e o cordão preto sobre a cabeça.
    QPainterPath lenco;
    lenco.moveTo(100, 10);
    lenco.cubicTo(150, 10, 168, 56, 164, 98);
    lenco.cubicTo(160, 134, 178, 150, 196, 168);
    lenco.cubicTo(170, 176, 150, 168, 140, 160);
    lenco.cubicTo(136, 178, 118, 192, 96, 190);
    lenco.cubicTo(80, 178, 66, 184, 54, 192);
    lenco.cubicTo(48, 170, 36, 158, 30, 140);
    lenco.cubicTo(26, 110, 34, 58, 52, 34);
    lenco.cubicTo(64, 18, 80, 10, 100, 10);
    lenco.closeSubpath();
    QLinearGradient g(30, 0, 190, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.6, QColor(0xF4, 0xF4, 0xF4));
    g.setColorAt(1, QColor(0xCC, 0xD2, 0xDA));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(lenco);
    // Estampa vermelha discreta nas pontas do lenço.
    p.save();
    p.setClipPath(lenco);
    p.setBrush(QColor(0xC8, 0x1E, 0x3A, 70));
    // The dots alternate between y = 182 and 176 and run in a straight row past the wavy hem. The
    // clip drops whatever part of them misses the cloth.
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(40 + i * 24, 182 - (i % 2) * 6), 5, 5);
    p.restore();
    // Rosto.
    p.setBrush(QColor(0x1A, 0x1A, 0x1A));
    p.drawEllipse(QPointF(80, 84), 12, 16);
    p.drawEllipse(QPointF(122, 84), 12, 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(84, 78), 4.5, 5.5);
    p.drawEllipse(QPointF(126, 78), 4.5, 5.5);
    p.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(68, 60), QPointF(90, 56));
    p.drawLine(QPointF(112, 56), QPointF(134, 60));
    // The empty brush matters for the last drawPath: with the white of the eyes still set, tracing
    // the scarf would paint over the whole face.
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(84, 100, 34, 24), 200 * 16, 140 * 16);
    // Cordão (agal).
    p.setPen(QPen(QColor(0x12, 0x12, 0x12), 8, Qt::SolidLine, Qt::RoundCap));
    // The span from 10° to 170° takes the upper side of the ellipse, so the cord curves over the
    // head and stops just above the ellipse's widest point.
    p.drawArc(QRectF(46, 22, 108, 40), 10 * 16, 160 * 16);
    p.setPen(kContorno);
    p.drawPath(lenco);
}

void Luva(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0x2E, 0xB8, 0x4F));
    QPainterPath luva;
    luva.addRoundedRect(QRectF(52, 76, 100, 92), 26, 26);
    // Each row holds a finger's x, top and height. The fingers end at y = 90 or 92 while the palm
    // starts at 76, and this overlap lets them merge into one shape. The radius of 11 is half the
    // width of 22, which makes the tips round.
    const double dedos[][3] = {{56, 22, 70}, {80, 10, 80}, {104, 14, 76}, {128, 30, 62}};
    for (const auto& d : dedos)
        luva.addRoundedRect(QRectF(d[0], d[1], 22, d[2]), 11, 11);
    QPainterPath polegar;
    polegar.addRoundedRect(QRectF(-13, -40, 26, 72), 13, 13);
    QTransform t;
    t.translate(42, 118);
    // QTransform applies the last call first: the thumb turns around its own origin and only then
    // moves to (42, 118). Its tip, from (0, -40), lands near (17, 86), to the left of the palm.
    // Swapping the two calls would swing it around the corner of the box.
    t.rotate(-38);
    luva.addPath(t.map(polegar));
    luva.setFillRule(Qt::WindingFill);
    // Merging removes the edges where fingers, thumb and palm overlap, which the contour would
    // otherwise trace inside the glove.
    luva = luva.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(Volume(cor));
    p.drawPath(luva);
    p.setBrush(cor.darker(160));
    p.drawRoundedRect(QRectF(58, 160, 88, 34), 8, 8);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(58, 172, 88, 8));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(luva);
    p.drawRoundedRect(QRectF(58, 160, 88, 34), 8, 8);
}

// The upper is filled first; sole, studs, laces and side stripe go over it. Neighbouring pieces
// overlap slightly so no gap shows: the sole starts at y = 142 over an upper ending at 146, and
// the studs start at 152 under a sole ending at 154.
void Chuteira(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0xE8, 0x3A, 0x2E));
    QPainterPath s;
    s.moveTo(26, 60);
    s.lineTo(70, 56);
    s.cubicTo(80, 86, 104, 96, 132, 100);
    s.cubicTo(170, 104, 192, 118, 192, 138);
    s.lineTo(192, 146);
    s.lineTo(18, 146);
    s.cubicTo(12, 120, 16, 84, 26, 60);
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Volume(cor, 10, 190));
    p.drawPath(s);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawRoundedRect(QRectF(14, 142, 180, 12), 5, 5);
    for (double x : {28.0, 56.0, 122.0, 150.0, 176.0})
        p.drawRect(QRectF(x, 152, 10, 12));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(82 + i * 12, 78 + i * 5), QPointF(94 + i * 12, 70 + i * 5));
    p.setPen(QPen(cor.lighter(160), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 126), QPointF(170, 126));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void Apito(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0xC9, 0xCF, 0xD6));
    QPainterPath s;
    s.addEllipse(QPointF(82, 118), 52, 52);
    // The mouthpiece starts at the chamber's centre x and shares its top, y = 66, so the straight
    // edge leaves the circle without a step. The winding rule and simplified() turn both into one
    // outline.
    s.addRoundedRect(QRectF(82, 66, 108, 40), 8, 8);
    s.setFillRule(Qt::WindingFill);
    s = s.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(Volume(cor, 30, 190));
    p.drawPath(s);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(82, 118), 14, 14);
    p.drawRect(QRectF(150, 66, 10, 14));
    p.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cordao;
    cordao.moveTo(40, 84);
    cordao.cubicTo(4, 50, 20, 8, 64, 14);
    p.drawPath(cordao);
    p.setPen(kContorno);
    p.drawPath(s);
}

void EstrelaEmblema(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0xF2, 0xC2, 0x3A));
    const QPainterPath s = Estrela(QPointF(100, 106), 94, 40);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, 200, 200);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, cor.darker(125));
    p.setBrush(g);
    p.drawPath(s);
    p.setBrush(QColor(255, 255, 255, 60));
    // The inner star keeps nearly the same proportion between its two radii, 26 to 60 against 40
    // to 94, so its translucent white leaves an even darker border.
    p.drawPath(Estrela(QPointF(100, 106), 60, 26));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void Placar(QPainter& p, const Chamada& c, const Todos&) {
    const QString texto = Txt(c, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x56, 0x60));
    // The posts come before the panel, which covers their tops: they start at y = 150 and the
    // panel ends at 156.
    p.drawRect(QRectF(48, 150, 12, 46));
    p.drawRect(QRectF(140, 150, 12, 46));
    QLinearGradient g(0, 42, 0, 158);
    g.setColorAt(0, QColor(0x2A, 0x30, 0x38));
    g.setColorAt(1, QColor(0x10, 0x13, 0x18));
    p.setBrush(g);
    p.setPen(QPen(kOuro, 5));
    p.drawRoundedRect(QRectF(4, 44, 192, 112), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawRoundedRect(QRectF(12, 52, 176, 44), 8, 8);
    TextoCabido(p, QRectF(14, 52, 172, 96), texto, 84, QColor(0xFF, 0xCD, 0x3C));
}

void Bandeiras(QPainter& p, const Chamada& c, const Todos& todos) {
    for (int i = 0; i < c.args.size() && i < 4; ++i) {
        const auto it = todos.find(c.args[i].texto.toInt());
        // A key that is not found leaves its slot blank and the others stay put, because the
        // position depends on i. Text that is not a number becomes key 0.
        if (it == todos.end()) continue;
        // Slots are 100 units apart across and 74 down, for flags of 92 × 64. With i = 3, the
        // remainder gives column 1 and the integer division row 1, so the flag starts at (104,
        // 104).
        const QRectF r(4 + (i % 2) * 100, 30 + (i / 2) * 74, 92, 64);
        QPainterPath borda;
        borda.addRoundedRect(r, 7, 7);
        p.save();
        p.setClipPath(borda);
        PintarFundo(p, r, it->second.fundo, true);
        // The clip gives the flag its round corners and stops layers that run past r. It has to
        // end before the white frame, whose stroke straddles the same outline.
        p.restore();
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(borda);
        p.setPen(QPen(QColor(20, 24, 30, 160), 1.5));
        p.drawRoundedRect(r.adjusted(-2.5, -2.5, 2.5, 2.5), 9, 9);
    }
}

void Bandeirinha(QPainter& p, const Chamada& c, const Todos&) {
    const QColor cor = Cor(c, 0, QColor(0xF5, 0xD0, 0x20));
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    // The upper half of the ellipse, from 0° to 180°, draws the line on the ground around the foot
    // of the pole.
    p.drawArc(QRectF(40, 160, 120, 60), 0, 180 * 16);
    p.setPen(kContorno);
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(QRectF(96, 20, 8, 170));
    QPainterPath b;
    b.moveTo(104, 24);
    b.cubicTo(130, 14, 150, 36, 184, 28);
    b.lineTo(184, 84);
    b.cubicTo(150, 92, 130, 70, 104, 80);
    b.closeSubpath();
    p.setBrush(Volume(cor, 104, 184));
    // The contour pen set for the pole is still active, so this one call both fills and outlines
    // the cloth. The cloth begins at x = 104, the pole's right edge.
    p.drawPath(b);
}

using PintorDeEmblema = void (*)(QPainter& p, const Chamada& c, const Todos& todos);

const std::map<QString, PintorDeEmblema>& Pintores() {
    // The table is built on the first call and then shared by the name check and the painting. A
    // new emblem needs a function with this signature and one entry here.
    static const std::map<QString, PintorDeEmblema> tabela = {
        {"camisa", Camisa},
        {"bola", Bola},
        {"taca", Taca},
        {"estadio", Estadio},
        {"cidade", Cidade},
        {"mascote", Mascote},
        {"luva", Luva},
        {"chuteira", Chuteira},
        {"apito", Apito},
        {"estrela", EstrelaEmblema},
        {"placar", Placar},
        {"bandeiras", Bandeiras},
        {"bandeirinha", Bandeirinha},
    };
    return tabela;
}

} // namespace

bool EmblemaConhecido(const QString& nome) {
    return Pintores().contains(nome);
}

void PintarEmblema(QPainter& p, const Chamada& c, const std::map<int, Desenho>& todos) {
    // O leitor já recusou nome desconhecido; aqui ele só não pinta nada.
    const auto it = Pintores().find(c.nome);
    if (it == Pintores().end()) return;
    // The painters change pen, brush and clip freely; this pair gives the caller its painter back
    // as it was.
    p.save();
    it->second(p, c, todos);
    p.restore();
}

} // namespace figurinhas
