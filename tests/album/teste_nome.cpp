// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Lista de jogadores como o jogador a usa: "Jogar" no menu, cliques e teclas na lista, a
// partida mostrada em modal e o arquivo depois.
#include "apoio_nome.h"

#include "album/uNome.h"
#include "match/uJogo.h"
#include "plataforma/erros.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace apoio;
using plataforma::TForm;
using V = std::vector<QString>;

namespace {

// Drives the player list window with simulated gestures and checks its captions and focus, the
// forms shown and the bytes of the players file. A test usually writes the file with Gravar, calls
// AbrirJogo, stores its gestures in naLista_ and calls Jogar. The script runs naLista_ when fNome
// appears and naPartida_ when fJogo appears, so checks inside the lambda see the open window and
// checks after Jogar see what is left behind. Expected rows and numbers come from globals such as
// fNome, JogadorAtual and NumJogadorAtual, which the window and the match share.
const QString kDescrLista =
    QStringLiteral("Dê um duplo clique no seu nome na lista abaixo para entrar em campo.");
const QString kDescrCadastro =
    QStringLiteral("Digite o seu Nome e eMail. Tecle ENTER para entrar em campo.");
const QString kDescrVazia =
    QStringLiteral("Lista vazia: digite o seu Nome e eMail e tecle ENTER para entrar em campo.");

class Lista : public AmbienteLista {
protected:
    void SetUp() override {
        // Has to run before the handlers are registered, because they go into the roteiro_
        // inherited from the base fixture.
        AmbienteLista::SetUp();
        // Captures this rather than a copy of naLista_, so a test can assign new gestures between
        // two Jogar calls. With naLista_ unset the handler does nothing, and the list must close
        // by itself.
        roteiro_->Quando("fNome", [this](TForm& f) {
            if (naLista_) naLista_(f);
        });
        // Default match: notes the player and reads the file before Close, so the snapshot shows
        // the file while the list has not yet finished. A test that replaces naPartida_ also loses
        // this recording.
        naPartida_ = [this](TForm& f) {
            nomesNaPartida_.push_back(static_cast<TfJogo&>(f).NomeJogador);
            arquivoDuranteAPartida_ = Lido();
            f.Close();
        };
        roteiro_->Quando("fJogo", [this](TForm& f) { naPartida_(f); });
    }
    // isVisibleTo asks whether the widget would show if fNome were shown, so the answer reflects
    // the mode of the list and not the state of the window itself.
    bool Visivel(QWidget* w) const { return w->isVisibleTo(fNome); }
    // O que fazer quando a lista e a partida aparecem (trocável no meio do teste).
    std::function<void(TForm&)> naLista_, naPartida_;
    // Grows with each match of the same test and is not cleared between Jogar calls, so a second
    // match is checked against both names. GoogleTest builds a new fixture for each test, so it
    // starts empty.
    std::vector<QString> nomesNaPartida_;
    // Keeps the last match's snapshot, since each match overwrites it.
    QByteArray arquivoDuranteAPartida_;
};

} // namespace

