// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>
#include <set>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

// kLima is a panel at rest and kMarinho is both the chosen panel and the normal letter colour, so
// a choice swaps the letters to white. kCeleste and kCinza are the panel and the letters of an
// eliminated option.
const QColor kLima{0, 255, 0}, kMarinho{0, 0, 128}, kCeleste{166, 202, 240}, kCinza{128, 128, 128};

// The click goes straight to the given widget, while a key goes to the form itself and not to
// whichever child holds the focus. Key tests therefore exercise the handling in fJogo even after
// the focus has moved.
void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
void Tecla(Qt::Key k) { QTest::keyClick(fJogo, k); }

// Partida de verdade: as janelas criadas como na abertura do jogo, um banco pequeno, as
// figurinhas e as legendas numa pasta temporária.
class Partida : public apoio::AmbienteBanco {
protected:
    // banco_ stays in memory here so that a test can still mark records in it; what it holds when
    // Abrir runs is what the match reads. Changing it after Abrir has no effect on the open
    // windows.
    void SetUp() override {
        AmbienteBanco::SetUp();
        banco_ = apoio::BancoDe(10);
        CriarDadosDaPartida(); // o banco de cada teste vai para o arquivo em Abrir
    }
    // Grava o banco e cria as janelas como a abertura do jogo.
    void Abrir() {
        // The file has to be on disk before IniciarQuiqueta: TabQuestoes is already filled when
        // Abrir returns, and some tests draw from it directly without going through Jogar.
        CriarNoPrograma("Quest1.Dat", banco_);
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        // Has to come after the windows exist, because it reaches into fJogo. The interval belongs
        // to that one form, so a test that destroys and recreates fJogo must call it again. 24 *
        // 3600 * 1000 is 86,400,000 ms, which still fits in an int.
        SemRelogioReal();
    }
    // O temporizador real não dispara no meio de um teste: a revelação anda por Disparar.
    static void SemRelogioReal() { fJogo->tmBolas->SetInterval(24 * 3600 * 1000); }
    // Mostra a partida (como a lista de jogadores faz) e roda o roteiro dentro dela.
    void Jogar(std::function<void()> roteiro) {
        // The handler is registered once, while roteiroAtual_ is still empty, and looks the field
        // up only when it runs. A second Jogar in the same test just swaps the script. The check
        // must stay before the assignment, or the handler would not be registered at all.
        if (!roteiroAtual_) roteiro_->Quando("fJogo", [this](TForm&) { roteiroAtual_(); });
        roteiroAtual_ = std::move(roteiro);
        // The name must be in place before ShowModal, since the caption "Jogador: Ana" is built
        // when the match starts. ShowModal returns only when the match is over, which is why
        // scripts may capture the locals of the test by reference.
        fJogo->NomeJogador = "Ana";
        fJogo->ShowModal();
    }
    std::function<void()> roteiroAtual_;
    // Gives a position from 1 to 3 that differs from the right one: 1 gives 2, 2 gives 3, 3 gives
    // 1. It depends only on PosCerta, so repeated calls within one question agree.
    static int Errada() { return PartidaAtual().PosCerta % 3 + 1; }
    // An answer takes two clicks: the letter only selects, and imSim confirms, counts the goal and
    // starts the reveal. The position is read at the moment of the call, so it must be called with
    // the intended question on screen.
    static void Responder(bool certa) {
        Clicar(fJogo->Letra(certa ? PartidaAtual().PosCerta : Errada()));
        Clicar(fJogo->imSim);
    }
    static void Revelacao() {
        for (int i = 0; i < 25; ++i) fJogo->tmBolas->Disparar();
    }
    // isVisibleTo asks whether the control would show if fJogo were shown, so the answer does not
    // depend on the form itself being on screen.
    static bool Visivel(QWidget* w) { return w->isVisibleTo(fJogo); }
    // A set, because the order of the options is shuffled: it compares which texts are there and
    // not where they are. Two equal texts would collapse into one entry.
    static std::set<QString> Opcoes() {
        return {fJogo->lbOp1->Caption(), fJogo->lbOp2->Caption(), fJogo->lbOp3->Caption()};
    }
    static std::set<QString> OpcoesDe(int q) {
        return {TabQuestoes[q].OpCerta.Texto(), TabQuestoes[q].OpErrada1.Texto(),
                TabQuestoes[q].OpErrada2.Texto()};
    }
    // Reads the marks from the file on disk and not from TabQuestoes, which is how the tests tell
    // what was really saved. Record i starts at byte i * R and its mark is at offset 572; only the
    // value 1 counts. Numbers come back from 1 and in ascending order, so the mark found at 6 * R
    // + 572 is question 7.
    std::vector<int> Feitas() const {
        std::vector<int> f;
        const QByteArray b = apoio::LerArquivo(Programa("Quest1.Dat"));
        for (int i = 0; i < b.size() / R; ++i)
            if (b[i * R + 572] == 1) f.push_back(i + 1);
        return f;
    }
    QByteArray banco_;
};

TEST_F(Partida, InicioComESemSom) {
    for (bool som : {false, true}) {
        SCOPED_TRACE(som);
        Abrir();
        // Set after Abrir and before Jogar, because showing the match is what chooses between the
        // loop and the stop request. Clearing Pedidos next leaves only what the start of the match
        // asks for.
        SomLigado = som;
        som_->Pedidos.clear();
        Jogar([&] {
            EXPECT_EQ(fJogo->lbJogador->Caption(), "Jogador: Ana");
            EXPECT_EQ(fJogo->lbJogador->x(), fJogo->imBolaPt1->x());
            EXPECT_GE(fJogo->Imagem->Tag, 1);
            EXPECT_LE(fJogo->Imagem->Tag, 138);
            EXPECT_FALSE(fJogo->Imagem->Vazia());
            // An ASSERT and not an EXPECT: the next lines use this number as an index into
            // TabQuestoes.
            ASSERT_GE(PartidaAtual().QuestaoAtual, 1);
            EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
            EXPECT_EQ(Opcoes(), OpcoesDe(PartidaAtual().QuestaoAtual));
            EXPECT_EQ(fJogo->TextoOpcao(PartidaAtual().PosCerta)->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].OpCerta.Texto());
            EXPECT_EQ(fJogo->lbNumQuestao->Caption(), "1");
            EXPECT_EQ(Visivel(fJogo->imComSom), som);
            EXPECT_EQ(Visivel(fJogo->imSemSom), !som);
            EXPECT_FALSE(Visivel(fJogo->imSim));
            EXPECT_FALSE(Visivel(fJogo->lbBonus));
            EXPECT_FALSE(PartidaAtual().AjudaUsada);
        });
        EXPECT_EQ(som_->Pedidos, som ? V{"laco:Estadio2.wav"} : V{"parar"});
        // Ten questions in the bank minus the one drawn for the screen. The script answers
        // nothing, so no second question is drawn.
        EXPECT_EQ(QtdQuestoesSorteaveis(), 9);
        EXPECT_TRUE(dialogos_->Caixas.empty());
        FecharJanelas();
    }
}

