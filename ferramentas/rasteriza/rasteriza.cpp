// rasteriza: desenha um SVG num BMP, JPEG ou PNG do tamanho pedido. Usado na compilação
// para gerar as figuras que vão ao lado do programa; a saída é sempre a mesma para a
// mesma entrada.
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
int Uso() {
    std::fputs("uso: rasteriza [--fontes PASTA] ENTRADA.svg SAIDA.(bmp|jpg|png) LARGURA ALTURA "
               "[QUALIDADE_JPEG]\n",
               stderr);
    return 2;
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
    if (args.size() < 4) return Uso();
    bool ok1 = false, ok2 = false;
    const int largura = args[2].toInt(&ok1), altura = args[3].toInt(&ok2);
    if (!ok1 || !ok2 || largura <= 0 || altura <= 0 || largura > 8192 || altura > 8192) return Uso();
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "rasteriza: SVG inválido: %s\n", qPrintable(args[0]));
        return 1;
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