TEST_F(Lista, PrimeiraVezSemArquivoCriaVazioEPedeONome) {
    AbrirJogo();
    // Starts false and is checked after Jogar, so the test also fails if the list never appears
    // and the checks in the lambda are skipped.
    bool arquivoCriado = false;
    naLista_ = ([&](TForm&) {
        // Read while the list is still open: the file has to be created on opening, not on
        // closing.
        arquivoCriado = QFile::exists(Arquivo());
        EXPECT_FALSE(Visivel(fNome->sgJogadores));
        EXPECT_TRUE(Visivel(fNome->edNome));
        EXPECT_TRUE(Visivel(fNome->edeMail));
        EXPECT_EQ(fNome->focusWidget(), fNome->edNome);
        EXPECT_EQ(fNome->edNome->Text(), "Digite seu nome");
        // The whole prompt must be selected, so that the first key typed replaces it.
        EXPECT_EQ(fNome->edNome->selectedText(), "Digite seu nome");
        EXPECT_EQ(fNome->lbDescr->Caption(), kDescrVazia);
        Clicar(fNome->Image2);
    });
    Jogar();
    EXPECT_TRUE(arquivoCriado);
    EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_TRUE(QFile::exists(Arquivo()));
    EXPECT_EQ(Lido().size(), 0);
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

TEST_F(Lista, ArquivoVazioMostraALinhaVaziaQueNaoAbrePartida) {
    // Here the file exists with zero bytes, unlike the case with no file: the grid is shown with
    // one blank row, next to the two edit fields.
    Gravar({});
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        EXPECT_TRUE(Visivel(fNome->sgJogadores));
        EXPECT_EQ(fNome->sgJogadores->RowCount(), 1);
        EXPECT_TRUE(Visivel(fNome->edNome));
        EXPECT_TRUE(Visivel(fNome->edeMail));
        DuploCliqueNaLinha(fNome->sgJogadores, 0);
        EXPECT_FALSE(fNome->FimPedido()); // ninguém na linha: nada acontece
        Esc(fNome->edNome);
    });
    Jogar();
    EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
    EXPECT_EQ(NumJogadorAtual, 0);
    EXPECT_EQ(Lido().size(), 0);
}

TEST_F(Lista, DuploCliqueNumNomeJogaComEleESoltaAPartida) {
    // Three whole records plus 7 loose bytes, fewer than a record needs: the list must show 3 rows
    // and ignore the tail.
    Gravar(ArquivoDe(3) + QByteArray(7, 'x'));
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        EXPECT_TRUE(Visivel(fNome->sgJogadores));
        EXPECT_FALSE(Visivel(fNome->edNome));
        EXPECT_FALSE(Visivel(fNome->edeMail));
        // A failed ASSERT leaves just this lambda, before the cells of missing rows are read; the
        // test body goes on after Jogar.
        ASSERT_EQ(fNome->sgJogadores->RowCount(), 3);
        // Cell takes the column first and then the row, both from zero: (0, 2) is the name of the
        // third player and (1, 2) the e-mail.
        EXPECT_EQ(fNome->sgJogadores->Cell(0, 2), "Jogador 3");
        EXPECT_EQ(fNome->sgJogadores->Cell(1, 2), "j3@exemplo.com");
        DuploCliqueNaLinha(fNome->sgJogadores, 1);
    });
    Jogar();
    EXPECT_EQ(roteiro_->Mostradas, (V{"fNome", "fJogo"}));
    EXPECT_EQ(nomesNaPartida_, V{"Jogador 2"});
    // Rows count from 0 and players from 1, so the double click on row 1 gives player 2.
    EXPECT_EQ(NumJogadorAtual, 2);
    EXPECT_EQ(JogadorAtual.Figurinhas(2), 2);
    EXPECT_EQ(fJogo, nullptr); // solta depois da partida
    EXPECT_FALSE(fNome->isVisible());
    EXPECT_EQ(Lido(), ArquivoDe(3) + QByteArray(7, 'x')); // a cauda parcial volta igual
}