// Cada controle clicável, o clique e o que segue.
TEST_F(Partida, FiacaoDosCliques) {
    Abrir();
    Jogar([&] {
        // The second pass starts from the state that imNao restored in the first one, so the loop
        // also shows that a choice can be undone and made again.
        for (QWidget* w : {static_cast<QWidget*>(fJogo->lbOpB), static_cast<QWidget*>(fJogo->lbOp2)}) {
            Clicar(w); // a letra e o texto escolhem do mesmo jeito
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 2);
            EXPECT_EQ(fJogo->p2->Color, kMarinho);
            EXPECT_EQ(fJogo->lbOp2->CorFonte, QColor(Qt::white));
            EXPECT_EQ(fJogo->lbOpB->CorFonte, QColor(Qt::white));
            EXPECT_EQ(fJogo->p2->BevelOuter, plataforma::Chanfro::Alto);
            EXPECT_EQ(fJogo->p2->BevelWidth, 2);
            EXPECT_TRUE(Visivel(fJogo->imSim) && Visivel(fJogo->imNao));
            Clicar(fJogo->lbOpA); // painéis desabilitados: nada muda
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 2);
            EXPECT_EQ(fJogo->p1->Color, kLima);
            Clicar(fJogo->imNao);
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
            EXPECT_EQ(fJogo->p2->Color, kLima);
            EXPECT_EQ(fJogo->lbOp2->CorFonte, kMarinho);
            EXPECT_EQ(fJogo->p2->BevelOuter, plataforma::Chanfro::Baixo);
            EXPECT_EQ(fJogo->p2->BevelWidth, 1);
            EXPECT_FALSE(Visivel(fJogo->imSim) || Visivel(fJogo->imNao));
            EXPECT_TRUE(fJogo->p1->isEnabled() && fJogo->p2->isEnabled() && fJogo->p3->isEnabled());
        }
        // The sound starts off here, so the icon on screen is imSemSom. Each click turns the sound
        // the other way and swaps the icon, and the requests come in that same order: loop, then
        // stop.
        som_->Pedidos.clear();
        Clicar(fJogo->imSemSom);
        EXPECT_TRUE(SomLigado);
        EXPECT_TRUE(Visivel(fJogo->imComSom));
        Clicar(fJogo->imComSom);
        EXPECT_FALSE(SomLigado);
        EXPECT_TRUE(Visivel(fJogo->imSemSom));
        EXPECT_EQ(som_->Pedidos, (V{"laco:Estadio2.wav", "parar"}));

        // Os dois botões das ajudas têm a fiação deles em teste_ajudas.
        const int questao = PartidaAtual().QuestaoAtual, pos = PartidaAtual().PosCerta;
        Responder(true);
        EXPECT_TRUE(fJogo->tmBolas->Enabled());
        EXPECT_TRUE(Visivel(fJogo->dbtComplemento));
        EXPECT_EQ(fJogo->dbtComplemento->Caption(), TabQuestoes[questao].Complemento.Texto());
        Clicar(fJogo->Letra(1)); // durante a revelação as opções não respondem
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, pos);
        // When the right option happens to be the first one, the line above cannot tell an ignored
        // click from an accepted one. The confirmation staying hidden covers that case.
        EXPECT_FALSE(Visivel(fJogo->imSim));
    });
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

TEST_F(Partida, TecladoPassaPelasMesmasRegras) {
    const std::vector<std::pair<Qt::Key, int>> teclas = {
        {Qt::Key_1, 1}, {Qt::Key_2, 2}, {Qt::Key_3, 3}, {Qt::Key_A, 1}, {Qt::Key_B, 2}, {Qt::Key_C, 3}};
    Abrir();
    Jogar([&] {
        for (auto [tecla, k] : teclas) {
            Tecla(tecla);
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, k) << tecla;
            EXPECT_EQ(fJogo->Painel(k)->Color, kMarinho);
            // For options 2 and 3 this tries to change the choice; for option 1 it repeats the
            // same key. In both cases the first choice must stand until it is undone.
            Tecla(Qt::Key_1); // escolhida: as outras teclas de opção não mudam nada
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, k);
            // Alternates the two undo keys: options 1 and 3 go back with Escape, option 2 with
            // Backspace. Each pass must end with nothing chosen, or the next key would be ignored.
            Tecla(k % 2 ? Qt::Key_Escape : Qt::Key_Backspace);
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
            EXPECT_EQ(fJogo->Painel(k)->Color, kLima);
        }
        Tecla(Qt::Key_Escape); // nada escolhido: nada acontece
        Tecla(Qt::Key_Return); // sem escolha, Enter não confirma
        EXPECT_FALSE(fJogo->tmBolas->Enabled());
        // Adding the two scores catches a goal for either side in a single check.
        EXPECT_EQ(PartidaAtual().GolsPro + PartidaAtual().GolsContra, 0);

        EliminaOpcao(Errada());
        // The digit keys have consecutive codes in Qt, so option k is Key_1 + k - 1. With the
        // right answer at 3, Errada() gives 1 both here and in the line above, and the key pressed
        // is the 1.
        Tecla(static_cast<Qt::Key>(Qt::Key_1 + Errada() - 1));
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Texto, "Não escolha a opção que já foi eliminada");

        Tecla(static_cast<Qt::Key>(Qt::Key_1 + PartidaAtual().PosCerta - 1));
        Tecla(Qt::Key_Enter);
        // The goal counts at the confirmation, before any tick of the reveal. Key_Enter is the
        // keypad key; Key_Return, tried earlier without a choice, is the main one.
        EXPECT_EQ(PartidaAtual().GolsPro, 1);
        EXPECT_TRUE(fJogo->tmBolas->Enabled());
        Tecla(Qt::Key_2); // revelação: nada responde
        Tecla(Qt::Key_Escape);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, PartidaAtual().PosCerta);
        EXPECT_TRUE(fJogo->tmBolas->Enabled());
    });
}

