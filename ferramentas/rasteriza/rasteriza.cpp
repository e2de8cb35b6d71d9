// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// rasteriza: desenha um SVG num BMP, JPEG ou PNG do tamanho pedido. Usado na compilação
// para gerar as figuras que vão ao lado do programa; a saída é sempre a mesma para a
// mesma entrada.
//
// Com --arte PASTA, cada <image href="arte:NOME.svg" x y width height/> da entrada é trocado
// pelo desenho de PASTA/NOME.svg esticado nesse retângulo (como as janelas esticam as figuras).
// Assim as páginas de ajuda mostram os mesmos botões das janelas, tirados do mesmo arquivo.
//
// Com --texto ARQUIVO.txt, grava também o <desc> da entrada (o texto da figura, para o leitor
// de tela) em UTF-8; falha se a entrada não tem <desc>, para a página não sair muda.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {
int Uso() {
    std::fputs("uso: rasteriza [--fontes PASTA] [--arte PASTA] [--texto SAIDA.txt] ENTRADA.svg "
               "SAIDA.(bmp|jpg|png) LARGURA ALTURA [QUALIDADE_JPEG]\n"
               "     rasteriza [--fontes PASTA] --escala N ENTRADA.svg SAIDA.png\n",
               stderr);
    return 2;
}

QString Atributo(const QString& marca, const QString& nome) {
    const QRegularExpression re(QStringLiteral("(?:^|\\s)") + QRegularExpression::escape(nome) +
                                QStringLiteral("\\s*=\\s*\"([^\"]*)\""));
    const auto m = re.match(marca);
    return m.hasMatch() ? m.captured(1) : QString();
}

// O desenho de um arquivo da arte como grupo esticado em (x, y, largura, altura). Os ids
// ganham um prefixo próprio, para dois desenhos na mesma página não trocarem gradientes.
bool Embutido(const QDir& arte, const QString& nome, const QString& prefixo, double x, double y,
              double l, double a, QString* saida, QString* erro) {
    QFile f(arte.filePath(nome));
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("não abriu ") + f.fileName();
        return false;
    }
    QString texto = QString::fromUtf8(f.readAll());
    const auto abre = QRegularExpression(QStringLiteral("<svg\\b[^>]*>")).match(texto);
    const qsizetype fecha = texto.lastIndexOf(QStringLiteral("</svg>"));
    if (!abre.hasMatch() || fecha < abre.capturedEnd()) {
        *erro = QStringLiteral("sem <svg> em ") + f.fileName();
        return false;
    }
    const QString marca = abre.captured(0);
    QList<double> caixa;
    for (const QString& v : Atributo(marca, QStringLiteral("viewBox"))
                                .split(QRegularExpression(QStringLiteral("[\\s,]+")),
                                       Qt::SkipEmptyParts))
        caixa << v.toDouble();
    if (caixa.size() != 4)
        caixa = {0, 0, Atributo(marca, QStringLiteral("width")).toDouble(),
                 Atributo(marca, QStringLiteral("height")).toDouble()};
    if (caixa[2] <= 0 || caixa[3] <= 0) {
        *erro = QStringLiteral("sem tamanho em ") + f.fileName();
        return false;
    }
    QString corpo = texto.mid(abre.capturedEnd(), fecha - abre.capturedEnd());
    corpo.replace(QRegularExpression(QStringLiteral("\\bid=\"([^\"]+)\"")),
                  QStringLiteral("id=\"") + prefixo + QStringLiteral("\\1\""));
    corpo.replace(QRegularExpression(QStringLiteral("url\\(#([^)]+)\\)")),
                  QStringLiteral("url(#") + prefixo + QStringLiteral("\\1)"));
    corpo.replace(QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")),
                  QStringLiteral("href=\"#") + prefixo + QStringLiteral("\\1\""));
    *saida = QStringLiteral("<g transform=\"translate(%1 %2) scale(%3 %4) translate(%5 %6)\">")
                 .arg(x)
                 .arg(y)
                 .arg(l / caixa[2])
                 .arg(a / caixa[3])
                 .arg(-caixa[0])
                 .arg(-caixa[1]) +
             corpo + QStringLiteral("</g>");
    return true;
}