TEST_F(Lista, CadastroAcrescentaNoFimEGravaDepoisDaPartida) {
    Gravar(ArquivoDe(2));
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        Clicar(fNome->BitBtn1);
        EXPECT_FALSE(Visivel(fNome->sgJogadores));
        EXPECT_TRUE(Visivel(fNome->edNome));
        EXPECT_TRUE(Visivel(fNome->edeMail));
        EXPECT_EQ(fNome->lbDescr->Caption(), kDescrCadastro);
        EXPECT_EQ(fNome->focusWidget(), fNome->edNome);
        Digitar(fNome->edNome, "Maximiliano Fernandes"); // substitui o convite e para nos 15
        Enter(fNome->edNome);
        EXPECT_EQ(fNome->focusWidget(), fNome->edeMail);
        Digitar(fNome->edeMail, "max@exemplo.com"); // substitui o "eMail@"
        Enter(fNome->edeMail);
    });
    Jogar();
    // 11 letters of "Maximiliano", one space and "Fer" make the 15 characters that fit.
    EXPECT_EQ(nomesNaPartida_, V{"Maximiliano Fer"});
    EXPECT_EQ(arquivoDuranteAPartida_, ArquivoDe(2)); // só grava quando a lista termina
    const QByteArray arq = Lido();
    // An ASSERT because the checks below slice the third record: two old records plus the new one.
    ASSERT_EQ(arq.size(), 3 * RJ);
    EXPECT_EQ(arq.left(2 * RJ), ArquivoDe(2));
    EXPECT_EQ(NomeNoArquivo(arq, 3), "Maximiliano Fer");
    EXPECT_EQ(EmailNoArquivo(arq, 3), "max@exemplo.com");
    // From offset 82 to the end of the new record every byte must be zero, so nothing from another
    // player leaks into the new album.
    EXPECT_EQ(arq.mid(2 * RJ + 82), QByteArray(RJ - 82, '\0')); // álbum vazio
    EXPECT_EQ(NumJogadorAtual, 3);
    EXPECT_EQ(fJogo, nullptr);
    // O próximo "Jogar" lista o novo por último.
    QString ultimo;
    naLista_ = ([&](TForm& f) {
        ultimo = fNome->sgJogadores->Cell(0, fNome->sgJogadores->RowCount() - 1);
        f.Close();
    });
    Jogar();
    EXPECT_EQ(ultimo, "Maximiliano Fer");
}

TEST_F(Lista, NovoJogadorEEscNaoAcrescentaNinguem) {
    Gravar(ArquivoDe(2));
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        Clicar(fNome->BitBtn1);
        Digitar(fNome->edNome, "Zé");
        Esc(fNome->edNome);
    });
    Jogar();
    EXPECT_EQ(Lido(), ArquivoDe(2));
    EXPECT_TRUE(nomesNaPartida_.empty());
    bool listaVisivel = false;
    QString alto;
    naLista_ = ([&](TForm& f) {
        // The previous visit ended in registration mode; opening again must bring back the grid
        // and hide the edit fields.
        listaVisivel = Visivel(fNome->sgJogadores) && !Visivel(fNome->edNome);
        alto = fNome->lbDescr->Caption();
        f.Close();
    });
    Jogar();
    EXPECT_TRUE(listaVisivel);
    // A linha do alto volta a falar da lista, que é o que está à vista.
    EXPECT_EQ(alto, kDescrLista);
}

// O nome vai sem os espaços das pontas para o arquivo e para a partida: cortado nos 15, não
// fica um espaço no fim. Um nome gravado assim por uma versão antiga aparece sem ele.
TEST_F(Lista, NomeSemEspacosNasPontas) {
    Gravar(ArquivoDe(1) + RegistroJogador("Bia Antiga   ", "b@x.com"));
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        EXPECT_EQ(fNome->sgJogadores->Cell(0, 1), "Bia Antiga");
        Clicar(fNome->BitBtn1);
        // "Joaquim" (7), a space and "Xavier" (6) take 14 characters, so the cut at 15 falls right
        // after the next space. Trimming then leaves "Joaquim Xavier".
        Digitar(fNome->edNome, "Joaquim Xavier Souza");
        Enter(fNome->edNome);
        Enter(fNome->edeMail);
    });
    Jogar();
    EXPECT_EQ(nomesNaPartida_, V{"Joaquim Xavier"});
    EXPECT_EQ(NomeNoArquivo(Lido(), 3), "Joaquim Xavier");
    naLista_ = ([&](TForm&) { DuploCliqueNaLinha(fNome->sgJogadores, 1); });
    Jogar();
    EXPECT_EQ(nomesNaPartida_, (V{"Joaquim Xavier", "Bia Antiga"}));
}