TEST_F(Partida, OpcaoEliminadaTemAparenciaPropriaERecusaOClique) {
    Abrir();
    Jogar([&] {
        // Called directly, without going through a help button, so only the look and the refusal
        // are at play. Option 2 is fixed and may even be the right one; the refusal depends on the
        // elimination and not on the answer.
        EliminaOpcao(2);
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, 2);
        EXPECT_EQ(fJogo->p2->Color, kCeleste);
        for (auto* lb : {fJogo->lbOp2, fJogo->lbOpB}) {
            EXPECT_EQ(lb->CorFonte, kCinza);
            EXPECT_TRUE(lb->font().strikeOut());
        }
        Clicar(fJogo->lbOp2);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
        EXPECT_FALSE(Visivel(fJogo->imSim));
        Clicar(fJogo->lbOpA); // a escolhida fica branca; a eliminada segue cinza
        EXPECT_EQ(fJogo->lbOpA->CorFonte, QColor(Qt::white));
        EXPECT_EQ(fJogo->lbOpB->CorFonte, kCinza);
        Clicar(fJogo->imNao);
        LimpaOpcoes();
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, 0);
        EXPECT_EQ(fJogo->p2->Color, kLima);
        EXPECT_FALSE(fJogo->lbOp2->font().strikeOut());
        EXPECT_EQ(fJogo->lbOp2->CorFonte, kMarinho);
    });
    // Exactly one box in the whole match: the click on the eliminated option warns, while choosing
    // the first option and undoing it do not.
    EXPECT_EQ(dialogos_->Caixas.size(), 1u);
    EXPECT_EQ(dialogos_->Caixas[0].Texto, "Não escolha a opção que já foi eliminada");
}

TEST_F(Partida, NomesAcessiveisDaPerguntaEDasOpcoes) {
    Abrir();
    Jogar([&] {
        EXPECT_EQ(fJogo->lbPergunta->accessibleName(),
                  "Pergunta: " + TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
        for (int k = 1; k <= 3; ++k) {
            // The letter comes from the position: 1 is A, 2 is B, 3 is C. The option text goes in
            // with the last arg, so a percent sign inside it is not taken for another placeholder.
            const QString nome = QStringLiteral("Opção %1: %2")
                                     .arg(QChar('A' + k - 1))
                                     .arg(fJogo->TextoOpcao(k)->Caption());
            EXPECT_EQ(fJogo->Painel(k)->accessibleName(), nome);
            EXPECT_EQ(fJogo->TextoOpcao(k)->accessibleName(), nome);
        }
        EXPECT_EQ(fJogo->bbAuxilio->accessibleName(), "Auxílio Técnico");
        EXPECT_EQ(fJogo->imSair->accessibleName(), "Fim de Jogo");
        EXPECT_EQ(fJogo->imSair->toolTip(), "Fim de Jogo");
        EXPECT_EQ(fJogo->imSair->cursor().shape(), Qt::ForbiddenCursor);
        EXPECT_FALSE(fJogo->imSim->accessibleName().isEmpty());
        EXPECT_FALSE(fJogo->imNao->accessibleName().isEmpty());
        // The choice must also reach a screen reader, which cannot see the panel change colour:
        // the name stays the option text and the description carries the state.
        Clicar(fJogo->lbOpC);
        EXPECT_EQ(fJogo->p3->accessibleDescription(), "escolhida");
    });
}

TEST_F(Partida, PosicoesDasOpcoesNaoDependemDoArquivo) {
    Abrir();
    // The question is set by hand and no match is started, so MostraOpcoes can be repeated on the
    // same question without spending the bank.
    PartidaAtual().QuestaoAtual = 1;
    const TRegQuestao& q = TabQuestoes[1];
    std::array<int, 4> certa{};
    std::map<std::pair<int, int>, int> errada1; // (posição da certa, posição da errada 1)
    const int n = 3000;
    // Each pass shuffles again and checks that the returned position really holds the right text.
    // MostraOpcoes fills the captions and returns the position; the caller is the one who stores
    // it in PosCerta.
    for (int i = 0; i < n; ++i) {
        const int pos = MostraOpcoes();
        ASSERT_EQ(fJogo->TextoOpcao(pos)->Caption(), q.OpCerta.Texto());
        ++certa[pos];
        for (int k = 1; k <= 3; ++k)
            if (fJogo->TextoOpcao(k)->Caption() == q.OpErrada1.Texto()) ++errada1[{pos, k}];
        ASSERT_EQ(Opcoes(), OpcoesDe(1));
    }
    // Each position should get about 3000 / 3 = 1000 right answers. The standard deviation is
    // close to 26, so a margin of 150 is nearly six of them: chance alone should practically not
    // fail it, but a fixed or lopsided order will.
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(certa[k], n / 3, 150) << k;
    for (int c = 1; c <= 3; ++c)
        for (int k = 1; k <= 3; ++k)
            if (k != c) {
                // With the right answer in place, the first wrong one should split evenly between
                // the other two positions, around 500 each. A pair that did not occur reads as 0
                // from the map and fails the margin. This catches a shuffle that moves only the
                // right option.
                const int vezes = errada1[{c, k}];
                EXPECT_NEAR(vezes, certa[c] / 2, 110) << c << "," << k;
            }
}

TEST_F(Partida, BancoComUmaSoQuestaoSorteiaAQuestaoEAMarca) {
    // Leaves question 7 as the only one to draw, which makes the result certain without scripting
    // the draw. The marks must go in before Abrir writes the bank.
    for (int i = 1; i <= 10; ++i)
        if (i != 7) apoio::Registro(banco_, i).JaFeita = 1;
    Abrir();
    // SorteiaQuestao is called without Jogar on purpose: starting a match with fewer than four new
    // questions would begin a new round and clear these marks.
    ASSERT_TRUE(SorteiaQuestao());
    EXPECT_EQ(PartidaAtual().QuestaoAtual, 7);
    EXPECT_EQ(TabQuestoes[7].JaFeita, 1);
    // The draw marks both tables at once. The file is another matter: it only receives the marks
    // when the form is destroyed or a new round begins.
    EXPECT_EQ(TabQuestoesArq[7].JaFeita, 1);
    EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[7].Pergunta.Texto());
    EXPECT_FALSE(SorteiaQuestao()); // nada mais a sortear: nada muda
    EXPECT_EQ(PartidaAtual().QuestaoAtual, 7);
}

TEST_F(Partida, AcertoSemSomNaoTocaECresceUmaBola) {
    Abrir();
    Jogar([&] {
        som_->Pedidos.clear();
        // Zeroed just before the answer so that the waits counted below belong to this goal alone.
        plataforma::teste::ZerarRelogio();
        Responder(true);
        EXPECT_TRUE(som_->Pedidos.empty());
        EXPECT_EQ(PartidaAtual().GolsPro, 1);
        EXPECT_EQ(PartidaAtual().GolsContra, 0);
        EXPECT_TRUE(Visivel(fJogo->imBolaPt1));
        EXPECT_FALSE(Visivel(fJogo->imBolaPt2));
        // Six waits of 100 ms, one for each size the growing ball goes through. In this
        // constructor the first number is the count and the second the value.
        EXPECT_EQ(plataforma::teste::EsperasFeitas(), std::vector<int>(6, 100));
    });
}

