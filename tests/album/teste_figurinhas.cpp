// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/legenda.h"
#include "album/figurinhas.h"
#include "apoio/apoio.h"
#include "plataforma/aleatorio.h"
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstring>

namespace {

// The tests write a caption file, script the numbers the draw will get and call Sortear, then
// compare the picture, the label, TabLegendas in memory and the file on disk.
class Figurinhas : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        QImage img(2, 2, QImage::Format_RGB32);
        img.fill(Qt::green);
        QDir().mkpath(Programa(QStringLiteral("PastaImg")));
        // Stops at 138 because the draw goes from 0 to 138 and refuses 0, so picture 139 is never
        // asked for.
        for (int d = 1; d <= 138; ++d)
            ASSERT_TRUE(img.save(
                Programa(QStringLiteral("PastaImg/imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0')))));
        // No draw here gives 77 or "antes", so a test can tell an untouched picture and label from
        // changed ones.
        figura_.Tag = 77;
        rotulo_.SetCaption(QStringLiteral("antes"));
    }

    // Arquivo de legendas com n registros; `marcadas` dá quais figurinhas (de 1) vêm sorteadas.
    QByteArray CriarLegendas(int n, const std::function<bool(int)>& marcadas = {}) {
        QByteArray b;
        for (int d = 1; d <= n; ++d) {
            TLegenda r;
            // Zeroed first so that files can be compared byte by byte; the values in Livre1 and
            // Livre2 show whether a rewrite keeps the unused bytes.
            std::memset(&r, 0, sizeof r);
            r.Livre1[0] = char(d);
            r.Livre2[3] = char(0xEE);
            r.Legenda.DefinirTexto(QStringLiteral("Legenda nº %1").arg(d));
            r.Sorteada = (marcadas && marcadas(d)) ? 1 : 0;
            b.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        CriarNoPrograma(QStringLiteral("PastaImg/LegendasImg.Dat"), b);
        CarregaLegendas();
        return b;
    }
    QString ArqLegendas() const { return Programa(QStringLiteral("PastaImg/LegendasImg.Dat")); }
    // Counts the marks in memory, not on disk. The table starts at 0: figurinha d is at index d -
    // 1.
    int Marcadas() const {
        int n = 0;
        for (int i = 0; i < kFigurinhas; ++i)
            n += TabLegendas[i].Sorteada == 1;
        return n;
    }
    void Sortear(bool semRepetir) { SortearFigurinha(semRepetir, &figura_, &rotulo_); }
    // Figurinha mostrada: número, figura e legenda têm de concordar.
    void ConfereMostrada(int d) {
        EXPECT_EQ(figura_.Tag, d);
        EXPECT_TRUE(figura_.Origem().endsWith(
            QStringLiteral("imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0'))))
            << figura_.Origem().toStdString();
        EXPECT_EQ(rotulo_.Caption(), QStringLiteral("Legenda nº %1").arg(d));
    }

    plataforma::TImage figura_{nullptr};
    plataforma::TLabel rotulo_{nullptr};
};

// The file has more records than the table takes: of the 150, the first 139 come back, 139 * 160 =
// 22240 bytes.
TEST_F(Figurinhas, SemMarcasSorteiaUmaERegravaTodosOsRegistros) {
    const QByteArray antes = CriarLegendas(150);
    plataforma::teste::RoteirizarSorteios({0, 5}); // 0 nunca vale: sorteia de novo
    Sortear(true);
    ConfereMostrada(5);
    EXPECT_EQ(Marcadas(), 1);
    EXPECT_EQ(TabLegendas[4].Sorteada, 1);
    const QByteArray depois = apoio::LerArquivo(ArqLegendas());
    ASSERT_EQ(depois.size(), kFigurinhas * 160);
    QByteArray esperado = antes.left(kFigurinhas * 160);
    // Sorteada is byte 155 of each 160-byte record, so the mark of figurinha 5 is at 4 * 160 + 155
    // = 795.
    esperado[4 * 160 + 155] = 1;
    EXPECT_EQ(depois, esperado); // bytes sem uso voltam como vieram
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// The free ones are counted before drawing: 139 - 119 = 20 clears the marks, leaving only the 3
// just drawn; 139 - 118 = 21 keeps them, so 5 is refused as marked, 0 as invalid, and 119 becomes
// the 119th mark.
TEST_F(Figurinhas, CicloNovoComVinteOuMenosLivres) {
    struct Caso {
        int marcadas; // figurinhas 1..marcadas vêm sorteadas
        std::vector<int> roteiro;
        int esperada;
        int marcasDepois;
    };
    const Caso casos[] = {
        // 119 marcadas (20 livres): tudo desmarca e a 3, já sorteada antes, pode sair.
        {119, {3}, 3, 1},
        // 118 marcadas (21 livres): nada desmarca; 5 e 0 são sorteados de novo.
        {118, {5, 0, 119}, 119, 119},
    };
    for (const Caso& c : casos) {
        CriarLegendas(kFigurinhas, [&](int d) { return d <= c.marcadas; });
        plataforma::teste::RoteirizarSorteios(c.roteiro);
        Sortear(true);
        ConfereMostrada(c.esperada);
        EXPECT_EQ(Marcadas(), c.marcasDepois) << c.marcadas;
        EXPECT_EQ(TabLegendas[c.esperada - 1].Sorteada, 1);
    }
}

TEST_F(Figurinhas, ComRepeticaoPodeSairUmaJaSorteada) {
    CriarLegendas(kFigurinhas, [](int d) { return d == 5; });
    plataforma::teste::RoteirizarSorteios({5});
    Sortear(false);
    ConfereMostrada(5);
    EXPECT_EQ(Marcadas(), 1);
}

// A range one shorter would turn 139 into 1 and accept it, and the picture would be 1 instead of
// 138.
TEST_F(Figurinhas, SorteioUniformeEntre0E138) {
    // 139 reduz a 0 (sorteia de novo) e 277 a 138: só vale se o sorteio é de 0 a 138.
    CriarLegendas(kFigurinhas);
    plataforma::teste::RoteirizarSorteios({139, 277});
    Sortear(true);
    ConfereMostrada(138);
}

// Number 50 has no caption in a file of 10, so the label is empty and ConfereMostrada does not
// apply. The rewrite still puts out 139 records, with zeros where the file had none, as at index
// 100.
TEST_F(Figurinhas, ArquivoCurtoGravaPosicoesZeradas) {
    CriarLegendas(10);
    plataforma::teste::RoteirizarSorteios({50});
    Sortear(true);
    EXPECT_EQ(figura_.Tag, 50);
    EXPECT_EQ(rotulo_.Caption(), QString());
    const QByteArray depois = apoio::LerArquivo(ArqLegendas());
    ASSERT_EQ(depois.size(), kFigurinhas * 160);
    EXPECT_EQ(depois.mid(100 * 160, 160), QByteArray(160, '\0'));
}

// The draw marks the table, writes the file and only then changes picture and label. A failed
// write throws at the second step, so the mark on 9 stays in memory while the rest keeps what it
// had.
TEST_F(Figurinhas, FalhaAoGravarAvisaEParaAntesDaFigura) {
    const QByteArray antes = CriarLegendas(kFigurinhas);
    QFile::setPermissions(ArqLegendas(), QFile::ReadOwner | QFile::ReadUser);
    plataforma::teste::RoteirizarSorteios({9});
    EXPECT_THROW(Sortear(true), plataforma::ErroES);
    // Uma caixa só, que diz a causa; o erro que para o sorteio não mostra outra.
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].startsWith(QStringLiteral("Sem permissão para gravar\r") +
                                                 QDir::toNativeSeparators(NomeArqLegenda)))
        << dialogos_->Erros()[0].toStdString();
    EXPECT_EQ(figura_.Tag, 77);
    EXPECT_TRUE(figura_.Vazia());
    EXPECT_EQ(rotulo_.Caption(), QStringLiteral("antes"));
    EXPECT_EQ(TabLegendas[8].Sorteada, 1); // a marca fica na memória
    EXPECT_EQ(apoio::LerArquivo(ArqLegendas()), antes);
    QFile::setPermissions(ArqLegendas(), QFile::ReadOwner | QFile::WriteOwner);
}

// The file is written before the picture is opened, so a missing picture still uses up the
// figurinha: the mark of 9 is on disk at 8 * 160 + 155 = 1435.
TEST_F(Figurinhas, FiguraQueNaoAbreNaoMudaNumeroNemLegenda) {
    CriarLegendas(kFigurinhas);
    QFile::remove(Programa(QStringLiteral("PastaImg/imagem00009.bmp")));
    plataforma::teste::RoteirizarSorteios({9});
    EXPECT_THROW(Sortear(true), plataforma::ErroArquivo);
    EXPECT_EQ(figura_.Tag, 77);
    EXPECT_EQ(rotulo_.Caption(), QStringLiteral("antes"));
    EXPECT_EQ(apoio::LerArquivo(ArqLegendas())[8 * 160 + 155], 1); // já gravada
}

// `tamanho` counts the digits on both sides of the separator, which comes on top: 6 with 2
// decimals leaves 4 whole digits, so 3.5 gives 0003,50. 'E' fills on the left, 'D' on the right.
// In ",5" the comma stays in the whole part, 3 - 1 = 2 wide, and the missing decimal becomes 0.
TEST(FormatarNumero, Larguras) {
    struct Caso {
        const char* valor;
        int tamanho, decimais;
        char lado, preenche, separador;
        const char* esperado;
    };
    const Caso casos[] = {
        {"7", 5, 0, 'E', '0', ' ', "00007"},
        {"1200", 5, 0, 'E', '0', ' ', "01200"},
        {"3", 2, 0, 'E', '0', ' ', "03"},
        {"12", 2, 0, 'E', '0', ' ', "12"},
        {"123456", 5, 0, 'E', '0', ' ', "12345"}, // longo demais: corta
        {"000123", 5, 0, 'e', '0', ' ', "00123"}, // tira os zeros e completa de novo
        {"7", 3, 0, 'D', '*', ' ', "7**"},
        {"7", 3, 0, 'X', '0', ' ', "7"},         // outro lado: não completa
        {"3.5", 6, 2, 'E', '0', ',', "0003,50"}, // ponto vira vírgula
        {"12,345", 4, 2, 'E', '0', ',', "12,34"},
        {",5", 3, 1, 'E', '0', ',', ",5,0"}, // vírgula na posição 1 não separa
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatarNumero(QString::fromLatin1(c.valor), c.tamanho, c.decimais,
                                 QChar::fromLatin1(c.lado), QChar::fromLatin1(c.preenche),
                                 QChar::fromLatin1(c.separador)),
                  QString::fromLatin1(c.esperado))
            << c.valor << " " << c.tamanho;
}

// The search ignores case and goes on after the inserted text; otherwise "a" to "aa" would never
// end. An empty search text changes nothing.
TEST(TrocarTexto, Casos) {
    struct Caso {
        QString texto, de, para, esperado;
    };
    const Caso casos[] = {
        {"Abc e ABC", "abc", "x", "x e x"},
        {"aAa", "a", "A", "AAA"},     // diferem na comparação exata: troca
        {"aaa", "a", "aa", "aaaaaa"}, // o que entrou não é trocado de novo
        {"abc", "b", "b", "abc"},
        {"abc", "", "x", "abc"},
    };
    // Works on a copy because TrocarTexto changes its first argument in place and the table is
    // const.
    for (Caso c : casos) {
        TrocarTexto(c.texto, c.de, c.para);
        EXPECT_EQ(c.texto, c.esperado) << c.de.toStdString();
    }
}

} // namespace
