// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A ferramenta que desenha as figurinhas, rodada como o build a roda: fontes de exemplo
// geradas aqui (139 legendas e desenhos que passam por todos os fundos e emblemas).
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the sticker-drawing tool as a separate process and judges it by its exit code, its error
// output and the files it leaves behind. The fixture builds 139 valid captions and drawing lines
// in memory before each test. A test may then alter those lists, and the run helper writes them to
// disk and starts the tool on them. The tests cover a full drawing repeated byte for byte, a table
// of single defects with the message each must produce, and a font folder with nothing in it.
const QStringList kFundos = {"faixas-h(2:#FFDD00, 1:#034EA2, 1:#ED1C24)",
                             "faixas-v(#00853F, #FDEF42, #E31B23) estrela(#00853F, 0.3)",
                             "losango(#009C3B, #FFDF00, #002776)",
                             "taeguk(#FFFFFF, #CD2E3A, #0047A0, 0.3)",
                             "listras-canto(#B22234, #FFFFFF, #3C3B6E)",
                             "listras-canto(#FFFFFF, #0038A8, #FFFFFF, 9) sol(#FCD116, canto)",
                             "serrilha(#FFFFFF, #8A1538)",
                             "xadrez(#FF0000, #FFFFFF)",
                             "cruz(#FFFFFF, #CE1124)",
                             "cruz-nordica(#C8102E, #FFFFFF)",
                             "cruz-grega(#DA291C, #FFFFFF, 0.3)",
                             "disco(#E70013, #FFFFFF, 0.3) crescente(#E70013, 0.3)",
                             "liso(#012169) estrelas(#FFFFFF) pentagrama(#006233) folha(#D80621)",
                             "gradiente(#3A7BD5, #A8D8F0) dunas(#E8C48A)",
                             "gradiente(#0B1D3A, #1E5F8C) mar(#123C69)",
                             "radial(#B0284F, #5A0E26) faixa-diagonal(#FFFFFF)",
                             "raios(#8A1538, #A12A50) gramado(#2E8B3A)",
                             "sol(#F6B40E)"};
// With 16 emblems against 18 backgrounds, indexing both by n repeats a pair only after 144
// figures, so the 139 drawings all differ in that combination. Adding or removing an entry changes
// this cycle.
const QStringList kEmblemas = {"camisa(#FFFFFF, #1C2A4A, 10, #74ACDF)",
                               "camisa(#FFFFFF, #171796, -, #E2231A, xadrez)",
                               "camisa(#FFDC02, #00A859)",
                               "bola(#1E88E5)",
                               "taca()",
                               "estadio(#FFFFFF)",
                               "cidade(#1C2A4A)",
                               "mascote()",
                               "luva(#C1272D)",
                               "chuteira(#FFD21F)",
                               "apito(#D0D6DD)",
                               "estrela(#CD7F32)",
                               "placar(7 x 1)",
                               "bandeiras(1, 2, 3, 4)",
                               "bandeirinha(#F5D020)",
                               "-"};
const QStringList kTipos = {"selecao", "estadio", "cidade", "taca",    "bola",  "mascote",
                            "copa",    "campeao", "grupo",  "momento", "lenda", "extra"};

// The initial -1 matches neither 0 nor 1, the exit codes the tests expect, so a run that did not
// end normally cannot pass for a success or for a reported error.
struct Resultado {
    int codigo = -1;
    QString erros;
};