TEST_F(Partida, SomDoErroPeloSorteio) {
    // The values sit at the edges of the ranges: 0 is silent, 1 and 5 play the first sound, 6 and
    // 9 the second. Moving a boundary by one breaks a case.
    const std::vector<std::pair<int, V>> casos = {
        {0, {}}, {1, {"uma:errada1.wav"}}, {5, {"uma:errada1.wav"}}, {6, {"uma:errada2.wav"}},
        {9, {"uma:errada2.wav"}}};
    for (const auto& [r, sons] : casos) {
        SCOPED_TRACE(r);
        Abrir();
        SomLigado = true;
        // r comes from a structured binding, which a lambda in C++17 cannot capture by name; r = r
        // makes an ordinary copy of it.
        Jogar([&, r = r] {
            som_->Pedidos.clear();
            // Queued right before the answer, so that the value is waiting when the error sound is
            // drawn and not when the match starts.
            plataforma::teste::RoteirizarSorteios({r});
            Responder(false);
            EXPECT_EQ(PartidaAtual().GolsContra, 1);
            EXPECT_TRUE(Visivel(fJogo->imBolaPerd1));
        });
        EXPECT_EQ(som_->Pedidos, sons);
        FecharJanelas();
    }
}

TEST_F(Partida, BonusNaQuartaQuestao) {
    const QString semGol = " Você ganhou uma figurinha bônus por não ter tomado nenhum gol.";
    const QString semAjuda = " Você ganhou uma figurinha bônus por não ter usado ajuda.";
    struct Caso {
        std::array<bool, 4> Respostas;
        bool Ajuda;
        int Figurinhas;
        QString Bonus;
    };
    // The expected numbers follow one sum: a win gives 3, plus 1 for each bonus sentence. So 4 x 0
    // without help is 3 + 1 + 1 = 5, and with help 4; 3 x 1 without help is also 4. A draw gives 1
    // and no bonus, even without help.
    const std::vector<Caso> casos = {
        {{true, true, true, true}, false, 5, semGol + semAjuda},
        {{true, true, true, true}, true, 4, semGol},
        {{true, false, true, true}, false, 4, semAjuda},
        {{true, false, true, false}, false, 1, ""},
        {{false, false, true, false}, false, 9, ""}, // perdeu: figurinhas ganhas não mudam
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Figurinhas);
        Abrir();
        // A starting value that none of the winning or drawing cases produces, so the lost match
        // can show that the count was left alone.
        FigurinhasGanhas = 9;
        Jogar([&] {
            for (int q = 0; q < kQuestoesPorPartida; ++q) {
                if (q == kQuestoesPorPartida - 1) {
                    // Has to be set before the fourth answer: the stickers and the bonus text are
                    // settled at that confirmation, not at the end of the reveal.
                    PartidaAtual().AjudaUsada = c.Ajuda; // as ajudas marcam isto quando usadas
                    EXPECT_FALSE(Visivel(fJogo->lbBonus));
                }
                Responder(c.Respostas[static_cast<std::size_t>(q)]);
                // The last reveal is left out because it would end the match; the checks below
                // read the form while it is still open.
                if (q < kQuestoesPorPartida - 1) Revelacao();
            }
            EXPECT_EQ(FigurinhasGanhas, c.Figurinhas);
            EXPECT_EQ(fJogo->lbBonus->Caption(), c.Bonus);
            EXPECT_TRUE(Visivel(fJogo->lbBonus));
            // The bonus text can hold two sentences, and its right edge must still stop before the
            // exit button.
            EXPECT_LE(fJogo->lbBonus->x() + fJogo->lbBonus->width(), fJogo->imSair->x());
        });
        FecharJanelas();
    }
}

TEST_F(Partida, RevelacaoPiscaAsQuatroCoresEmVinteECincoTiques) {
    Abrir();
    Jogar([&] {
        const int k = PartidaAtual().PosCerta;
        Responder(true);
        // Returns which of the four markers is lit on the right option, or 0 for none. On the way
        // it checks that the other two options stay dark and that at most one marker is lit.
        auto visivel = [&] {
            int qual = 0, quantos = 0;
            for (int f = 1; f <= 4; ++f)
                if (Visivel(fJogo->Marcador(k, f))) qual = f, ++quantos;
            for (int j = 1; j <= 3; ++j)
                for (int f = 1; f <= 4; ++f)
                    if (j != k) {
                        EXPECT_FALSE(Visivel(fJogo->Marcador(j, f)));
                    }
            EXPECT_LE(quantos, 1);
            return qual;
        };
        std::vector<int> cores;
        for (int t = 1; t <= 24; ++t) {
            fJogo->tmBolas->Disparar();
            cores.push_back(visivel());
        }
        std::vector<int> esperadas = {0};
        // The first tick lights nothing, and from the second on the markers go round in order:
        // tick 2 gives 1, tick 5 gives 4, tick 6 goes back to 1, and tick 24 gives 22 % 4 + 1 = 3.
        for (int t = 2; t <= 24; ++t) esperadas.push_back((t - 2) % 4 + 1);
        EXPECT_EQ(cores, esperadas);
        EXPECT_TRUE(fJogo->tmBolas->Enabled());
        fJogo->tmBolas->Disparar(); // o 25º encerra
        EXPECT_FALSE(fJogo->tmBolas->Enabled());
        EXPECT_EQ(visivel(), 0);
        EXPECT_FALSE(Visivel(fJogo->dbtComplemento));
        EXPECT_EQ(fJogo->Painel(k)->BevelOuter, plataforma::Chanfro::Baixo);
        // A fase não volta a zero: a próxima revelação já começa na bola branca.
        Responder(false);
        // Read again because a new question is on screen. The answer was wrong, yet the ball
        // blinks on the right option and not on the chosen one.
        const int k2 = PartidaAtual().PosCerta;
        fJogo->tmBolas->Disparar();
        EXPECT_TRUE(Visivel(fJogo->Marcador(k2, 1)));
    });
}