// Troca as referências "arte:" da página pelos desenhos; falha se alguma não se resolve,
// para a compilação não sair com um botão faltando.
bool EmbutirArte(QString* svg, const QDir& arte, QString* erro) {
    const QRegularExpression imagem(QStringLiteral("<image\\b[^>]*\"arte:([^\"]+)\"[^>]*/>"));
    QString saida;
    qsizetype de = 0;
    int n = 0;
    for (auto it = imagem.globalMatch(*svg); it.hasNext();) {
        const auto m = it.next();
        const QString marca = m.captured(0);
        QString grupo;
        if (!Embutido(arte, m.captured(1), QStringLiteral("arte%1_").arg(++n),
                      Atributo(marca, QStringLiteral("x")).toDouble(),
                      Atributo(marca, QStringLiteral("y")).toDouble(),
                      Atributo(marca, QStringLiteral("width")).toDouble(),
                      Atributo(marca, QStringLiteral("height")).toDouble(), &grupo, erro))
            return false;
        saida += svg->mid(de, m.capturedStart() - de) + grupo;
        de = m.capturedEnd();
    }
    *svg = saida + svg->mid(de);
    return true;
}
// O <desc> do SVG, sem as marcas de escape do XML e com os espaços juntados.
QString Descricao(const QString& svg) {
    const auto m = QRegularExpression(QStringLiteral("<desc>(.*?)</desc>"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(svg);
    if (!m.hasMatch()) return {};
    QString t = m.captured(1).simplified();
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("--fontes")) {
        const QDir pasta(args[1]);
        for (const QString& f : pasta.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(pasta.filePath(f));
        args = args.mid(2);
    }
    QString pastaArte;
    if (args.size() >= 2 && args[0] == QLatin1String("--arte")) {
        pastaArte = args[1];
        args = args.mid(2);
    }
    QString saidaTexto;
    if (args.size() >= 2 && args[0] == QLatin1String("--texto")) {
        saidaTexto = args[1];
        args = args.mid(2);
    }
    // --escala N: o tamanho é N vezes o do próprio desenho, e a figura diz N no texto "escala"
    // (o jogo do Windows, sem SVG, acha por ele o tamanho de projeto).
    int escala = 0;
    if (args.size() >= 2 && args[0] == QLatin1String("--escala")) {
        escala = args[1].toInt();
        if (escala < 1 || escala > 16) return Uso();
        args = args.mid(2);
    }
    if (args.size() < (escala ? 2 : 4)) return Uso();
    bool ok1 = true, ok2 = true;
    int largura = escala ? 1 : args[2].toInt(&ok1), altura = escala ? 1 : args[3].toInt(&ok2);
    if (!ok1 || !ok2 || largura <= 0 || altura <= 0 || largura > 8192 || altura > 8192) return Uso();
    QFile entrada(args[0]);
    if (!entrada.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rasteriza: não abriu %s\n", qPrintable(args[0]));
        return 1;
    }
    QString texto = QString::fromUtf8(entrada.readAll());
    if (!saidaTexto.isEmpty()) {
        const QString desc = Descricao(texto);
        if (desc.isEmpty()) {
            std::fprintf(stderr, "rasteriza: sem <desc> em %s\n", qPrintable(args[0]));
            return 1;
        }
        QDir().mkpath(QFileInfo(saidaTexto).absolutePath());
        QSaveFile f(saidaTexto);
        if (!f.open(QIODevice::WriteOnly) || f.write(desc.toUtf8() + '\n') < 0 || !f.commit()) {
            std::fprintf(stderr, "rasteriza: não gravou %s\n", qPrintable(saidaTexto));
            return 1;
        }
    }
    QString erro;
    if (!pastaArte.isEmpty() && !EmbutirArte(&texto, QDir(pastaArte), &erro)) {
        std::fprintf(stderr, "rasteriza: %s: %s\n", qPrintable(args[0]), qPrintable(erro));
        return 1;
    }
    QSvgRenderer svg(texto.toUtf8());
    if (!svg.isValid()) {
        std::fprintf(stderr, "rasteriza: SVG inválido: %s\n", qPrintable(args[0]));
        return 1;
    }
    if (escala) {
        largura = svg.defaultSize().width() * escala;
        altura = svg.defaultSize().height() * escala;
        if (largura <= 0 || altura <= 0 || largura > 8192 || altura > 8192) return Uso();
    }
    // PNG guarda a transparência (ícones); BMP e JPEG saem sobre fundo branco.
    const bool transparente = QFileInfo(args[1]).suffix().toLower() == QLatin1String("png");
    QImage img(largura, altura,
               transparente ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(transparente ? Qt::transparent : Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, largura, altura));
    }
    if (escala) img.setText(QStringLiteral("escala"), QString::number(escala));
    const QString sufixo = QFileInfo(args[1]).suffix().toLower();
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    QImageWriter escritor(args[1], sufixo == QLatin1String("jpg") ? "jpeg" : sufixo.toLatin1());
    if (sufixo == QLatin1String("jpg")) escritor.setQuality(args.size() > 4 ? args[4].toInt() : 90);
    if (sufixo == QLatin1String("bmp")) img = img.convertToFormat(QImage::Format_RGB888);
    if (!escritor.write(img)) {
        std::fprintf(stderr, "rasteriza: não gravou %s: %s\n", qPrintable(args[1]),
                     qPrintable(escritor.errorString()));
        return 1;
    }
    return 0;
}
