// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O leitor direto de BMP dá os mesmos pixels que o leitor do Qt, e recusa (para o Qt tentar)
// tudo o que não é um BMP simples e inteiro.
#include "plataforma/imagens.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using plataforma::LerBmpSimples;
using plataforma::LerImagem;

namespace {

// Figura com um pixel diferente em cada posição, para pegar linha ou canal trocado.
QImage Padrao(int largura, int altura) {
    QImage img(largura, altura, QImage::Format_RGB32);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            img.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x + y) * 11 % 256));
    return img;
}

// BMP escrito à mão: 24 ou 32 bits, de baixo para cima ou de cima para baixo.
QByteArray Bmp(const QImage& img, int bits, bool deCima) {
    const int porPixel = bits / 8;
    const int linha = (img.width() * porPixel + 3) & ~3;
    QByteArray b(54 + linha * img.height(), '\0');
    auto pos32 = [&](int at, quint32 v) { std::memcpy(b.data() + at, &v, 4); };
    b[0] = 'B';
    b[1] = 'M';
    pos32(2, quint32(b.size()));
    pos32(10, 54);
    pos32(14, 40);
    pos32(18, quint32(img.width()));
    pos32(22, quint32(deCima ? -img.height() : img.height()));
    b[26] = 1;
    b[28] = char(bits);
    for (int y = 0; y < img.height(); ++y) {
        char* d = b.data() + 54 + linha * (deCima ? y : img.height() - 1 - y);
        for (int x = 0; x < img.width(); ++x, d += porPixel) {
            const QRgb c = img.pixel(x, y);
            d[0] = char(qBlue(c));
            d[1] = char(qGreen(c));
            d[2] = char(qRed(c));
        }
    }
    return b;
}

QImage PeloQt(const QByteArray& b) {
    QBuffer buf;
    buf.setData(b);
    QImageReader r(&buf, "bmp");
    return r.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Imagens, BmpSimplesIgualAoLeitorDoQt) {
    struct Caso {
        int largura, altura, bits;
        bool deCima;
    };
    // Larguras que pedem 0, 1, 2 e 3 bytes de enchimento por linha em 24 bits.
    for (const Caso c : {Caso{4, 3, 24, false}, Caso{5, 2, 24, false}, Caso{6, 7, 24, false},
                         Caso{7, 1, 24, true}, Caso{1, 1, 24, false}, Caso{9, 4, 32, false},
                         Caso{3, 5, 32, true}}) {
        SCOPED_TRACE(testing::Message() << c.largura << "x" << c.altura << " " << c.bits);
        const QImage esperado = Padrao(c.largura, c.altura);
        const QByteArray b = Bmp(esperado, c.bits, c.deCima);
        const QImage lida = LerBmpSimples(b);
        ASSERT_FALSE(lida.isNull());
        EXPECT_EQ(lida, esperado);
        EXPECT_EQ(lida, PeloQt(b));
    }
    // O BMP que o próprio Qt grava.
    QByteArray doQt;
    QBuffer buf(&doQt);
    ASSERT_TRUE(Padrao(13, 6).save(&buf, "BMP"));
    EXPECT_EQ(LerBmpSimples(doQt), PeloQt(doQt));
}

TEST(Imagens, BmpForaDoMoldeOuTortoFicaParaOQt) {
    const QByteArray bom = Bmp(Padrao(5, 4), 24, false);
    auto com = [&](int at, QByteArray bytes) {
        QByteArray b = bom;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    const QByteArray casos[] = {
        QByteArray(),
        bom.left(53),                                 // cabeçalho incompleto
        bom.left(bom.size() - 1),                     // falta um byte da última linha
        com(0, "XM"),                                 // não é BMP
        com(30, QByteArray("\x01\0\0\0", 4)),         // comprimido (RLE)
        com(28, QByteArray("\x08\0", 2)),             // paleta de 8 bits
        com(26, QByteArray("\x02\0", 2)),             // dois planos
        com(18, QByteArray("\0\0\0\0", 4)),           // largura zero
        com(18, QByteArray("\xff\xff\xff\xff", 4)),   // largura negativa
        com(22, QByteArray("\0\0\0\0", 4)),           // altura zero
        com(18, QByteArray("\0\0\x01\0", 4)),         // largura de 65536
        com(22, QByteArray("\0\0\0\x80", 4)),         // altura mínima de 32 bits
        com(10, QByteArray("\xff\xff\xff\x7f", 4)),   // dados além do fim
        com(10, QByteArray("\x10\0\0\0", 4)),         // dados dentro do cabeçalho
        com(14, QByteArray("\x0c\0\0\0", 4)),         // cabeçalho antigo, de 12 bytes
    };
    for (const QByteArray& b : casos) EXPECT_TRUE(LerBmpSimples(b).isNull()) << b.toHex().left(80).constData();
}

TEST(Imagens, LerImagemPeloNomeSemCairComArquivoRuim) {
    QTemporaryDir pasta;
    const QString bmp = pasta.filePath(QStringLiteral("figura.BMP"));
    {
        QFile f(bmp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bmp(Padrao(4, 4), 24, false));
    }
    EXPECT_EQ(LerImagem(bmp), Padrao(4, 4));
    // Um PNG com nome de BMP ainda abre (pelo Qt, que olha o conteúdo).
    const QString disfarcado = pasta.filePath(QStringLiteral("png.bmp"));
    ASSERT_TRUE(Padrao(3, 2).save(disfarcado, "PNG"));
    EXPECT_EQ(LerImagem(disfarcado).convertToFormat(QImage::Format_RGB32), Padrao(3, 2));
    // Ausente, vazio e lixo: imagem nula, sem exceção.
    const QString vazio = pasta.filePath(QStringLiteral("vazio.bmp"));
    QFile(vazio).open(QIODevice::WriteOnly);
    const QString lixo = pasta.filePath(QStringLiteral("lixo.bmp"));
    {
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("BM") + QByteArray(100, '\xff'));
    }
    for (const QString& c : {pasta.filePath(QStringLiteral("nao-ha.bmp")), vazio, lixo,
                             pasta.path()})
        EXPECT_TRUE(LerImagem(c).isNull()) << qPrintable(c);
}

// A leitura adiantada dá a mesma figura que a direta, vale uma vez só (a seguinte lê o arquivo
// como está) e, para um arquivo que não abre, dá a imagem nula de sempre.
TEST(Imagens, LeituraAdiantadaValeUmaVezEDaOMesmoQueADireta) {
    QTemporaryDir pasta;
    const QString bmp = pasta.filePath(QStringLiteral("logo.bmp"));
    auto gravar = [&](const QImage& img) {
        QFile f(bmp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Bmp(img, 24, false));
    };
    gravar(Padrao(7, 5));
    plataforma::AdiantarImagem(bmp);
    plataforma::AdiantarImagem(bmp); // pedir de novo não lê duas vezes nem perde a primeira
    EXPECT_EQ(LerImagem(bmp), Padrao(7, 5));
    gravar(Padrao(3, 3));
    EXPECT_EQ(LerImagem(bmp), Padrao(3, 3));

    const QString ausente = pasta.filePath(QStringLiteral("nao-ha.bmp"));
    plataforma::AdiantarImagem(ausente);
    EXPECT_TRUE(LerImagem(ausente).isNull());
}