TEST_F(Partida, TresRevelacoesTrazemQuestoesNovasEAQuartaEncerra) {
    Abrir();
    PartidaAtual().GolsPro = 9; // a criação da janela zera o placar
    PartidaAtual().GolsContra = 9;
    plataforma::DestruirForm(fJogo);
    plataforma::CriarForm(fJogo);
    // The recreated form has a timer of its own with its normal interval, so the real clock must
    // be held back again.
    SemRelogioReal();
    EXPECT_EQ(PartidaAtual().GolsPro, 0);
    EXPECT_EQ(PartidaAtual().GolsContra, 0);
    bool placarComJanela = false;
    // The score is looked at while the scoreboard is being shown, since it is back to zero once
    // the match returns. The flag starts false, so a scoreboard that does not appear fails the
    // test instead of passing unseen.
    roteiro_->Quando("fPlacar", [&](TForm& f) {
        placarComJanela = fJogo->isVisible() && PartidaAtual().GolsPro == 3 && PartidaAtual().GolsContra == 1;
        f.Close();
    });
    Jogar([&] {
        std::set<int> vistas = {PartidaAtual().QuestaoAtual};
        for (int q = 2; q <= kQuestoesPorPartida; ++q) {
            // q is the question about to appear, so q == 3 means that the second answer is the
            // wrong one. With the right answer after the loop, the match ends 3 x 1.
            Responder(q != 3);
            Revelacao();
            EXPECT_EQ(fJogo->lbNumQuestao->Caption(), QString::number(q));
            EXPECT_EQ(PartidaAtual().NumQuestao, q);
            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
            EXPECT_TRUE(vistas.insert(PartidaAtual().QuestaoAtual).second);
            EXPECT_EQ(Opcoes(), OpcoesDe(PartidaAtual().QuestaoAtual));
            EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
            EXPECT_FALSE(fJogo->FimPedido());
        }
        Responder(true);
        // The fourth confirmation only raises FimDeJogo; the form asks to close when the reveal
        // ends, and the flag is lowered then. Closing earlier would cut off the last explanation.
        EXPECT_TRUE(PartidaAtual().FimDeJogo);
        Revelacao();
        EXPECT_TRUE(fJogo->FimPedido());
        EXPECT_FALSE(PartidaAtual().FimDeJogo);
        EXPECT_EQ(PartidaAtual().QuestoesPorJogo, 4);
    });
    EXPECT_TRUE(placarComJanela);
    EXPECT_EQ(roteiro_->Mostradas, (V{"fJogo", "fPlacar"}));
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_EQ(PartidaAtual().GolsPro, 0);
}

TEST_F(Partida, SairComNaoDeixaTudoComoEstava) {
    Abrir();
    SomLigado = true; // apito e saída só tocam com o som ligado
    Jogar([&] {
        Clicar(fJogo->lbOp2);
        // Position, question and choice are kept to compare after the "No". Leaving for real moves
        // the window down, so an unchanged geometry together with an empty list of waits shows
        // that the movement did not begin.
        const QRect lugar = fJogo->geometry();
        const int questao = PartidaAtual().QuestaoAtual;
        som_->Pedidos.clear();
        plataforma::teste::ZerarRelogio();
        dialogos_->Respostas = {false};
        Clicar(fJogo->imSair);
        // The whistle comes with the question and not with the exit, so it plays even when the
        // answer is no.
        EXPECT_EQ(som_->Pedidos, V{"uma:apito.wav"});
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Tipo, "confirmar");
        EXPECT_EQ(dialogos_->Caixas[0].Texto, "Deseja mesmo sair deste jogo?");
        EXPECT_EQ(fJogo->geometry(), lugar);
        EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 2);
        EXPECT_TRUE(Visivel(fJogo->imSim));
        EXPECT_FALSE(fJogo->FimPedido());
        EXPECT_TRUE(plataforma::teste::EsperasFeitas().empty());
        // Durante a revelação o Não também a deixa seguir.
        Clicar(fJogo->imSim);
        dialogos_->Respostas = {false};
        Clicar(fJogo->imSair);
        EXPECT_TRUE(fJogo->tmBolas->Enabled());
    });
}

// Com o laço de verdade e a caixa da tela: Enter na pergunta de sair deixa a partida seguir
// (o padrão é o "Não"); só um clique no "Sim" a encerra.
TEST_F(Partida, EnterNaCaixaDeSairSegueAPartidaEOSimEncerra) {
    // Without the script, ShowModal blocks in Qt's own event loop. Whatever must happen inside it
    // has to be scheduled beforehand.
    roteiro_.reset(); // laço modal real
    auto anterior =
        plataforma::CosturaDialogos().Instalar(plataforma::teste::CriarDialogosDaTela());
    Abrir();
    auto naCaixa = [](std::function<void(QMessageBox*)> f) {
        // The timer is set before the click on imSair because that click does not return until the
        // box closes; the zero delay fires inside the loop of the box. f is captured by copy,
        // since the parameter is gone by the time it runs.
        QTimer::singleShot(0, [f] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->text(), "Deseja mesmo sair deste jogo?");
            f(caixa);
        });
    };
    int caixas = 0;
    bool seguiu = false, encerrou = false;
    // Scheduled before ShowModal for the same reason. The results go into flags checked after the
    // match, so a script that stops halfway leaves them false and the test fails.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(fJogo->EmModal());
        const int questao = PartidaAtual().QuestaoAtual;
        naCaixa([&](QMessageBox* c) {
            ++caixas;
            QTest::keyClick(c, Qt::Key_Return);
        });
        Clicar(fJogo->imSair);
        seguiu =
            !fJogo->FimPedido() && fJogo->isVisible() && PartidaAtual().QuestaoAtual == questao && PartidaAtual().NumQuestao == 1;
        naCaixa([&](QMessageBox* c) {
            ++caixas;
            for (QAbstractButton* b : c->buttons())
                if (b->text() == "&Sim") QTest::mouseClick(b, Qt::LeftButton);
        });
        Clicar(fJogo->imSair);
        encerrou = fJogo->FimPedido();
    });
    fJogo->NomeJogador = "Ana";
    fJogo->ShowModal();
    EXPECT_EQ(caixas, 2);
    EXPECT_TRUE(seguiu);
    EXPECT_TRUE(encerrou);
    EXPECT_FALSE(fJogo->isVisible());
    // Gives back the dialogs that were installed before, which Instalar returned above, so the
    // ones on screen do not stay in place after this test.
    plataforma::CosturaDialogos().Instalar(std::move(anterior));
}