class Ferramenta : public ::testing::Test {
protected:
    // Each test gets its own fixture object, hence its own folder, deleted with its contents when
    // the fixture is destroyed.
    QTemporaryDir dir_;
    QStringList legendas_, desenhos_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (int n = 1; n <= 139; ++n) {
            // A 5 tem exatamente 150 caracteres, o limite; acentos contam um cada.
            const QString texto = n == 5 ? QString(149, QChar(u'ç')) + "!"
                                         : QStringLiteral("Legenda número %1 — ação").arg(n);
            // Figure n sits at index n - 1 in both lists; the defect table further down relies on
            // this, so l[6] is caption 7.
            legendas_ << QStringLiteral("%1: %2").arg(n).arg(texto);
            // The test for 7 comes first: 77 is divisible by both 7 and 11 and gets the long
            // title. Figure 22 gets "1922/QUEBRA" and figure 8 gets "FIG 8".
            const QString titulo = n % 7 == 0
                                       ? QStringLiteral("TÍTULO LONGO DE DUAS LINHAS %1").arg(n)
                                   : n % 11 == 0 ? QStringLiteral("%1/QUEBRA").arg(1900 + n)
                                                 : QStringLiteral("FIG %1").arg(n);
            // The four texts go into a single arg call, which fills the places in one pass and
            // does not rescan inserted text for markers. Figure 7, for instance, becomes campeao,
            // the xadrez background, the long title and mascote().
            desenhos_ << QStringLiteral("%1 | %2 | %3 | #8A1538 | %4 | %5")
                             .arg(n)
                             .arg(kTipos[n % kTipos.size()], kFundos[n % kFundos.size()], titulo,
                                  kEmblemas[n % kEmblemas.size()]);
        }
    }

    QString Caminho(const QString& nome) const { return dir_.filePath(nome); }

    // The lists are written again on every call, so whatever a test changed in legendas_ or
    // desenhos_ beforehand is what the tool reads.
    Resultado Rodar(const QString& saida, const QString& fontes = PASTA_FONTES) {
        auto gravar = [](const QString& caminho, const QStringList& linhas) {
            // The file object closes at the end of the lambda, which flushes the text to disk
            // before the process starts. Truncating matters because a test may run the tool
            // several times over the same two paths.
            QFile f(caminho);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(("# exemplo\n\n" + linhas.join('\n') + '\n').toUtf8());
        };
        gravar(Caminho("legendas.txt"), legendas_);
        gravar(Caminho("figurinhas.txt"), desenhos_);
        QProcess p;
        p.start(DESENHAFIGURINHAS, {"--fontes", fontes, "--legendas", Caminho("legendas.txt"),
                                    "--desenho", Caminho("figurinhas.txt"), "--saida", saida});
        // EXPECT is used because ASSERT returns without a value and cannot be used in a function
        // that returns a result. The wait is limited to two minutes.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }
};

// The names enter the hash along with the contents, so a renamed file changes the digest too.
QByteArray Resumo(const QString& pasta) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir d(pasta);
    // Sorting by name fixes the order in which files are hashed; otherwise two equal folders could
    // give different digests.
    for (const QString& nome : d.entryList(QDir::Files, QDir::Name)) {
        QFile f(d.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        h.addData(nome.toUtf8());
        h.addData(f.readAll());
    }
    return h.result();
}