// Cada cadastro começa do convite: o e-mail de quem se cadastrou antes não passa ao próximo,
// e o convite que ninguém tocou é gravado como e-mail em branco.
TEST_F(Lista, CadaCadastroComecaDoConviteQueNaoViraEmail) {
    AbrirJogo();
    QString emailNaSegunda, nomeNaSegunda;
    int vez = 0;
    naLista_ = ([&](TForm&) {
        // One handler serves both visits. On the first there is no file, so the fields are already
        // on view; on the second Ana is listed, and BitBtn1 has to be clicked to register.
        if (++vez == 1) {
            Digitar(fNome->edNome, "Ana");
            Enter(fNome->edNome);
            Digitar(fNome->edeMail, "ana@exemplo.com");
            Enter(fNome->edeMail);
            return;
        }
        // Both texts are read before the click on BitBtn1, so they show that the prompts were
        // already restored by then.
        nomeNaSegunda = fNome->edNome->Text();
        emailNaSegunda = fNome->edeMail->Text();
        Clicar(fNome->BitBtn1);
        Digitar(fNome->edNome, "Bia");
        Enter(fNome->edNome);
        Enter(fNome->edeMail); // o convite intocado
    });
    Jogar();
    Jogar();
    EXPECT_EQ(nomeNaSegunda, "Digite seu nome");
    EXPECT_EQ(emailNaSegunda, "eMail@");
    EXPECT_EQ(nomesNaPartida_, (V{"Ana", "Bia"}));
    EXPECT_EQ(EmailNoArquivo(Lido(), 1), "ana@exemplo.com");
    EXPECT_EQ(EmailNoArquivo(Lido(), 2), "");
}

// Só um duplo clique sobre a linha de um jogador joga: na área vazia abaixo dos nomes, nada.
TEST_F(Lista, DuploCliqueAbaixoDosNomesNaoJoga) {
    Gravar(ArquivoDe(2));
    AbrirJogo();
    naLista_ = ([&](TForm& f) {
        auto* g = fNome->sgJogadores;
        // With row 1 marked, code that used the marked row instead of the click position would
        // start a match with player 2 and fail the test.
        g->SetRow(1); // um jogador marcado
        const QRect ultima = g->visualRect(g->model()->index(1, 0));
        const QPoint abaixo(ultima.center().x(), ultima.bottom() + 20);
        // The point lies 20 pixels below the last row; this makes sure it is still inside the
        // viewport, in the empty area under the names.
        ASSERT_LT(abaixo.y(), g->viewport()->height());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, abaixo);
        EXPECT_FALSE(f.FimPedido());
        Clicar(fNome->Image2);
    });
    Jogar();
    EXPECT_TRUE(nomesNaPartida_.empty());
    EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
}

// O arquivo guarda nome e e-mail em Windows-1252: um caractere de fora é recusado já na
// digitação, com um aviso curto, e o que o jogador vê é o que fica gravado.
TEST_F(Lista, CaractereQueOArquivoNaoGuardaERecusadoComAviso) {
    AbrirJogo();
    QString avisoNome, avisoEmail, nomeVisto, emailVisto;
    naLista_ = ([&](TForm&) {
        EXPECT_FALSE(fNome->lbAviso->isVisibleTo(fNome));
        Digitar(fNome->edNome, QStringLiteral("Đorđe Zé"));
        // The caption counts only while the notice is visible; a hidden notice gives an empty
        // string, and the contains checks below fail.
        avisoNome = fNome->lbAviso->isVisibleTo(fNome) ? fNome->lbAviso->Caption() : QString();
        nomeVisto = fNome->edNome->Text();
        Enter(fNome->edNome);
        Digitar(fNome->edeMail, QStringLiteral("zé@exemplo.com"));
        // Um emoji chega do teclado como um texto só (dois QChar).
        QTest::sendKeyEvent(QTest::Click, fNome->edeMail, Qt::Key_unknown, QStringLiteral("🙂"),
                            Qt::NoModifier);
        avisoEmail = fNome->lbAviso->isVisibleTo(fNome) ? fNome->lbAviso->Caption() : QString();
        // Colar também não passa.
        fNome->edeMail->insert(QStringLiteral("€ok→"));
        emailVisto = fNome->edeMail->Text();
        Enter(fNome->edeMail);
    });
    Jogar();
    // Đ and đ have no code in Windows-1252 and are dropped one by one, while é has one and stays.
    EXPECT_EQ(nomeVisto, "ore Zé");
    EXPECT_TRUE(avisoNome.contains("đ")) << avisoNome.toStdString();
    EXPECT_TRUE(avisoNome.contains("nome"));
    // The pasted "€ok→" is refused whole: € and "ok" would fit in Windows-1252, but the arrow does
    // not, and none of the text gets in.
    EXPECT_EQ(emailVisto, "zé@exemplo.com");
    EXPECT_TRUE(avisoEmail.contains("🙂")) << avisoEmail.toStdString();
    EXPECT_TRUE(avisoEmail.contains("e-mail"));
    EXPECT_EQ(nomesNaPartida_, V{"ore Zé"});
    EXPECT_EQ(NomeNoArquivo(Lido(), 1), "ore Zé");
    EXPECT_EQ(EmailNoArquivo(Lido(), 1), "zé@exemplo.com");
}