TEST_F(Partida, SairComSimBalancaDescendoEFechaSemPlacar) {
    Abrir();
    SomLigado = true; // apito e saída só tocam com o som ligado
    Jogar([&] {
        Clicar(fJogo->lbOp1);
        Clicar(fJogo->imSim); // sai no meio da revelação
        const int topo = fJogo->y();
        const int altura = fJogo->height();
        som_->Pedidos.clear();
        plataforma::teste::ZerarRelogio();
        plataforma::teste::RoteirizarSorteios({4, 8}); // dy 7, dx 14
        dialogos_->Respostas = {true};
        std::vector<QPoint> posicoes;
        int esquerda = fJogo->x();
        // Notes the position of the window at each move it makes. Returning false lets the event
        // go on to the form, so watching does not change the movement.
        struct Filtro : QObject {
            std::vector<QPoint>* p;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Move) p->push_back(static_cast<QWidget*>(o)->pos());
                return false;
            }
        } filtro;
        filtro.p = &posicoes;
        fJogo->installEventFilter(&filtro);
        Clicar(fJogo->imSair);
        fJogo->removeEventFilter(&filtro);
        EXPECT_EQ(som_->Pedidos, (V{"uma:apito.wav", "uma:Saida.wav"}));
        // One wait of 20 ms for every four pixels of height: a form 400 high would make 100 steps.
        // The division is whole, as in the number of steps itself.
        EXPECT_EQ(plataforma::teste::EsperasFeitas(), std::vector<int>(altura / 4, 20));
        EXPECT_TRUE(fJogo->FimPedido());
        EXPECT_FALSE(fJogo->tmBolas->Enabled());
        EXPECT_EQ(fJogo->y(), topo);
        ASSERT_GE(posicoes.size(), 10u);
        // Step i + 1 is 7 pixels below the one before: 7, 14, 21 from the top. The last step is
        // left out of the loop, and the check above confirms that the form ends at its original
        // height. Sideways the window stays within 50 + 14 = 64 pixels of where it was.
        for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(altura / 4); ++i) {
            EXPECT_EQ(posicoes[i].y(), topo + 7 * int(i + 1));
            EXPECT_LE(std::abs(posicoes[i].x() - esquerda), 50 + 14);
        }
    });
    // Leaving halfway skips the scoreboard: fJogo is the only form shown.
    EXPECT_EQ(roteiro_->Mostradas, V{"fJogo"});
}

TEST_F(Partida, CresceBolaDe5A50EVoltaAoTamanho) {
    Abrir();
    Jogar([&] {
        std::vector<int> lados;
        struct Filtro : QObject {
            std::vector<int>* l;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Resize) {
                    const QSize s = static_cast<QResizeEvent*>(e)->size();
                    EXPECT_EQ(s.width(), s.height());
                    l->push_back(s.width());
                }
                return false;
            }
        } filtro;
        filtro.l = &lados;
        auto* bola = fJogo->imBolaPerd3;
        const QRect antes = bola->geometry();
        bola->installEventFilter(&filtro);
        plataforma::teste::ZerarRelogio();
        CresceBola(bola);
        bola->removeEventFilter(&filtro);
        // Seven sizes but six waits: the ball pauses at each size from 5 to 50 and goes back to
        // its own size without another pause. The filter also checks that it stays square all
        // along.
        EXPECT_EQ(lados, (std::vector<int>{5, 8, 14, 23, 35, 50, antes.width()}));
        EXPECT_EQ(bola->geometry(), antes);
        EXPECT_TRUE(Visivel(bola));
        EXPECT_EQ(plataforma::teste::EsperasFeitas(), std::vector<int>(6, 100));
    });
}

TEST_F(Partida, GolsComATorcida) {
    struct Caso {
        int n, r;
        QString legenda;
        int bolas;
    };
    // The draw picks the cheer: 0 keeps the plain caption, 1 and 2 change it, and with 2 the text
    // depends on the number of goals. The rows with 0 and 7 goals fall outside the six balls:
    // nothing is shown and the caption stays.
    const std::vector<Caso> casos = {
        {1, 0, "Jogador: Ana", 1},   {1, 1, "Parabéns Ana", 1},   {1, 2, "Muito bem Ana", 1},
        {2, 2, "Graaaaaande Ana", 2}, {3, 2, "Mais um gol Ana", 3}, {4, 2, "Gooooooolll, do Ana", 4},
        {5, 2, "Goleada Ana", 5},     {6, 2, "Goooooolll Ana", 6},  {7, 2, "Jogador: Ana", 0},
        {0, 2, "Jogador: Ana", 0}};
    Abrir();
    Jogar([&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.n * 10 + c.r);
            // Each case starts from the same point, with the caption restored and the six balls
            // showing. This way MostraGols has to hide the extra ones itself, and a leftover from
            // the previous case cannot pass for a result.
            fJogo->lbJogador->SetCaption("Jogador: Ana");
            fJogo->PosicionarJogador(fJogo->imBolaPt1->x());
            for (int i = 1; i <= 6; ++i) fJogo->BolaPro(i)->show();
            plataforma::teste::ZerarRelogio();
            plataforma::teste::RoteirizarSorteios({c.r, 99});
            MostraGols(c.n);
            EXPECT_EQ(fJogo->lbJogador->Caption(), c.legenda);
            EXPECT_TRUE(Visivel(fJogo->lbJogador));
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(Visivel(fJogo->BolaPro(i)), i <= c.bolas) << i;
            EXPECT_EQ(plataforma::teste::TempoVirtual(), 600 * c.bolas);
            // The label sits just after the last ball shown: with 3 goals it takes the place of
            // ball 4. With 6 there is no next ball, so it goes 5 pixels past the end of the sixth;
            // with 0 or 7 it stays at the first.
            int x = fJogo->imBolaPt1->x();
            if (c.n >= 1 && c.n <= 5) x = fJogo->BolaPro(c.n + 1)->x();
            if (c.n == 6) x = fJogo->imBolaPt6->x() + fJogo->imBolaPt6->width() + 5;
            EXPECT_EQ(fJogo->lbJogador->x(), x);
            // O sorteio só acontece quando há bolas: o 99 fica para o próximo.
            EXPECT_EQ(plataforma::Random(100), c.bolas ? 99 : c.r);
        }
        // Nome comprido: a torcida não invade as bolinhas dos gols sofridos.
        fJogo->NomeJogador = QString(40, 'M');
        plataforma::teste::RoteirizarSorteios({2});
        MostraGols(6);
        // Ball 8 is the limit because the balls for goals conceded are filled from right to left,
        // which makes it the leftmost of them.
        EXPECT_LE(fJogo->lbJogador->x() + fJogo->lbJogador->width(), fJogo->imBolaPerd8->x());
    });
}

TEST_F(Partida, GolsSofridosDeZeroANove) {
    Abrir();
    Jogar([&] {
        // There are eight balls, so 9 is out of range and shows none, just like 0. All eight are
        // shown before each case, so the hiding is the work of MostraGolsSofridos. Three goals
        // take 600 * 3 = 1800 ms.
        for (int n : {8, 3, 9, 0}) {
            SCOPED_TRACE(n);
            for (int i = 1; i <= 8; ++i) fJogo->BolaContra(i)->show();
            plataforma::teste::ZerarRelogio();
            MostraGolsSofridos(n);
            const int vistas = n <= 8 ? n : 0;
            for (int i = 1; i <= 8; ++i) EXPECT_EQ(Visivel(fJogo->BolaContra(i)), i <= vistas) << i;
            EXPECT_EQ(plataforma::teste::TempoVirtual(), 600 * vistas);
        }
        // Da direita para a esquerda.
        EXPECT_GT(fJogo->imBolaPerd1->x(), fJogo->imBolaPerd8->x());
    });
}

