#include "ferramentas/figurinhas/desenho.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace figurinhas {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kPapel(0xEE, 0xEA, 0xE0);
const QColor kOuro(0xE9, 0xC4, 0x6A);
const QColor kCreme(0xFB, 0xF8, 0xF0);

QColor Cor(const Chamada& c, int i, QColor padrao = Qt::white) {
    return i < c.args.size() && c.args[i].cor.isValid() ? c.args[i].cor : padrao;
}
double Num(const Chamada& c, int i, double padrao) {
    bool ok = false;
    const double v = i < c.args.size() ? c.args[i].texto.toDouble(&ok) : 0;
    return ok ? v : padrao;
}
QString Txt(const Chamada& c, int i) {
    return i < c.args.size() ? c.args[i].texto : QString();
}

// Cor escura o bastante para texto sobre o creme.
QColor Tinta(QColor c) {
    while (c.lightnessF() > 0.38)
        c = c.darker(130);
    return c;
}

QFont Fonte(const QString& familia, double px, bool negrito) {
    QFont f(familia);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(negrito);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath Estrela(QPointF c, double rExt, double rInt, int pontas = 5, double giro = -90) {
    QPainterPath p;
    for (int i = 0; i < pontas * 2; ++i) {
        const double r = i % 2 ? rInt : rExt;
        const double a = (giro + i * 180.0 / pontas) * kPi / 180;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? p.lineTo(q) : p.moveTo(q);
    }
    p.closeSubpath();
    return p;
}

// ---- Fundo -------------------------------------------------------------------------------

// Centro dos símbolos de bandeira: o segundo argumento numérico diz a fração da largura
// (nas figurinhas de seleção o símbolo fica à esquerda, longe da camisa).
QPointF CentroSimbolo(const QRectF& r, const Chamada& c, int i, bool centralizar) {
    const double fx = centralizar ? 0.5 : Num(c, i, 0.5);
    return {r.left() + fx * r.width(), r.center().y()};
}

void Faixas(QPainter& p, const QRectF& r, const Chamada& c, bool horizontal) {
    double total = 0;
    for (const auto& a : c.args)
        total += a.peso;
    double pos = 0;
    for (const auto& a : c.args) {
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

QPainterPath Folha(QPointF c, double s) {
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
        primeiro ? p.moveTo(v) : p.lineTo(v);
        primeiro = false;
    }
    p.closeSubpath();
    return p;
}

void PintarCamada(QPainter& p, const QRectF& r, const Chamada& c, bool centralizar) {
    const QString& n = c.nome;
    const double h = r.height(), w = r.width();
    p.save();
    p.setPen(Qt::NoPen);
    if (n == "liso") {
        p.fillRect(r, Cor(c, 0));
    } else if (n == "gradiente") {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, Cor(c, 0));
        g.setColorAt(1, Cor(c, 1));
        p.fillRect(r, g);
    } else if (n == "radial") {
        QRadialGradient g(r.center(), std::hypot(w, h) / 2);
        g.setColorAt(0, Cor(c, 0));
        g.setColorAt(1, Cor(c, 1));
        p.fillRect(r, g);
    } else if (n == "faixas-h" || n == "faixas-v") {
        Faixas(p, r, c, n == "faixas-h");
    } else if (n == "cruz") {
        p.fillRect(r, Cor(c, 0));
        const double t = h * 0.2;
        p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), Cor(c, 1));
        p.fillRect(QRectF(r.center().x() - t / 2, r.top(), t, h), Cor(c, 1));
    } else if (n == "cruz-nordica") {
        p.fillRect(r, Cor(c, 0));
        const double t = h * 0.16, x = r.left() + w * Num(c, 2, 0.34);
        p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), Cor(c, 1));
        p.fillRect(QRectF(x - t / 2, r.top(), t, h), Cor(c, 1));
    } else if (n == "cruz-grega") {
        p.fillRect(r, Cor(c, 0));
        const QPointF o = CentroSimbolo(r, c, 2, centralizar);
        const double braco = h * 0.31, t = h * 0.2;
        p.setBrush(Cor(c, 1));
        p.drawRect(QRectF(o.x() - braco, o.y() - t / 2, 2 * braco, t));
        p.drawRect(QRectF(o.x() - t / 2, o.y() - braco, t, 2 * braco));
    } else if (n == "disco") {
        p.fillRect(r, Cor(c, 0));
        p.setBrush(Cor(c, 1));
        p.drawEllipse(CentroSimbolo(r, c, 2, centralizar), h * 0.3, h * 0.3);
    } else if (n == "taeguk") {
        p.fillRect(r, Cor(c, 0));
        const QPointF o = CentroSimbolo(r, c, 3, centralizar);
        const double raio = h * 0.25;
        p.setBrush(Cor(c, 2));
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
            p.translate(o.x() + std::cos(ang) * raio * 1.75, o.y() + std::sin(ang) * raio * 1.75);
            p.rotate(k * 90 + 45 + 90);
            for (int b = -1; b <= 1; ++b)
                p.drawRect(
                    QRectF(-raio * 0.4, b * raio * 0.17 - raio * 0.05, raio * 0.8, raio * 0.1));
            p.restore();
        }
    } else if (n == "losango") {
        p.fillRect(r, Cor(c, 0));
        const double mx = w * 0.07, my = h * 0.1;
        QPolygonF l({QPointF(r.center().x(), r.top() + my), QPointF(r.right() - mx, r.center().y()),
                     QPointF(r.center().x(), r.bottom() - my),
                     QPointF(r.left() + mx, r.center().y())});
        p.setBrush(Cor(c, 1));
        p.drawPolygon(l);
        const QPointF o = r.center();
        const double raio = h * 0.22;
        p.setBrush(Cor(c, 2));
        p.drawEllipse(o, raio, raio);
        // Faixa branca curva sobre o globo.
        QPainterPath faixa;
        faixa.addEllipse(QPointF(o.x() - raio * 0.3, o.y() + raio * 1.6), raio * 2.1, raio * 1.75);
        QPainterPath dentro;
        dentro.addEllipse(QPointF(o.x() - raio * 0.3, o.y() + raio * 1.6), raio * 2.1, raio * 1.55);
        QPainterPath globo;
        globo.addEllipse(o, raio, raio);
        p.setBrush(Qt::white);
        p.drawPath(faixa.subtracted(dentro).intersected(globo));
    } else if (n == "xadrez") {
        const double lado = h / 6;
        for (int i = 0; r.left() + i * lado < r.right(); ++i)
            for (int j = 0; r.top() + j * lado < r.bottom(); ++j)
                p.fillRect(QRectF(r.left() + i * lado, r.top() + j * lado, lado + 0.5, lado + 0.5),
                           (i + j) % 2 ? Cor(c, 1) : Cor(c, 0));
    } else if (n == "listras-canto") {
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
        if (Cor(c, 2).lightnessF() < 0.5) {
            p.setBrush(Qt::white);
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 5; ++j)
                    p.drawPath(Estrela(
                        QPointF(canto.left() + canto.width() * (i + 0.5 + (j % 2) * 0.5) / 6.5,
                                canto.top() + canto.height() * (j + 0.5) / 5),
                        h * 0.022, h * 0.009));
        }
    } else if (n == "serrilha") {
        p.fillRect(r, Cor(c, 1));
        const int dentes = 9;
        const double base = r.left() + w * 0.26, ponta = w * 0.09;
        QPolygonF s;
        s << r.topLeft() << QPointF(base, r.top());
        for (int i = 0; i < dentes; ++i) {
            s << QPointF(base + ponta, r.top() + h * (i + 0.5) / dentes);
            s << QPointF(base, r.top() + h * (i + 1) / dentes);
        }
        s << r.bottomLeft();
        p.setBrush(Cor(c, 0));
        p.drawPolygon(s);
    } else if (n == "raios") {
        p.fillRect(r, Cor(c, 0));
        const QPointF o = CentroSimbolo(r, c, 2, centralizar);
        const double raio = std::hypot(w, h);
        p.setBrush(Cor(c, 1));
        for (int i = 0; i < 24; i += 2) {
            QPolygonF t;
            t << o;
            for (int k = 0; k < 2; ++k) {
                const double a = (i + k) * 2 * kPi / 24;
                t << QPointF(o.x() + raio * std::cos(a), o.y() + raio * std::sin(a));
            }
            p.drawPolygon(t);
        }
    } else if (n == "dunas" || n == "mar") {
        const bool mar = n == "mar";
        const QColor base = Cor(c, 0);
        for (int camada = 0; camada < 2; ++camada) {
            const double topo = r.bottom() - h * (mar ? 0.2 : 0.3) + camada * h * 0.08;
            QPainterPath d;
            d.moveTo(r.left(), r.bottom());
            d.lineTo(r.left(), topo);
            const int ondas = mar ? 6 : 2;
            for (int i = 0; i < ondas; ++i) {
                const double x0 = r.left() + w * i / ondas, x1 = r.left() + w * (i + 1) / ondas;
                const double amp = h * (mar ? 0.03 : 0.09) * (camada ? -1 : 1);
                d.cubicTo(x0 + (x1 - x0) * 0.3, topo - amp, x0 + (x1 - x0) * 0.7, topo + amp, x1,
                          topo);
            }
            d.lineTo(r.right(), r.bottom());
            d.closeSubpath();
            p.setBrush(camada ? base.darker(118) : base);
            p.drawPath(d);
        }
    } else if (n == "gramado") {
        const double topo = r.bottom() - h * 0.26;
        const QColor verde = Cor(c, 0, QColor(0x2E, 0x8B, 0x3A));
        for (int i = 0; i < 8; ++i) {
            const double x0 = r.left() + w * i / 8;
            p.fillRect(QRectF(x0, topo, w / 8 + 0.5, r.bottom() - topo),
                       i % 2 ? verde : verde.lighter(112));
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), h * 0.012));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(r.left(), topo + h * 0.03), QPointF(r.right(), topo + h * 0.03));
        p.drawEllipse(QPointF(r.center().x(), topo + h * 0.15), w * 0.12, h * 0.06);
    } else if (n == "estrelas") {
        p.setBrush(Cor(c, 0));
        static const double pos[][3] = {{0.78, 0.22, 0.06},  {0.66, 0.48, 0.06},
                                        {0.9, 0.44, 0.06},   {0.78, 0.78, 0.065},
                                        {0.84, 0.58, 0.035}, {0.25, 0.72, 0.11}};
        for (const auto& q : pos)
            p.drawPath(Estrela(QPointF(r.left() + q[0] * w, r.top() + q[1] * h), q[2] * h,
                               q[2] * h * 0.45, q[2] > 0.1 ? 7 : 7));
    } else if (n == "estrela") {
        p.setBrush(Cor(c, 0));
        const QPointF o = CentroSimbolo(r, c, 1, centralizar);
        p.drawPath(Estrela(o, h * 0.17, h * 0.068));
    } else if (n == "pentagrama") {
        const QPointF o = CentroSimbolo(r, c, 1, centralizar);
        const double raio = h * 0.22;
        QPainterPath s;
        for (int i = 0; i <= 5; ++i) {
            const double a = (-90 + i * 144) * kPi / 180;
            const QPointF q(o.x() + raio * std::cos(a), o.y() + raio * std::sin(a));
            i ? s.lineTo(q) : s.moveTo(q);
        }
        p.setPen(QPen(Cor(c, 0), h * 0.035, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    } else if (n == "sol") {
        const bool canto = Txt(c, 1) == "canto";
        const QPointF o = canto ? QPointF(r.left() + w * 0.21, r.top() + h * 0.27)
                                : CentroSimbolo(r, c, 1, centralizar);
        const double raio = h * (canto ? 0.075 : 0.1);
        p.setBrush(Cor(c, 0));
        for (int i = 0; i < 16; ++i) {
            const double a = i * 2 * kPi / 16, d = 0.13;
            const double longe = raio * (i % 2 ? 1.9 : 2.3);
            QPolygonF t{QPointF(o.x() + raio * std::cos(a - d), o.y() + raio * std::sin(a - d)),
                        QPointF(o.x() + longe * std::cos(a), o.y() + longe * std::sin(a)),
                        QPointF(o.x() + raio * std::cos(a + d), o.y() + raio * std::sin(a + d))};
            p.drawPolygon(t);
        }
        p.drawEllipse(o, raio * 1.05, raio * 1.05);
        p.setBrush(Cor(c, 0).darker(115));
        p.drawEllipse(o, raio * 0.7, raio * 0.7);
    } else if (n == "crescente") {
        const QPointF o = CentroSimbolo(r, c, 1, centralizar);
        const double raio = h * 0.19;
        QPainterPath fora, dentro;
        fora.addEllipse(o, raio, raio);
        dentro.addEllipse(QPointF(o.x() + raio * 0.28, o.y()), raio * 0.8, raio * 0.8);
        p.setBrush(Cor(c, 0));
        p.drawPath(fora.subtracted(dentro));
        p.drawPath(Estrela(QPointF(o.x() + raio * 0.33, o.y()), raio * 0.5, raio * 0.2, 5, 180));
    } else if (n == "folha") {
        p.setBrush(Cor(c, 0));
        p.drawPath(Folha(CentroSimbolo(r, c, 1, centralizar), h * 0.26));
    } else if (n == "faixa-diagonal") {
        const double t = h * 0.13;
        QPolygonF f{QPointF(r.left(), r.bottom() - t), QPointF(r.right() - t, r.top()),
                    QPointF(r.right(), r.top()),       QPointF(r.right(), r.top() + t),
                    QPointF(r.left() + t, r.bottom()), QPointF(r.left(), r.bottom())};
        p.setBrush(Cor(c, 0));
        p.drawPolygon(f);
    }
    p.restore();
}

void PintarFundo(QPainter& p, const QRectF& r, const QList<Chamada>& camadas, bool centralizar) {
    for (const Chamada& c : camadas)
        PintarCamada(p, r, c, centralizar);
}

// ---- Emblemas (caixa local de 200 × 200) ---------------------------------------------

const QPen kContorno(QColor(20, 24, 30, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

QLinearGradient Volume(QColor c, double x0 = 0, double x1 = 200) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(128));
    return g;
}

// Texto centrado que encolhe até caber na largura.
void TextoCabido(QPainter& p, const QRectF& caixa, const QString& t, double pxMax, QColor cor,
                 QColor contorno = QColor()) {
    double px = pxMax;
    QFont f = Fonte(kFonteTitulo, px, true);
    while (px > 8 && QFontMetricsF(f).horizontalAdvance(t) > caixa.width()) {
        px -= 1;
        f = Fonte(kFonteTitulo, px, true);
    }
    QPainterPath caminho;
    const QFontMetricsF fm(f);
    const double x = caixa.center().x() - fm.horizontalAdvance(t) / 2;
    const double y = caixa.center().y() + (fm.ascent() - fm.descent()) / 2;
    caminho.addText(QPointF(x, y), f, t);
    if (contorno.isValid()) {
        p.setPen(QPen(contorno, px * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(caminho);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(caminho);
}

void Camisa(QPainter& p, const Chamada& c) {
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
    p.setClipPath(s);
    // Listras verticais ou xadrez sobre o tronco (Argentina, Croácia...).
    if (c.args.size() > 3 && c.args[3].cor.isValid()) {
        p.setBrush(Volume(c.args[3].cor));
        if (Txt(c, 4) == QLatin1String("xadrez")) {
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j)
                    if ((i + j) % 2) p.drawRect(QRectF(i * 20, j * 20, 20, 20));
        } else {
            for (double x = 58; x < 150; x += 32)
                p.drawRect(QRectF(x, 0, 16, 200));
        }
    }
    // Mangas e punhos na cor de detalhe.
    p.setBrush(detalhe);
    p.drawPolygon(QPolygonF({QPointF(6, 70), QPointF(30, 98), QPointF(38, 88), QPointF(14, 61)}));
    p.drawPolygon(
        QPolygonF({QPointF(194, 70), QPointF(170, 98), QPointF(162, 88), QPointF(186, 61)}));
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
    if (const QString numero = Txt(c, 2); !numero.isEmpty() && numero != QLatin1String("-"))
        TextoCabido(p, QRectF(62, 70, 76, 90), numero, 78, detalhe, corpo.darker(150));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void Bola(QPainter& p, const Chamada& c) {
    const QColor gomos = Cor(c, 0, QColor(25, 25, 25));
    const QPointF o(100, 100);
    const double raio = 88;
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
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        const QPointF fora(o.x() + 84 * std::cos(a + kPi / 5 * 0 + 0), o.y() + 84 * std::sin(a));
        p.drawLine(centro[i], QPointF(o.x() + 58 * std::cos(a), o.y() + 58 * std::sin(a)));
        p.setPen(Qt::NoPen);
        p.drawPolygon(pentagono(
            QPointF(o.x() + 92 * std::cos(a + kPi / 5), o.y() + 92 * std::sin(a + kPi / 5)), 30,
            -90 + i * 72 + 36 + 180));
        p.setPen(QPen(gomos, 4, Qt::SolidLine, Qt::RoundCap));
        const double b = a + kPi / 5;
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
    luz.setColorAt(0, QColor(255, 255, 255, 150));
    luz.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawEllipse(QPointF(70, 62), 40, 40);
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, raio, raio);
}

QLinearGradient Dourado(double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(0xFF, 0xEC, 0x9E));
    g.setColorAt(0.45, QColor(0xE8, 0xB8, 0x2E));
    g.setColorAt(1, QColor(0x9A, 0x6B, 0x0C));
    return g;
}

void Taca(QPainter& p) {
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
    p.drawEllipse(QPointF(100, 36), 36, 36);
    p.setPen(QPen(QColor(0x8A, 0x5E, 0x08, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 36), 16, 36);
    p.drawLine(QPointF(64, 36), QPointF(136, 36));
    p.drawArc(QRectF(68, 8, 64, 20), 200 * 16, 140 * 16);
    p.drawArc(QRectF(68, 44, 64, 20), 20 * 16, 140 * 16);
    p.setPen(kContorno);
    p.drawEllipse(QPointF(100, 36), 36, 36);
    p.drawPath(corpo);
    p.drawPath(base);
}

void Estadio(QPainter& p, const Chamada& c) {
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
    fachada.arcTo(QRectF(8, 112, 184, 62), 180, 180);
    fachada.lineTo(192, 104);
    fachada.closeSubpath();
    p.setBrush(Volume(cor, 8, 192));
    p.drawPath(fachada);
    p.save();
    p.setClipPath(fachada);
    // O estilo da fachada distingue os estádios, que têm o mesmo corpo.
    const QString estilo = Txt(c, 1);
    auto coluna = [](int i, int total) { return 100 + 92 * std::cos(kPi - i * kPi / total); };
    if (estilo == QLatin1String("conteineres")) {
        const QColor cores[] = {QColor(0xC0, 0x39, 0x2B), QColor(0x24, 0x71, 0xA3),
                                QColor(0xE6, 0x7E, 0x22), QColor(0xF1, 0xC4, 0x0F)};
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 6; ++j) {
                const double x0 = coluna(i, 14), x1 = coluna(i + 1, 14);
                p.fillRect(QRectF(x0 + 0.8, 100 + j * 12 + 0.8, x1 - x0 - 1.6, 10.4),
                           cores[(i * 3 + j * 5) % 4]);
            }
    } else if (estilo == QLatin1String("tenda")) {
        for (int i = 0; i < 16; i += 2)
            p.fillRect(QRectF(coluna(i, 16), 100, coluna(i + 1, 16) - coluna(i, 16), 80),
                       QColor(0xF4, 0xF4, 0xF4));
    } else if (estilo == QLatin1String("diamante")) {
        p.setPen(QPen(cor.lighter(150), 2));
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
        p.setPen(QPen(cor.darker(135), 2.5));
        for (int i = 1; i < 12; ++i)
            p.drawLine(QPointF(coluna(i, 12), 100), QPointF(coluna(i, 12), 180));
    }
    p.restore();
    // Anel das arquibancadas e o campo.
    p.setPen(Qt::NoPen);
    p.setBrush(cor.lighter(108));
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

void Cidade(QPainter& p, const Chamada& c) {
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
    perfil.arcTo(QRectF(152, 126, 36, 48), 180, -180);
    perfil.lineTo(188, 190);
    perfil.closeSubpath();
    perfil.addRect(QRectF(190, 100, 6, 90));
    perfil.setFillRule(Qt::WindingFill);
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, cor.lighter(140));
    g.setColorAt(1, cor);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(perfil.simplified());
    // Janelas acesas.
    p.setBrush(QColor(0xFF, 0xE2, 0x8A));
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

void Mascote(QPainter& p) {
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
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(84, 100, 34, 24), 200 * 16, 140 * 16);
    // Cordão (agal).
    p.setPen(QPen(QColor(0x12, 0x12, 0x12), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(46, 22, 108, 40), 10 * 16, 160 * 16);
    p.setPen(kContorno);
    p.drawPath(lenco);
}

void Luva(QPainter& p, const Chamada& c) {
    const QColor cor = Cor(c, 0, QColor(0x2E, 0xB8, 0x4F));
    QPainterPath luva;
    luva.addRoundedRect(QRectF(52, 76, 100, 92), 26, 26);
    const double dedos[][3] = {{56, 22, 70}, {80, 10, 80}, {104, 14, 76}, {128, 30, 62}};
    for (const auto& d : dedos)
        luva.addRoundedRect(QRectF(d[0], d[1], 22, d[2]), 11, 11);
    QPainterPath polegar;
    polegar.addRoundedRect(QRectF(-13, -40, 26, 72), 13, 13);
    QTransform t;
    t.translate(42, 118);
    t.rotate(-38);
    luva.addPath(t.map(polegar));
    luva.setFillRule(Qt::WindingFill);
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

void Chuteira(QPainter& p, const Chamada& c) {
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

void Apito(QPainter& p, const Chamada& c) {
    const QColor cor = Cor(c, 0, QColor(0xC9, 0xCF, 0xD6));
    QPainterPath s;
    s.addEllipse(QPointF(82, 118), 52, 52);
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

void EstrelaEmblema(QPainter& p, const Chamada& c) {
    const QColor cor = Cor(c, 0, QColor(0xF2, 0xC2, 0x3A));
    const QPainterPath s = Estrela(QPointF(100, 106), 94, 40);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, 200, 200);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, cor.darker(125));
    p.setBrush(g);
    p.drawPath(s);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(Estrela(QPointF(100, 106), 60, 26));
    p.setPen(kContorno);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void Placar(QPainter& p, const Chamada& c) {
    const QString texto = Txt(c, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x56, 0x60));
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

void PintarEmblema(QPainter& p, const Chamada& c, const std::map<int, Desenho>& todos);

void Bandeiras(QPainter& p, const Chamada& c, const std::map<int, Desenho>& todos) {
    for (int i = 0; i < c.args.size() && i < 4; ++i) {
        const auto it = todos.find(c.args[i].texto.toInt());
        if (it == todos.end()) continue;
        const QRectF r(4 + (i % 2) * 100, 30 + (i / 2) * 74, 92, 64);
        QPainterPath borda;
        borda.addRoundedRect(r, 7, 7);
        p.save();
        p.setClipPath(borda);
        PintarFundo(p, r, it->second.fundo, true);
        p.restore();
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(borda);
        p.setPen(QPen(QColor(20, 24, 30, 160), 1.5));
        p.drawRoundedRect(r.adjusted(-2.5, -2.5, 2.5, 2.5), 9, 9);
    }
}

void Bandeirinha(QPainter& p, const Chamada& c) {
    const QColor cor = Cor(c, 0, QColor(0xF5, 0xD0, 0x20));
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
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
    p.drawPath(b);
}

void PintarEmblema(QPainter& p, const Chamada& c, const std::map<int, Desenho>& todos) {
    p.save();
    const QString& n = c.nome;
    if (n == "camisa")
        Camisa(p, c);
    else if (n == "bola")
        Bola(p, c);
    else if (n == "taca")
        Taca(p);
    else if (n == "estadio")
        Estadio(p, c);
    else if (n == "cidade")
        Cidade(p, c);
    else if (n == "mascote")
        Mascote(p);
    else if (n == "luva")
        Luva(p, c);
    else if (n == "chuteira")
        Chuteira(p, c);
    else if (n == "apito")
        Apito(p, c);
    else if (n == "estrela")
        EstrelaEmblema(p, c);
    else if (n == "placar")
        Placar(p, c);
    else if (n == "bandeiras")
        Bandeiras(p, c, todos);
    else if (n == "bandeirinha")
        Bandeirinha(p, c);
    p.restore();
}

// Sombra suave: a silhueta do emblema escurecida, reduzida e ampliada de novo.
QImage Sombra(const QImage& camada) {
    QImage s = camada.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter q(&s);
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(s.rect(), QColor(0, 0, 0, 110));
    }
    const QImage pequena =
        s.scaled(s.width() / 6, s.height() / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pequena.scaled(s.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- Títulos -----------------------------------------------------------------------------

struct Linhas {
    QStringList linhas;
    double px = 0;
};

// Maior corpo em que o título cabe na caixa: uma linha, ou duas (quebra forçada por "/"
// ou no espaço que equilibra as linhas). Vazio quando não cabe nem no menor corpo.
Linhas AjustarTitulo(const QString& titulo, const QSizeF& caixa) {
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
    for (double px = 54; px >= 18; px -= 1) {
        const QFontMetricsF fm(Fonte(kFonteTitulo, px, true));
        Linhas melhor;
        double folga = -1;
        for (const QStringList& o : opcoes) {
            const double altura = fm.capHeight() * o.size() + px * 0.22 * (o.size() - 1);
            if (altura > caixa.height()) continue;
            double larg = 0;
            for (const QString& l : o)
                larg = std::max(larg, fm.horizontalAdvance(l));
            if (larg > caixa.width()) continue;
            // Entre as quebras que cabem, a que deixa as linhas mais parecidas.
            if (caixa.width() - larg > folga) {
                folga = caixa.width() - larg;
                melhor = {o, px};
            }
        }
        if (!melhor.linhas.isEmpty()) return melhor;
    }
    return {};
}

void Titulo(QPainter& p, const QRectF& caixa, const Linhas& t, QColor cor) {
    const QFont f = Fonte(kFonteTitulo, t.px, true);
    const QFontMetricsF fm(f);
    const double cap = fm.capHeight(), entre = t.px * 0.22;
    const double total = cap * t.linhas.size() + entre * (t.linhas.size() - 1);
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

QImage DesenharFigurinha(const Desenho& d, const std::map<int, Desenho>& todos) {
    QImage img(kLargura, kAltura, QImage::Format_ARGB32_Premultiplied);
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
    p.drawRoundedRect(cartao.adjusted(5, 5, -5, -5), 17, 17);

    // Janela da arte: fundo, emblema com sombra e o brilho da película.
    const QRectF arte(14, 14, kLargura - 28, 248);
    QPainterPath janela;
    janela.addRoundedRect(arte, 13, 13);
    const bool aDireita = d.tipo == QLatin1String("selecao") || d.tipo == QLatin1String("campeao");
    p.save();
    p.setClipPath(janela);
    PintarFundo(p, arte, d.fundo, false);
    QLinearGradient sombraBaixo(arte.topLeft(), arte.bottomLeft());
    sombraBaixo.setColorAt(0, QColor(255, 255, 255, 50));
    sombraBaixo.setColorAt(0.4, QColor(255, 255, 255, 0));
    sombraBaixo.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(arte, sombraBaixo);
    if (!d.emblema.isEmpty()) {
        QImage camada(arte.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        camada.fill(Qt::transparent);
        {
            QPainter q(&camada);
            q.setRenderHint(QPainter::Antialiasing);
            q.setRenderHint(QPainter::TextAntialiasing);
            const double lado = arte.height() * (aDireita ? 0.8 : 0.84);
            const double cx = aDireita ? arte.width() * 0.7 : arte.width() / 2;
            q.translate(cx - lado / 2, arte.height() * 0.52 - lado / 2);
            q.scale(lado / 200, lado / 200);
            for (const Chamada& c : d.emblema)
                PintarEmblema(q, c, todos);
        }
        p.drawImage(arte.topLeft() + QPointF(5, 8), Sombra(camada));
        p.drawImage(arte.topLeft(), camada);
    }
    QLinearGradient brilho(arte.topLeft(), arte.topRight() + QPointF(0, arte.height()));
    brilho.setColorAt(0.0, QColor(255, 255, 255, 0));
    brilho.setColorAt(0.3, QColor(255, 255, 255, 0));
    brilho.setColorAt(0.36, QColor(255, 255, 255, 45));
    brilho.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.fillRect(arte, brilho);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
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
        const double a = (-90 + i * 72) * kPi / 180;
        pent << QPointF(o.x() + 28 * std::cos(a), o.y() + 28 * std::sin(a));
    }
    p.drawPolygon(pent);
    p.setPen(QPen(fraco, 5, Qt::SolidLine, Qt::RoundCap));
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