TEST_F(Lista, EnterNoEmailVazioCadastraComEmailVazio) {
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        Digitar(fNome->edNome, "Caio");
        fNome->edeMail->clear();
        Enter(fNome->edeMail);
    });
    Jogar();
    EXPECT_EQ(nomesNaPartida_, V{"Caio"});
    ASSERT_EQ(Lido().size(), RJ);
    EXPECT_EQ(EmailNoArquivo(Lido(), 1), "");
}

TEST_F(Lista, EnterNoEmailSemNomeNaoCadastraEVoltaAoNome) {
    // Three names that count as no name: empty, the untouched prompt and nothing but spaces.
    for (const QString& nome :
         {QString(), QStringLiteral("Digite seu nome"), QStringLiteral("   ")}) {
        SCOPED_TRACE(nome.toStdString());
        // The cases share one fixture, so windows and file are removed to start each one again
        // without players.
        FecharJanelas();
        QFile::remove(Arquivo());
        AbrirJogo();
        naLista_ = ([&](TForm& f) {
            fNome->edNome->SetText(nome);
            fNome->edeMail->setFocus();
            Enter(fNome->edeMail);
            EXPECT_FALSE(f.FimPedido());
            EXPECT_EQ(fNome->focusWidget(), fNome->edNome);
            Esc(fNome->edeMail);
        });
        Jogar();
        EXPECT_TRUE(nomesNaPartida_.empty());
        EXPECT_EQ(QtdJogadores, 0);
        EXPECT_EQ(Lido().size(), 0);
    }
}

TEST_F(Lista, EnterNoNomeVazioPoeOConviteEFica) {
    AbrirJogo();
    naLista_ = ([&](TForm& f) {
        fNome->edNome->clear();
        Enter(fNome->edNome);
        EXPECT_EQ(fNome->edNome->Text(), "Digite seu nome");
        EXPECT_EQ(fNome->focusWidget(), fNome->edNome);
        EXPECT_FALSE(f.FimPedido());
        Clicar(fNome->Image2);
    });
    Jogar();
    EXPECT_TRUE(nomesNaPartida_.empty());
}

TEST_F(Lista, ListaCheiaRecusaOCadastroComAviso) {
    Gravar(ArquivoDe(50));
    AbrirJogo();
    naLista_ = ([&](TForm& f) {
        Clicar(fNome->BitBtn1);
        Digitar(fNome->edNome, "Quinquagésimo1");
        Enter(fNome->edNome);
        Enter(fNome->edeMail);
        EXPECT_FALSE(f.FimPedido());
        // The refusal does not close the window.
        EXPECT_TRUE(Visivel(fNome->sgJogadores)); // de volta à lista, para escolher um nome
        Clicar(fNome->Image2);
    });
    Jogar();
    EXPECT_TRUE(nomesNaPartida_.empty());
    ASSERT_EQ(dialogos_->Caixas.size(), 1u);
    EXPECT_EQ(dialogos_->Caixas[0].Tipo, "mensagem");
    EXPECT_TRUE(dialogos_->Caixas[0].Texto.contains("50 jogadores"));
    EXPECT_EQ(Lido(), ArquivoDe(50));
}