TEST_F(Partida, JanelaDestruidaGravaExatamenteAsQuestoesSorteadas) {
    Abrir();
    std::vector<int> sorteadas;
    dialogos_->Respostas = {true};
    Jogar([&] {
        sorteadas.push_back(PartidaAtual().QuestaoAtual);
        Responder(true);
        Revelacao();
        sorteadas.push_back(PartidaAtual().QuestaoAtual);
        // A substituição sorteia por cima da questão na tela; as duas contam como feitas.
        ASSERT_TRUE(SorteiaQuestao());
        // The draw changes the question but not the order of the options on screen. Without
        // storing the new position, PosCerta would still point at the answer of the previous
        // question.
        PartidaAtual().PosCerta = MostraOpcoes();
        sorteadas.push_back(PartidaAtual().QuestaoAtual);
        Clicar(fJogo->imSair); // sai com a questão na tela
    });
    EXPECT_EQ(Feitas(), std::vector<int>{}); // nada gravado antes da destruição
    // Release is what writes the marks, and it also clears the pointer; until then the file has no
    // mark even though the match is over.
    fJogo->Release();
    EXPECT_EQ(fJogo, nullptr);
    // Feitas returns ascending numbers and the draw does not, so the list is sorted before the
    // comparison.
    std::sort(sorteadas.begin(), sorteadas.end());
    EXPECT_EQ(Feitas(), sorteadas);
    // Só o byte da marca muda em cada uma.
    QByteArray esperado = banco_;
    for (int q : sorteadas) apoio::Registro(esperado, q).JaFeita = 1;
    EXPECT_EQ(apoio::LerArquivo(Programa("Quest1.Dat")), esperado);
}

// Sem quatro questões novas a rodada recomeça antes da partida: aviso, marcas limpas no
// arquivo de uma vez, e a partida começa normalmente. Um banco vazio não tem rodada nova.
TEST_F(Partida, SemQuatroQuestoesNovasARodadaRecomecaAntesDaPartida) {
    // Seven done leaves questions 8, 9 and 10, three in all, just one short of the four a match
    // needs.
    for (int feitas : {7, 9, 10}) {
        SCOPED_TRACE(feitas);
        banco_ = apoio::BancoDe(10);
        for (int i = 1; i <= feitas; ++i) apoio::Registro(banco_, i).JaFeita = 1;
        apoio::Registro(banco_, 10).JaFeita = 7; // outra marca qualquer: não é "feita"
        Abrir();
        dialogos_->Caixas.clear();
        std::vector<int> noArquivoAoComecar;
        int sorteaveisAoComecar = -1;
        Jogar([&] {
            // Taken inside the match because the state is different afterwards: destroying the
            // form writes the question on screen into the file.
            noArquivoAoComecar = Feitas();
            sorteaveisAoComecar = QtdQuestoesSorteaveis();
            EXPECT_GE(PartidaAtual().QuestaoAtual, 1);
            EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
        });
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Tipo, "mensagem");
        EXPECT_EQ(dialogos_->Caixas[0].Texto, kTextoNovaRodada);
        // O arquivo regravado na rodada nova ainda não tem a questão da tela; as tabelas sim.
        EXPECT_EQ(noArquivoAoComecar, std::vector<int>{});
        EXPECT_EQ(sorteaveisAoComecar, 9);
        fJogo->Release();
        EXPECT_EQ(Feitas(), std::vector<int>{PartidaAtual().QuestaoAtual});
        QByteArray esperado = banco_;
        // The new round turns the ones into zeros and keeps the 7 of record 10. The question on
        // screen then gets its 1, even if it is record 10 itself, which is why that line comes
        // after the loop.
        for (int i = 1; i <= 10; ++i) apoio::Registro(esperado, i).JaFeita = i == 10 ? 7 : 0;
        apoio::Registro(esperado, PartidaAtual().QuestaoAtual).JaFeita = 1;
        EXPECT_EQ(apoio::LerArquivo(Programa("Quest1.Dat")), esperado);
        FecharJanelas();
    }
    // Banco vazio: nem rodada nova, nem partida.
    banco_.clear();
    Abrir();
    // A known content in the captions file shows afterwards that the refused match did not rewrite
    // it. The lists are cleared too, since the rounds above left boxes and forms in them.
    CriarNoPrograma("PastaImg/LegendasImg.Dat", "x");
    som_->Pedidos.clear();
    dialogos_->Caixas.clear();
    roteiro_->Mostradas.clear();
    Jogar([] { ADD_FAILURE() << "a partida não devia começar"; });
    ASSERT_EQ(dialogos_->Caixas.size(), 1u);
    EXPECT_TRUE(dialogos_->Caixas[0].Texto.contains("vazio")) << dialogos_->Caixas[0].Texto.toStdString();
    EXPECT_FALSE(fJogo->isVisible());
    EXPECT_TRUE(roteiro_->Mostradas.empty());
    EXPECT_TRUE(fJogo->Imagem->Vazia()); // nenhuma figurinha gasta
    EXPECT_EQ(apoio::LerArquivo(Programa("PastaImg/LegendasImg.Dat")), "x");
    EXPECT_TRUE(som_->Pedidos.empty());
}

// O banco acaba no meio da partida: a rodada recomeça e a partida segue até a quarta questão,
// sem repetir as que ela já mostrou enquanto houver outras.
TEST_F(Partida, BancoQueAcabaNoMeioRecomecaARodadaESegue) {
    // Six questions with two done leave exactly four, enough to start without a new round. The
    // first question, the substitution and the two that follow use them up, so the bank is empty
    // on question 3 of the match.
    banco_ = apoio::BancoDe(6);
    for (int i = 1; i <= 2; ++i) apoio::Registro(banco_, i).JaFeita = 1;
    Abrir();
    std::vector<int> daPartida;
    Jogar([&] {
        daPartida.push_back(PartidaAtual().QuestaoAtual);
        ASSERT_TRUE(SorteiaQuestao()); // uma substituição gasta uma questão a mais
        PartidaAtual().PosCerta = MostraOpcoes();
        daPartida.push_back(PartidaAtual().QuestaoAtual);
        for (int q = 1; q <= 2; ++q) {
            Responder(true);
            Revelacao();
            daPartida.push_back(PartidaAtual().QuestaoAtual);
        }
        EXPECT_EQ(PartidaAtual().NumQuestao, 3);
        // An empty bank does not warn by itself: the box appears only when the next question is
        // needed, after the third reveal.
        EXPECT_EQ(QtdQuestoesSorteaveis(), 0);
        EXPECT_TRUE(dialogos_->Caixas.empty());
        Responder(true);
        Revelacao(); // precisa da quarta: rodada nova
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Texto, kTextoNovaRodada);
        EXPECT_FALSE(fJogo->FimPedido());
        EXPECT_EQ(PartidaAtual().NumQuestao, 4);
        EXPECT_EQ(fJogo->lbNumQuestao->Caption(), "4");
        // As duas feitas antes da partida voltaram; as da partida, não.
        EXPECT_TRUE(PartidaAtual().QuestaoAtual == 1 || PartidaAtual().QuestaoAtual == 2) << PartidaAtual().QuestaoAtual;
        EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
        Responder(true);
        Revelacao();
    });
    EXPECT_EQ(roteiro_->Mostradas, (V{"fJogo", "fPlacar"}));
    EXPECT_EQ(dialogos_->Caixas.size(), 1u);
    fJogo->Release();
    // No arquivo: as quatro da partida antes da rodada nova e a da rodada nova.
    EXPECT_EQ(Feitas().size(), 5u);
}