TEST_F(Ferramenta, DesenhaAs139FigurasEOEspacoVazioSempreIguais) {
    const QString saida = Caminho("PastaImg");
    const Resultado r = Rodar(saida);
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();

    // The empty space has a plain 0 in its name, while the figures are padded to five digits:
    // figure 7 is imagem00007.bmp.
    QStringList esperados{"imagem0.jpg"};
    for (int n = 1; n <= 139; ++n)
        esperados << QStringLiteral("imagem%1.bmp").arg(n, 5, 10, QChar('0'));
    esperados.sort();
    // Comparing the whole list catches extra files as well as absent ones.
    EXPECT_EQ(QDir(saida).entryList(QDir::Files, QDir::Name), esperados);
    for (const QString& nome : esperados) {
        SCOPED_TRACE(nome.toStdString());
        QImageReader leitor(QDir(saida).filePath(nome));
        EXPECT_EQ(leitor.size(), QSize(365, 369));
        if (nome.endsWith(".bmp")) {
            // BMP de 24 bits: o campo de bits por pixel fica no byte 28 do cabeçalho.
            QFile f(QDir(saida).filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray cab = f.read(30);
            // Stops here if the header is short, since the next checks index up to byte 28.
            ASSERT_EQ(cab.size(), 30);
            EXPECT_EQ(cab.left(2), "BM");
            EXPECT_EQ(static_cast<unsigned char>(cab[28]), 24);
        } else {
            EXPECT_EQ(leitor.format(), "jpeg");
        }
    }

    // Mesmas fontes, mesmos bytes.
    const QString outra = Caminho("Outra");
    ASSERT_EQ(Rodar(outra).codigo, 0);
    EXPECT_EQ(Resumo(saida), Resumo(outra));
}

// Each case spoils one thing in otherwise valid sources, so the expected message can be tied to
// that defect.
TEST_F(Ferramenta, FonteComDefeitoDaErroClaroENaoGravaNada) {
    struct Caso {
        const char* nome;
        std::function<void(QStringList& leg, QStringList& des)> estragar;
        const char* mensagem;
    };
    // The messages follow from the positions. Removing index 137 takes out caption 138, so 139
    // turns up in its place and is out of order; removing the last one leaves no gap, only a count
    // of 138. Copying d[55] over d[56] makes figure 56 appear twice.
    const std::vector<Caso> casos = {
        {"legenda de 151 caracteres",
         [](QStringList& l, QStringList&) { l[6] = "7: " + QString(151, QChar('a')); },
         "legenda 7 tem 151 caracteres; o máximo é 150"},
        {"caractere fora de Windows-1252", [](QStringList& l, QStringList&) { l[8] = "9: Gol ✓"; },
         "fora de Windows-1252"},
        {"legenda que falta", [](QStringList& l, QStringList&) { l.removeAt(137); },
         "legenda 139 fora de ordem"},
        {"legendas a menos", [](QStringList& l, QStringList&) { l.removeLast(); },
         "há 138 legendas"},
        {"desenho que falta", [](QStringList&, QStringList& d) { d.removeAt(56); },
         "falta o desenho da figurinha 57"},
        {"desenho repetido", [](QStringList&, QStringList& d) { d[56] = d[55]; },
         "figurinha 56 desenhada duas vezes"},
        {"emblema desconhecido",
         [](QStringList&, QStringList& d) {
             d[2] = "3 | lenda | liso(#FFFFFF) | #000000 | X | foguete()";
         },
         "emblema desconhecido: foguete"},
        {"cor inválida",
         [](QStringList&, QStringList& d) { d[2] = "3 | lenda | liso(#GG0000) | #000000 | X | -"; },
         "cor inválida: #GG0000"},
        {"título que não cabe",
         [](QStringList&, QStringList& d) {
             d[9] = "10 | lenda | liso(#FFFFFF) | #000000 | " + QString(60, QChar('W')) + " | -";
         },
         "figurinha 10: o título"},
    };
    // Untouched copies, restored before each case so that defects do not accumulate.
    const QStringList legendas = legendas_, desenhos = desenhos_;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        legendas_ = legendas;
        desenhos_ = desenhos;
        c.estragar(legendas_, desenhos_);
        // The index comes from the element's address, which works because c is a reference into
        // the vector. Each case gets its own folder, from saida-0 to saida-8, so files from one
        // cannot affect another.
        const QString saida = Caminho(QStringLiteral("saida-%1").arg(&c - casos.data()));
        const Resultado r = Rodar(saida);
        EXPECT_EQ(r.codigo, 1);
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.mensagem))) << r.erros.toStdString();
        // Um título que não cabe só aparece ao desenhar; o resto é pego antes de gravar.
        if (!QByteArray(c.nome).startsWith("título")) {
            // A folder that was not created also lists as empty, so this holds whether or not the
            // tool made it.
            EXPECT_TRUE(QDir(saida).entryList(QDir::Files).isEmpty());
        }
    }
}

TEST_F(Ferramenta, SemAsFontesDoJogoNaoDesenha) {
    // The folder exists but is empty, and the captions and drawings are valid, so the failure has
    // to come from the fonts.
    QDir().mkpath(Caminho("vazia"));
    const Resultado r = Rodar(Caminho("saida"), Caminho("vazia"));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains("Roboto Condensed")) << r.erros.toStdString();
}

} // namespace