TEST_F(Lista, MaisDe50ListaOs50PrimeirosEGuardaOsOutros) {
    Gravar(ArquivoDe(52));
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        EXPECT_EQ(fNome->sgJogadores->RowCount(), 50);
        // Row 49 is the last one listed, player 50. Players 51 and 52 have no row, yet the final
        // comparison requires their records in the file.
        DuploCliqueNaLinha(fNome->sgJogadores, 49);
    });
    Jogar();
    EXPECT_EQ(nomesNaPartida_, V{"Jogador 50"});
    EXPECT_EQ(Lido(), ArquivoDe(52));
}

TEST_F(Lista, ArquivoSoLeituraUmAvisoENadaSePerde) {
    Gravar(ArquivoDe(1));
    // The file can still be read, so the list loads and the failure comes when saving.
    QFile::setPermissions(Arquivo(), QFile::ReadOwner);
    AbrirJogo();
    naLista_ = ([&](TForm&) {
        Clicar(fNome->BitBtn1);
        Digitar(fNome->edNome, "Duda");
        Enter(fNome->edNome);
        Enter(fNome->edeMail);
    });
    Jogar();
    EXPECT_EQ(nomesNaPartida_, V{"Duda"});
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].startsWith("Sem permissão para gravar\r"));
    EXPECT_EQ(Lido(), ArquivoDe(1));
    // Liberado o arquivo, o próximo fim da lista grava a Duda também.
    QFile::setPermissions(Arquivo(), QFile::ReadOwner | QFile::WriteOwner);
    int linhas = 0;
    naLista_ = ([&](TForm& f) {
        linhas = fNome->sgJogadores->RowCount();
        f.Close();
    });
    Jogar();
    // The file still holds one record, so the second row shows that Duda was kept in memory after
    // the failed save.
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(NomeNoArquivo(Lido(), 2), "Duda");
    // Still the one error from the first visit: the second save succeeds without a new notice.
    EXPECT_EQ(dialogos_->Erros().size(), 1u);
}

TEST_F(Lista, ArquivoQueNaoSeLeFechaALista) {
    // A directory at the file's path makes the read fail although the path exists.
    ASSERT_TRUE(QDir().mkpath(Arquivo()));
    AbrirJogo();
    Jogar();
    EXPECT_EQ(dialogos_->Erros().size(), 1u);
    // No gestures were set in this test, so an empty NaoFechadas shows that the list closed
    // without the player's help.
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_TRUE(nomesNaPartida_.empty());
    EXPECT_TRUE(QFileInfo(Arquivo()).isDir());
}

TEST_F(Lista, PartidaQueTerminaPorErroTambemESolta) {
    Gravar(ArquivoDe(1));
    AbrirJogo();
    naLista_ = ([&](TForm&) { DuploCliqueNaLinha(fNome->sgJogadores, 0); });
    // Throws in place of closing the form, so fJogo must be released on the error path too, and
    // the message must appear exactly once.
    naPartida_ = [](TForm&) { throw plataforma::Erro("falha na partida"); };
    Jogar();
    EXPECT_EQ(fJogo, nullptr);
    EXPECT_EQ(dialogos_->Erros(), V{"falha na partida"});
    EXPECT_EQ(Lido(), ArquivoDe(1));
}

// Fiação: cada controle que fecha a lista, pelo gesto do jogador.
TEST_F(Lista, FechamentosPeloImage2EPeloEscNasDuasEdicoes) {
    struct Caso {
        const char* nome;
        std::function<void()> gesto;
    };
    // The gestures read the global fNome when they run, so the table can be built before
    // AbrirJogo.
    const std::vector<Caso> casos = {
        {"clique no Image2", [] { Clicar(fNome->Image2); }},
        {"Esc no nome", [] { Esc(fNome->edNome); }},
        {"Esc no e-mail", [] { Esc(fNome->edeMail); }},
    };
    AbrirJogo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The game is opened once for all the cases, so the script's records are cleared to keep
        // each check to its own gesture.
        roteiro_->Mostradas.clear();
        roteiro_->NaoFechadas.clear();
        naLista_ = ([&](TForm&) { c.gesto(); });
        Jogar();
        EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
        EXPECT_FALSE(fNome->isVisible());
    }
    EXPECT_TRUE(nomesNaPartida_.empty());
}