TEST_F(Partida, FiguraQueNaoAbreNaoImpedeAPartida) {
    QFile::remove(Programa("PastaImg/imagem00001.bmp"));
    // The numbers are padded to five digits, so 7 becomes imagem00007. All 138 go because the
    // picture is drawn at random, and removing a file that does not exist does no harm.
    for (int d = 2; d <= 138; ++d)
        QFile::remove(Programa(QStringLiteral("PastaImg/imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0'))));
    Abrir();
    Jogar([&] {
        EXPECT_GE(PartidaAtual().QuestaoAtual, 1);
        EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
    });
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("imagem"));
}

// O leitor de tela acompanha a partida pelos avisos: a questão com as três opções, a opção
// escolhida, certo ou errado (com a certa e a explicação) e o placar; e o placar final com as
// figurinhas ganhas.
// "Explicação até eu continuar" ligada: depois dos 25 tiques a explicação fica, com a bola
// acesa na certa, até Enter, Espaço ou um clique; nada disso escolhe opção da questão nova.
// As ajudas não valem durante a espera. Desligada, o 25º tique segue como sempre.
TEST_F(Partida, ExplicacaoAteEuContinuarEsperaATecla) {
    Abrir();
    DefinirExplicacaoAteContinuar(true);
    Jogar([&] {
        // QApplication::focusWidget only answers for the active window, so without this the focus
        // checks below would have nothing to compare.
        fJogo->activateWindow();
        const int k = PartidaAtual().PosCerta;
        Clicar(fJogo->Letra(k));
        Tecla(Qt::Key_Return); // confirma pela tecla: o foco estava na confirmação
        EXPECT_EQ(QApplication::focusWidget(), fJogo->dbtComplemento);
        EXPECT_TRUE(fJogo->lbAviso->accessibleName().endsWith(
            "Aperte Enter, Espaço ou clique para continuar."));
        // The 25 ticks end with the timer stopped and the same question on screen. The number of
        // the question only moves when the player continues.
        Revelacao();
        EXPECT_TRUE(fJogo->EsperandoContinuar());
        EXPECT_FALSE(fJogo->tmBolas->Enabled());
        EXPECT_TRUE(Visivel(fJogo->dbtComplemento));
        EXPECT_TRUE(fJogo->dbtComplemento->Caption().endsWith(
            "Aperte Enter, Espaço ou clique para continuar."));
        EXPECT_EQ(PartidaAtual().NumQuestao, 1);
        Clicar(fJogo->bbSubst); // a questão acabou: nada a trocar
        EXPECT_EQ(roteiro_->Mostradas, (V{"fJogo"}));
        Tecla(Qt::Key_Space);
        EXPECT_FALSE(fJogo->EsperandoContinuar());
        EXPECT_EQ(PartidaAtual().NumQuestao, 2);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
        // O foco volta às opções (não à janela): a primeira que responde.
        EXPECT_EQ(QApplication::focusWidget(), fJogo->lbOp1);

        // Um clique em qualquer ponto segue; a soltura dele não escolhe a opção de baixo.
        Responder(false);
        Revelacao();
        EXPECT_TRUE(fJogo->EsperandoContinuar());
        Clicar(fJogo->lbOp2);
        EXPECT_EQ(PartidaAtual().NumQuestao, 3);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
        EXPECT_FALSE(Visivel(fJogo->imSim));

        // Desligada: o 25º tique já traz a questão seguinte.
        DefinirExplicacaoAteContinuar(false);
        Responder(true);
        Revelacao();
        EXPECT_FALSE(fJogo->EsperandoContinuar());
        EXPECT_EQ(PartidaAtual().NumQuestao, 4);
    });
}

TEST_F(Partida, AvisosParaOLeitorDeTela) {
    Abrir();
    Jogar([&] {
        const TfJogo* j = fJogo;
        auto aviso = [j] { return j->lbAviso->accessibleName(); };
        auto texto = [j](int k) { return j->TextoOpcao(k)->Caption(); };
        const QString pergunta = TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto();
        // Passing the four texts in one arg call replaces the placeholders together, so a percent
        // sign in the question or in an option is not read as another one.
        EXPECT_EQ(aviso(), QStringLiteral("Questão 1. %1 A. %2 B. %3 C. %4")
                               .arg(pergunta, texto(1), texto(2), texto(3)));
        Clicar(fJogo->Letra(2));
        EXPECT_TRUE(aviso().startsWith(QStringLiteral("Escolhida a opção B: ") + texto(2)));
        Clicar(fJogo->imNao);
        // The right option and its explanation are read before the answer, while they belong to
        // the question on screen; the reveal replaces them.
        const QString certa = texto(PartidaAtual().PosCerta);
        const QString letraCerta = QString(QChar('A' + PartidaAtual().PosCerta - 1));
        const QString explicacao = TabQuestoes[PartidaAtual().QuestaoAtual].Complemento.Texto();
        Responder(false);
        EXPECT_EQ(aviso(), QStringLiteral("Errado. A resposta certa é a %1: %2. %3 Placar: 0 x 1.")
                               .arg(letraCerta, certa, explicacao));
        Revelacao();
        EXPECT_TRUE(aviso().startsWith(QStringLiteral("Questão 2. ")));
        Responder(true);
        EXPECT_TRUE(aviso().startsWith(QStringLiteral("Certo! Gol! ")));
        EXPECT_TRUE(aviso().endsWith(QStringLiteral(" Placar: 1 x 1.")));
        Revelacao();
        Responder(true);
        Revelacao();
        Responder(true); // a quarta: 3 x 1, placar final
        Revelacao();
    });
    // One wrong answer and three right ones without help: 3 for the win plus 1 for the unused help
    // make the 4 stickers. The name is still there to read after the match because the scoreboard
    // form is not destroyed with it.
    EXPECT_EQ(fPlacar->Panel1->accessibleName(),
              QStringLiteral("Placar final: 3 x 1. Você ganhou! Figurinhas ganhas: 4."));
}

} // namespace
