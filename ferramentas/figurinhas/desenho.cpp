// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ferramentas/figurinhas/desenho.h"

#include "ferramentas/figurinhas/emblemas.h"
#include "ferramentas/figurinhas/fundos.h"
#include "ferramentas/figurinhas/pintura.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace figurinhas {
namespace {

// Paints the sticker cards and the empty slot as images of kLargura by kAltura pixels. A card is
// built from back to front with one painter: frame, art window with emblem and sheen, title strip,
// and the number seal on top, so the order of the drawing steps decides what covers what. The
// title is first measured by AjustarTitulo and then drawn by Titulo, which have to agree on font
// and line spacing. Nothing is kept between calls.
const QColor kPapel(0xEE, 0xEA, 0xE0);
const QColor kCreme(0xFB, 0xF8, 0xF0);

// Cor escura o bastante para texto sobre o creme.
QColor Tinta(QColor c) {
    // Darkens in steps until the lightness is at most 0.38; darker(130) divides the brightness by
    // 1.3. White goes 1.0, 0.77, 0.59, 0.46, 0.35 and stops after four steps, while a colour that
    // is already dark comes back unchanged.
    while (c.lightnessF() > 0.38)
        c = c.darker(130);
    return c;
}

// Sombra suave: a silhueta do emblema escurecida, reduzida e ampliada de novo.
QImage Sombra(const QImage& camada) {
    QImage s = camada.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter q(&s);
        // SourceIn keeps the alpha of the layer and replaces its colour: opaque pixels turn into
        // black at 110/255, and transparent ones stay transparent. The inner block ends the
        // painter before s is read again.
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(s.rect(), QColor(0, 0, 0, 110));
    }
    // Shrinking to a sixth and enlarging again with smooth filtering is the blur. The result has
    // the size of the input, so it lines up with the layer it came from.
    const QImage pequena =
        s.scaled(s.width() / 6, s.height() / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pequena.scaled(s.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- Títulos -----------------------------------------------------------------------------

struct Linhas {
    // An empty list is the sign that the title did not fit.
    QStringList linhas;
    double px = 0;
};

// Maior corpo em que o título cabe na caixa: uma linha, ou duas (quebra forçada por "/"
// ou no espaço que equilibra as linhas). Vazio quando não cabe nem no menor corpo.
Linhas AjustarTitulo(const QString& titulo, const QSizeF& caixa) {
    // Holds the candidate line breaks. A "/" leaves just the forced break. Otherwise "Copa do
    // Mundo" gives three candidates: the whole title, "Copa" + "do Mundo", and "Copa do" +
    // "Mundo".
    QList<QStringList> opcoes;
    if (titulo.contains(QLatin1Char('/'))) {
        QStringList partes = titulo.split(QLatin1Char('/'));
        for (auto& t : partes)
            t = t.trimmed();
        opcoes.append(partes);
    } else {
        opcoes.append({titulo});
        const QStringList palavras = titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 1; i < palavras.size(); ++i)
            opcoes.append({palavras.mid(0, i).join(' '), palavras.mid(i).join(' ')});
    }
    // Goes from large to small and stops at the first size where some candidate fits, so a larger
    // type in two lines beats a smaller one in a single line.
    for (double px = 54; px >= 18; px -= 1) {
        const QFontMetricsF fm(Fonte(kFonteTitulo, px, true));
        Linhas melhor;
        // Starts below zero so that a candidate filling the exact width is still accepted.
        double folga = -1;
        for (const QStringList& o : opcoes) {
            // Height is counted in capital letters plus a gap of 0.22 of the size between lines,
            // 11 pixels at size 50.
            const double altura = fm.capHeight() * o.size() + px * 0.22 * (o.size() - 1);
            if (altura > caixa.height()) continue;
            double larg = 0;
            for (const QString& l : o)
                larg = std::max(larg, fm.horizontalAdvance(l));
            if (larg > caixa.width()) continue;
            // Entre as quebras que cabem, a que deixa as linhas mais parecidas.
            if (caixa.width() - larg > folga) {
                // The largest slack means the shortest longest line. In a box 300 wide, longest
                // lines of 280, 170 and 210 leave 20, 130 and 90, so the second candidate wins.
                folga = caixa.width() - larg;
                melhor = {o, px};
            }
        }
        if (!melhor.linhas.isEmpty()) return melhor;
    }
    return {};
}

// Font and the 0.22 gap must match AjustarTitulo, or a title measured as fitting could leave the
// box.
void Titulo(QPainter& p, const QRectF& caixa, const Linhas& t, QColor cor) {
    const QFont f = Fonte(kFonteTitulo, t.px, true);
    const QFontMetricsF fm(f);
    const double cap = fm.capHeight(), entre = t.px * 0.22;
    const double total = cap * t.linhas.size() + entre * (t.linhas.size() - 1);
    // addText places text by its baseline, hence the added cap. With capitals of 30, a gap of 8.8
    // and the centre at 100, the total is 68.8 and the baselines are 95.6 and 134.4, which leaves
    // 34.4 above and below the centre.
    double base = caixa.center().y() - total / 2 + cap;
    for (const QString& l : t.linhas) {
        QPainterPath c;
        c.addText(QPointF(caixa.center().x() - fm.horizontalAdvance(l) / 2, base), f, l);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(c.translated(0, 2));
        p.setBrush(cor);
        p.drawPath(c);
        base += cap + entre;
    }
}

void TextoPequeno(QPainter& p, const QRectF& r, const QString& t, QColor cor, Qt::Alignment al,
                  double px = 12) {
    QFont f = Fonte(kFonteTexto, px, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(f);
    p.setPen(cor);
    p.drawText(r, al | Qt::AlignVCenter, t);
}

} // namespace

// Throws ErroDados instead of returning a card when the title does not fit even at the smallest
// size.
QImage DesenharFigurinha(const Desenho& d, const std::map<int, Desenho>& todos) {
    QImage img(kLargura, kAltura, QImage::Format_ARGB32_Premultiplied);
    // The opaque fill shows in the corners outside the rounded card, and leaves no transparency to
    // lose in the final RGB888 conversion.
    img.fill(kPapel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QColor moldura = d.moldura;
    const QColor tinta = Tinta(moldura);

    // Cartão com moldura na cor do tema e filete dourado.
    const QRectF cartao(3, 3, kLargura - 6, kAltura - 6);
    QLinearGradient gm(cartao.topLeft(), cartao.bottomRight());
    gm.setColorAt(0, moldura.lighter(125));
    gm.setColorAt(1, moldura.darker(135));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.5));
    p.setBrush(gm);
    p.drawRoundedRect(cartao, 22, 22);
    p.setPen(QPen(kOuro, 2));
    p.setBrush(Qt::NoBrush);
    // Inset by 5 with the radius cut from 22 to 17, so the gold line runs parallel to the edge
    // around the corners too.
    p.drawRoundedRect(cartao.adjusted(5, 5, -5, -5), 17, 17);

    // Janela da arte: fundo, emblema com sombra e o brilho da película.
    const QRectF arte(14, 14, kLargura - 28, 248);
    QPainterPath janela;
    janela.addRoundedRect(arte, 13, 13);
    const bool aDireita = d.tipo == QLatin1String("selecao") || d.tipo == QLatin1String("campeao");
    // The clip confines background, emblem and sheen to the rounded window. The matching restore
    // must come before the title strip, which lies outside the window and would otherwise be cut
    // away.
    p.save();
    p.setClipPath(janela);
    PintarFundo(p, arte, d.fundo, false);
    QLinearGradient sombraBaixo(arte.topLeft(), arte.bottomLeft());
    sombraBaixo.setColorAt(0, QColor(255, 255, 255, 50));
    sombraBaixo.setColorAt(0.4, QColor(255, 255, 255, 0));
    sombraBaixo.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(arte, sombraBaixo);
    if (!d.emblema.isEmpty()) {
        // The emblem gets a transparent layer of its own because Sombra works from its silhouette;
        // painted straight onto the background, there would be no silhouette to take.
        QImage camada(arte.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        camada.fill(Qt::transparent);
        {
            QPainter q(&camada);
            q.setRenderHint(QPainter::Antialiasing);
            q.setRenderHint(QPainter::TextAntialiasing);
            // Emblems are drawn on a 200-unit square. For a centred one the side is 248 * 0.84 =
            // 208.32 and the scale 1.0416; the two types shifted right use 198.4 and 0.992.
            const double lado = arte.height() * (aDireita ? 0.8 : 0.84);
            const double cx = aDireita ? arte.width() * 0.7 : arte.width() / 2;
            q.translate(cx - lado / 2, arte.height() * 0.52 - lado / 2);
            q.scale(lado / 200, lado / 200);
            for (const Chamada& c : d.emblema)
                PintarEmblema(q, c, todos);
        }
        // The shadow goes first, shifted right and down, so the emblem covers its middle part.
        p.drawImage(arte.topLeft() + QPointF(5, 8), Sombra(camada));
        p.drawImage(arte.topLeft(), camada);
    }
    // The gradient runs from corner to corner of the window, giving a slanted light band between
    // 0.3 and 0.46 of the way, strongest at 0.36. It is painted after the emblem so that the sheen
    // passes over it.
    QLinearGradient brilho(arte.topLeft(), arte.topRight() + QPointF(0, arte.height()));
    brilho.setColorAt(0.0, QColor(255, 255, 255, 0));
    brilho.setColorAt(0.3, QColor(255, 255, 255, 0));
    brilho.setColorAt(0.36, QColor(255, 255, 255, 45));
    brilho.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.fillRect(arte, brilho);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, since the clip would cut off the outer half of this line.
    p.drawPath(janela);

    // Faixa do título.
    const QRectF faixa(14, 270, kLargura - 28, kAltura - 270 - 14);
    QLinearGradient gf(faixa.topLeft(), faixa.bottomLeft());
    gf.setColorAt(0, kCreme);
    gf.setColorAt(1, QColor(0xEC, 0xE6, 0xD6));
    p.setPen(Qt::NoPen);
    p.setBrush(gf);
    p.drawRoundedRect(faixa, 12, 12);
    TextoPequeno(p, QRectF(faixa.left() + 12, faixa.top() + 3, faixa.width() - 24, 17),
                 RotuloDoTipo(d.tipo), tinta, Qt::AlignLeft, 11);
    TextoPequeno(p, QRectF(faixa.left() + 12, faixa.top() + 3, faixa.width() - 24, 17),
                 QStringLiteral("CATAR 2022"), QColor(0x8A, 0x15, 0x38), Qt::AlignRight, 11);
    p.setPen(QPen(QColor(tinta.red(), tinta.green(), tinta.blue(), 60), 1));
    p.drawLine(QPointF(faixa.left() + 12, faixa.top() + 21),
               QPointF(faixa.right() - 12, faixa.top() + 21));
    // Starts below the small labels and the rule at 21, and leaves 6 pixels free at the bottom (30
    // - 24).
    const QRectF caixaTitulo(faixa.left() + 10, faixa.top() + 24, faixa.width() - 20,
                             faixa.height() - 30);
    const Linhas t = AjustarTitulo(d.titulo, caixaTitulo.size());
    if (t.linhas.isEmpty())
        throw ErroDados(QStringLiteral("figurinha %1: o título \"%2\" não cabe no cartão")
                            .arg(d.numero)
                            .arg(d.titulo)
                            .toStdString());
    Titulo(p, caixaTitulo, t, tinta);

    // Selo com o número.
    const QPointF selo(44, 44);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(selo + QPointF(1.5, 2.5), 26, 26);
    p.setPen(QPen(moldura.darker(115), 4));
    p.setBrush(Qt::white);
    p.drawEllipse(selo, 25, 25);
    p.setPen(QPen(kOuro, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(selo, 20, 20);
    TextoCabido(p, QRectF(selo.x() - 18, selo.y() - 16, 36, 32), QString::number(d.numero), 28,
                tinta);
    // Painting must end before the image is converted.
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage DesenharVazia() {
    QImage img(kLargura, kAltura, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xE9, 0xEC, 0xF0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tracejado(0x9A, 0xA3, 0xAE), fraco(0xD3, 0xD8, 0xDF);
    QPen pen(tracejado, 4, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths are in units of the pen width: with a pen of 4 that is 16 pixels of line and 12
    // of gap, and the round caps take 2 more from the gap at either end.
    pen.setDashPattern({4, 3});
    p.setPen(pen);
    p.setBrush(QColor(0xF3, 0xF5, 0xF7));
    p.drawRoundedRect(QRectF(12, 12, kLargura - 24, kAltura - 24), 20, 20);
    // Silhueta de bola, apagada.
    const QPointF o(kLargura / 2.0, kAltura / 2.0 - 14);
    p.setPen(QPen(fraco, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, 84, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(fraco);
    p.drawPath(Estrela(o, 30, 30 * 0.81, 5));
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 so that the first corner points up, as y grows downwards; the others
        // follow at steps of 72 degrees.
        const double a = (-90 + i * 72) * kPi / 180;
        pent << QPointF(o.x() + 28 * std::cos(a), o.y() + 28 * std::sin(a));
    }
    p.drawPolygon(pent);
    p.setPen(QPen(fraco, 5, Qt::SolidLine, Qt::RoundCap));
    // Uses the same angles as the pentagon, so the seams leave from its corners at radius 28 and
    // end at 82, inside the ring's stroke, which covers 81 to 87.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        p.drawLine(QPointF(o.x() + 28 * std::cos(a), o.y() + 28 * std::sin(a)),
                   QPointF(o.x() + 82 * std::cos(a), o.y() + 82 * std::sin(a)));
    }
    TextoPequeno(p, QRectF(20, kAltura - 82, kLargura - 40, 30), QStringLiteral("COLE AQUI"),
                 tracejado, Qt::AlignHCenter, 22);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace figurinhas
