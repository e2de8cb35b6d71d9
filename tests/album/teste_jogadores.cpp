// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Registro do jogador e arquivo da lista, sem janela.
#include "apoio/apoio_dados.h"
#include "registros_jogador.h"

#include "plataforma/erros.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

using namespace apoio;

namespace {

// A change reaches the disk in steps: CarregarJogadores fills Jogadores from the file,
// EscolherJogador brings one player into JogadorAtual, GuardarJogadorAtual copies it back to its
// place and GravarJogadores writes the list.
class ArquivoLista : public AmbienteDados {
protected:
    static QString Arquivo() { return ArquivoDaLista(); }
    static QByteArray Lido() { return LerArquivo(Arquivo()); }
    static void Gravar(const QByteArray& b) { GravarArquivo(Arquivo(), b); }
};

} // namespace

// The counters are 16 bytes apart from byte 108: number 2 is at 124 and the last, 1200, at 108 +
// 16 * 1199 = 19292. Numbers outside 1 to 1200 throw instead of touching other bytes.
TEST(RegistroJogador, FigurinhasNosDeslocamentosDoArquivo) {
    TJogador j{};
    j.Figurinhas(1) = 7;
    j.Figurinhas(2) = 8;
    j.Figurinhas(kFigurinhasAlbum) = 9;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&j);
    EXPECT_EQ(b[108], 7);
    EXPECT_EQ(b[124], 8);
    EXPECT_EQ(b[19292], 9);
    EXPECT_THROW(j.Figurinhas(0), plataforma::Erro);
    EXPECT_THROW(j.Figurinhas(kFigurinhasAlbum + 1), plataforma::Erro);
}

TEST_F(ArquivoLista, MaisDe50NaTabelaSo50EOsOutrosVoltamIntactosDepoisDeles) {
    const QByteArray original = ArquivoDe(53);
    Gravar(original);
    std::vector<int> listados;
    const auto c = CarregarJogadores([&](int n, const TJogador&) { listados.push_back(n); });
    EXPECT_EQ(c.Lidos, 53);
    EXPECT_EQ(QtdJogadores, 50);
    EXPECT_EQ(listados.size(), 50u);
    EXPECT_EQ(Jogadores[50].Nome.Texto(), "Jogador 50");
    // O álbum do jogador 3 muda e a lista é regravada: os três de fora seguem depois dos 50.
    ASSERT_TRUE(EscolherJogador(3));
    JogadorAtual.Figurinhas(100) = 2;
    GuardarJogadorAtual();
    ASSERT_TRUE(GravarJogadores());
    QByteArray esperado = original;
    // Record 3 starts at 2 * RJ. Its counter 100 is the only byte that may differ, so records 51
    // to 53 must come back in their old place.
    esperado[2 * RJ + static_cast<int>(DeslocamentoFigurinha(100))] = 2;
    EXPECT_EQ(Lido(), esperado);
    // 0 means that nobody was added; the numbers of players start at 1.
    EXPECT_EQ(AcrescentarJogador("Novo", "n@x"), 0); // cheia: ninguém entra
    EXPECT_EQ(QtdJogadores, 50);
    EXPECT_FALSE(EscolherJogador(51));
    EXPECT_FALSE(EscolherJogador(0));
}

TEST_F(ArquivoLista, CaudaParcialIgnoradaEVoltaIgualNaGravacao) {
    Gravar(ArquivoDe(3) + QByteArray(7, 'x'));
    const auto c = CarregarJogadores();
    EXPECT_EQ(c.Lidos, 3);
    EXPECT_EQ(QtdJogadores, 3);
    EXPECT_EQ(JogadorAtual.Nome.Texto(), "Jogador 3"); // o último do arquivo
    // Loading leaves the last record read in JogadorAtual, but number 0 says that nobody is chosen
    // yet.
    EXPECT_EQ(NumJogadorAtual, 0);
    ASSERT_TRUE(GravarJogadores());
    EXPECT_EQ(Lido(), ArquivoDe(3) + QByteArray(7, 'x'));
}

