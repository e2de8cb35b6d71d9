// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// desenhafigurinhas: desenha os cartões das figurinhas (PastaImg/imagem00001.bmp ...) e a
// figura do espaço vazio (imagem0.jpg) a partir das legendas e do arquivo de desenho.
// A saída é a mesma, byte a byte, para as mesmas fontes.
#include "album/nomefigura.h"
#include "ferramentas/figurinhas/desenho.h"
#include "ferramentas/figurinhas/leitura.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

int Uso() {
    std::fputs("uso: desenhafigurinhas --fontes PASTA --legendas legendas.txt "
               "--desenho figurinhas.txt --saida PASTA\n",
               stderr);
    return 2;
}

// Carrega só as fontes da pasta dada e confere as duas famílias que os cartões usam: com as
// fontes do sistema a saída mudaria de máquina para máquina.
void CarregarFontes(const QString& pasta) {
    const QDir dir(pasta);
    QSet<QString> familias;
    for (const QString& f : dir.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(f));
        if (id >= 0)
            for (const QString& fam : QFontDatabase::applicationFontFamilies(id))
                familias.insert(fam);
    }
    for (const QString& precisa : {figurinhas::kFonteTitulo, figurinhas::kFonteTexto})
        if (!familias.contains(precisa))
            throw figurinhas::ErroDados(QStringLiteral("fonte \"%1\" não encontrada em %2")
                                            .arg(precisa, pasta)
                                            .toStdString());
}

void Gravar(const QImage& img, const QString& caminho, const char* formato) {
    QSaveFile arq(caminho);
    if (!arq.open(QIODevice::WriteOnly))
        throw figurinhas::ErroDados(
            QStringLiteral("não criou %1: %2").arg(caminho, arq.errorString()).toStdString());
    QImageWriter w(&arq, formato);
    if (qstrcmp(formato, "jpeg") == 0) w.setQuality(90);
    if (!w.write(img) || !arq.commit())
        throw figurinhas::ErroDados(
            QStringLiteral("não gravou %1: %2").arg(caminho, w.errorString()).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString fontes, legendas, desenho, saida;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& op = args[i];
        if (op == "--fontes")
            fontes = args[i + 1];
        else if (op == "--legendas")
            legendas = args[i + 1];
        else if (op == "--desenho")
            desenho = args[i + 1];
        else if (op == "--saida")
            saida = args[i + 1];
        else
            return Uso();
    }
    if (args.size() % 2 || fontes.isEmpty() || legendas.isEmpty() || desenho.isEmpty() ||
        saida.isEmpty())
        return Uso();
    try {
        // Lê e confere tudo antes de gravar qualquer figura.
        const QList<QString> textos = figurinhas::LerLegendas(legendas);
        const auto desenhos = figurinhas::LerDesenhos(desenho);
        (void)textos;
        CarregarFontes(fontes);
        if (!QDir().mkpath(saida))
            throw figurinhas::ErroDados(
                QStringLiteral("não criou a pasta %1").arg(saida).toStdString());
        const QDir dir(saida);
        for (const auto& [n, d] : desenhos)
            Gravar(figurinhas::DesenharFigurinha(d, desenhos), dir.filePath(NomeFigura(n)), "bmp");
        Gravar(figurinhas::DesenharVazia(), dir.filePath(NomeFigura(0)), "jpeg");
    } catch (const figurinhas::ErroDados& e) {
        std::fprintf(stderr, "desenhafigurinhas: %s\n", e.what());
        return 1;
    }
    return 0;
}
