// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/legenda.h"
#include "apoio/apoio.h"
#include "plataforma/controles.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QFile>

namespace {

// Covers the font size chosen by screen width, the scaling of a form and the loading of captions
// into the global table TabLegendas. The caption tests write raw records to a file in the program
// folder, call CarregaLegendas and then compare the table, the dialogs shown and, in some cases,
// the file itself.
class Estado : public apoio::Ambiente {
protected:
    QByteArray Legendas(int n, int extra = 0) {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            TLegenda l{};
            l.Legenda.DefinirTexto(QStringLiteral("Figurinha %1 — seleção").arg(i + 1));
            l.Sorteada = static_cast<std::uint8_t>(i % 3);
            // A nonzero value in a spare field shows whether loading keeps bytes that carry no
            // caption.
            l.Livre1[0] = 0xAB;
            b.append(reinterpret_cast<const char*>(&l), sizeof l);
        }
        return b + QByteArray(extra, 'x');
    }
};

} // namespace

TEST(FonteDaJanela, FaixasDeLarguraDeTela) {
    // Both sides of each limit: 600 to 700 gives 7, 701 to 850 gives 8, 851 to 1200 gives 10, and
    // widths outside these ranges give 11.
    const std::pair<int, int> casos[] = {{599, 11}, {600, 7},  {700, 7},  {701, 8},   {850, 8},
                                         {851, 10}, {1200, 10}, {1201, 11}, {1920, 11}, {0, 11}};
    for (auto [largura, pontos] : casos) EXPECT_EQ(TamanhoFonteForm(largura), pontos) << largura;
}

TEST_F(Estado, AjustaFormEscalaPor1400Sobre1280EAcertaAFonte) {
    FatorEscala = 1400;
    FixarLarguraTela(800);
    plataforma::TForm f("fTeste");
    f.DefinirTamanho(608, 569);
    auto* lb = new plataforma::TLabel(&f);
    lb->setGeometry(28, 194, 170, 33);
    lb->setFont(plataforma::Fonte("Cyper SSi", 24));
    auto* herda = new plataforma::TLabel(&f);
    AjustaForm(&f);
    // The factor is 1400/1280 = 1.09375, rounded to nearest: 608 becomes 665, 569 (622.3) becomes
    // 622, and the label's left edge 28 (30.6) becomes 31.
    EXPECT_EQ(f.size(), QSize(665, 622));
    EXPECT_EQ(lb->geometry(), QRect(31, 212, 186, 36));
    EXPECT_EQ(lb->font().pixelSize(), 26); // fonte própria: só a escala
    EXPECT_EQ(f.font().pointSize(), 8);    // tela de 800: 8 pontos
    EXPECT_EQ(herda->font().pointSize(), 8);
}

TEST_F(Estado, LegendasCarregadasComCaudaParcialNaSuaVaga) {
    // Three whole records of 160 bytes plus 100 bytes of a fourth, 580 in all. Entry 3 must hold
    // those 100 bytes followed by 60 zeros.
    CriarNoPrograma("PastaImg/LegendasImg.Dat", Legendas(3, 100));
    TabLegendas[5].Sorteada = 9; // resto de uma carga anterior some
    CarregaLegendas();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(TabLegendas[2].Legenda.Texto(), QStringLiteral("Figurinha 3 — seleção"));
    EXPECT_EQ(TabLegendas[1].Sorteada, 1);
    EXPECT_EQ(TabLegendas[0].Livre1[0], 0xAB);
    const TLegenda zero{};
    // O registro incompleto entra com o que tem, o resto zerado: a regravação o devolve igual.
    const QByteArray arquivo = apoio::LerArquivo(Programa("PastaImg/LegendasImg.Dat"));
    ASSERT_EQ(arquivo.size(), 3 * 160 + 100);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&TabLegendas[3]), 160),
              arquivo.mid(3 * 160) + QByteArray(60, '\0'));
    EXPECT_EQ(std::memcmp(&TabLegendas[5], &zero, sizeof zero), 0);
    EXPECT_EQ(NomeArqLegenda, Programa("PastaImg/LegendasImg.Dat"));
}

TEST_F(Estado, LegendaVaziaNaoReclama) {
    // An existing file with no bytes is a valid empty table, unlike a missing file, which brings
    // up an error box.
    CriarNoPrograma("PastaImg/LegendasImg.Dat", "");
    CarregaLegendas();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(TabLegendas[0].Legenda.Tamanho, 0);
}

TEST_F(Estado, LegendaAusenteMostraACaixaETabelaFicaZerada) {
    // Set beforehand so that the final check proves the table is cleared even when the file cannot
    // be opened.
    TabLegendas[0].Sorteada = 1;
    CarregaLegendas();
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_EQ(dialogos_->Erros()[0], "Problemas para abrir o arquivo \rNomeArqLegenda: " +
                                         QDir::toNativeSeparators(Programa("PastaImg/LegendasImg.Dat")) +
                                         "\rO arquivo não existe.");
    EXPECT_EQ(TabLegendas[0].Sorteada, 0);
}

TEST_F(Estado, MaisDe2000LegendasCarregaAsPrimeirasENaoEscreveForaDaTabela) {
    // Three records more than the table holds; index 1999 is the last entry, with the text
    // numbered 2000.
    const QByteArray bytes = Legendas(2003);
    CriarNoPrograma("PastaImg/LegendasImg.Dat", bytes);
    CarregaLegendas();
    EXPECT_EQ(TabLegendas[1999].Legenda.Texto(), QStringLiteral("Figurinha 2000 — seleção"));
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(apoio::LerArquivo(Programa("PastaImg/LegendasImg.Dat")), bytes); // arquivo intacto
}

TEST_F(Estado, TamanhoDeLegendaMaiorQueOCampoLeSo150) {
    TLegenda l{};
    std::memset(l.Legenda.Dados, 'a', 150);
    // The length byte claims 255, but the field has 150 characters; reading on would run into the
    // bytes after it.
    l.Legenda.Tamanho = 255;
    l.Sorteada = 1;
    CriarNoPrograma("PastaImg/LegendasImg.Dat", QByteArray(reinterpret_cast<const char*>(&l), 160));
    CarregaLegendas();
    EXPECT_EQ(TabLegendas[0].Legenda.Texto(), QString(150, 'a'));
}