TEST_F(ArquivoLista, CadastroCortaNaCapacidadeEDeixaORestoZerado) {
    CarregarJogadores();
    // In Windows-1252 é takes one byte, so the name has 35 bytes and the field keeps 30; the
    // e-mail keeps 50 of 60.
    const QString nome = QString(35, QChar(u'é'));
    const QString email = QString(60, 'm');
    ASSERT_EQ(AcrescentarJogador(nome, email), 1);
    EXPECT_EQ(NumJogadorAtual, 1);
    const TJogador& j = Jogadores[1];
    EXPECT_EQ(j.Nome.Tamanho, 30);
    EXPECT_EQ(j.Nome.Texto(), QString(30, QChar(u'é')));
    EXPECT_EQ(static_cast<std::uint8_t>(j.Nome.Dados[0]), 0xE9); // Windows-1252
    EXPECT_EQ(j.eMail.Tamanho, 50);
    for (std::uint8_t b : j.Album)
        ASSERT_EQ(b, 0);
    EXPECT_EQ(std::memcmp(&JogadorAtual, &j, RJ), 0);
}

// After a failed write the memory is newer than the file, so the next load keeps the table:
// reading the disk again would drop the third player.
TEST_F(ArquivoLista, GravacaoQueFalhaNoMeioDeixaOArquivoAnteriorENadaSePerde) {
    Gravar(ArquivoDe(2));
    CarregarJogadores();
    AcrescentarJogador("Terceiro", "t@x");
    plataforma::teste::FalharGravacaoApos(1);
    EXPECT_FALSE(GravarJogadores());
    EXPECT_EQ(Lido(), ArquivoDe(2));
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("DROVAlbum.dvs"));
    EXPECT_TRUE(dialogos_->Erros()[0].contains("ficou como estava"));
    // A próxima carga não relê o arquivo velho: o terceiro continua na lista.
    CarregarJogadores();
    EXPECT_EQ(QtdJogadores, 3);
    plataforma::teste::FalharGravacaoApos(-1);
    ASSERT_TRUE(GravarJogadores());
    EXPECT_EQ(Lido().size(), 3 * RJ);
    EXPECT_EQ(NomeNoArquivo(Lido(), 3), "Terceiro");
}

// Loading needs no write permission. The failed write gives one message and leaves the 2 records
// on disk.
TEST_F(ArquivoLista, ArquivoSoLeituraCarregaENaoEAlterado) {
    Gravar(ArquivoDe(2));
    QFile::setPermissions(Arquivo(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    CarregarJogadores();
    EXPECT_EQ(QtdJogadores, 2);
    AcrescentarJogador("Terceiro", "t@x");
    EXPECT_FALSE(GravarJogadores());
    EXPECT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_EQ(Lido(), ArquivoDe(2));
    QFile::setPermissions(Arquivo(), QFile::ReadOwner | QFile::WriteOwner);
}

// A failed load leaves the table empty, and writing that out would wipe the list, so
// GravarJogadores returns false, without a second message.
TEST_F(ArquivoLista, ArquivoQueNaoSeLeAvisaENuncaEGravado) {
    // Uma pasta no lugar do arquivo: existe, mas não se lê como arquivo.
    ASSERT_TRUE(QDir().mkpath(Arquivo()));
    const auto c = CarregarJogadores();
    EXPECT_TRUE(c.Falhou);
    EXPECT_EQ(QtdJogadores, 0);
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("não foi alterado"));
    EXPECT_FALSE(GravarJogadores());
    EXPECT_EQ(dialogos_->Erros().size(), 1u); // um aviso só
    EXPECT_TRUE(QFileInfo(Arquivo()).isDir());
}

// JogadorAtual holds record 2 after the load, but with number 0 it has no place in the table: the
// change to counter 5 does not reach Jogadores, and the file comes back equal.
TEST_F(ArquivoLista, GuardarJogadorAtualSemJogadorNaoMexe) {
    Gravar(ArquivoDe(2));
    CarregarJogadores();
    JogadorAtual.Figurinhas(5) = 3;
    GuardarJogadorAtual();
    ASSERT_TRUE(GravarJogadores());
    EXPECT_EQ(Lido(), ArquivoDe(2));
}
