// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"
#include "dialogs/fMsg.h"
#include "plataforma/aleatorio.h"
#include "plataforma/erros.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

using plataforma::TBitBtn;
using plataforma::TForm;
using V = std::vector<QString>;

namespace {

// The pictures SetUp paints for the dialog: one for each of the eight subject buttons, ImagemPgt1
// for the question, and ImagemExp14. A new subject button needs its picture listed here, or its
// click ends in the error that the missing picture test provokes on purpose.
const char* const kFiguras[] = {"ImagemExp1",  "ImagemExp2",  "ImagemExp7",  "ImagemExp8",
                                "ImagemExp9",  "ImagemExp11", "ImagemExp12", "ImagemExp13",
                                "ImagemExp14", "ImagemPgt1"};

// Fixture that drives the modal dialog from inside. A test calls Criar, hands its steps to Quando,
// then opens the dialog with Perguntar, Ajuda or a direct ShowModal. That call blocks while the
// steps run, so what they see is copied into locals and checked after it returns. The form is one
// global reused by each showing in a test, so buttons hidden for one showing must be shown again
// for the next.
class Mensagens : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs with
        // half of its pictures.
        ASSERT_TRUE(QDir().mkpath(Programa("PastaImgHelp")));
        int tom = 0;
        for (const char* nome : kFiguras) {
            QImage img(40, 30, QImage::Format_RGB32);
            // The hue advances before it is used: 30 for the first picture, 60 for the second, up
            // to 300 for the tenth. Each picture gets its own colour, and the modulo matters only
            // from the twelfth picture on.
            img.fill(QColor::fromHsv((tom += 30) % 360, 200, 200));
            ASSERT_TRUE(img.save(Programa(QStringLiteral("PastaImgHelp/%1.jpg").arg(nome)), "JPG"));
        }
        // At 1200 the scale is 1, so tests can compare positions with the design numbers directly.
        // It has to come before Criar, because the form already has its scaled size when Criar
        // returns.
        FixarLarguraTela(1200); // tamanho de projeto
    }
    void Criar() { plataforma::CriarForm(fMensagens); }

    // Quem chama: a pergunta da substituição (SIM e NÃO) ou a ajuda do menu ("voltar").
    void Perguntar() {
        // The question has no way back, so only SIM and NÃO are left. With bbCancelar hidden, Esc
        // answers "N" instead of "C".
        fMensagens->bbCancelar->hide();
        fMensagens->Image2->CarregarArquivo(Programa("PastaImgHelp/ImagemPgt1.jpg"));
        fMensagens->ShowModal();
        // Runs after the dialog has closed. Without it a later Ajuda in the same test would open
        // with no "voltar" button to click.
        fMensagens->bbCancelar->show();
    }
    void Ajuda() {
        fMensagens->bbCancelar->SetCaption("voltar");
        // Hiding bbSim does more than remove an answer: the dialog shows its subject column when
        // this button is hidden. It must happen before ShowModal.
        fMensagens->bbSim->hide();
        fMensagens->bbNao->hide();
        fMensagens->Image2->CarregarArquivo(Programa("PastaImgHelp/ImagemExp1.jpg"));
        fMensagens->ShowModal();
        fMensagens->bbSim->show();
        fMensagens->bbNao->show();
    }
    // The steps are registered under the form's name and run later, inside ShowModal. Lambdas may
    // capture a test's locals by reference because the showing ends before those locals go out of
    // scope.
    void Quando(std::function<void()> r) {
        roteiro_->Quando("fMensagens", [r](TForm&) { r(); });
    }
    // The order is the column's order from top to bottom. The buttons are read from the current
    // fMensagens on each call, so the list stays right after the form is created again.
    static std::vector<TBitBtn*> Assuntos() {
        TfMensagens* m = fMensagens;
        return {m->bbExp1, m->bbExp2, m->bbExp3, m->bbExp4,
                m->bbExp5, m->bbExp6, m->bbExp7, m->bbExp8};
    }
    // Counts with isVisibleTo, which asks whether a button would show if the form did. The answer
    // is therefore the same kind of answer with the form open or closed, where isVisible would
    // give false for a closed form.
    static int AssuntosVisiveis() {
        int n = 0;
        for (auto* b : Assuntos())
            n += b->isVisibleTo(fMensagens);
        return n;
    }
    static bool Visivel(QWidget* w) { return w->isVisibleTo(fMensagens); }
};

TEST_F(Mensagens, ColunaDeAssuntosSoQuandoSimEstaEscondido) {
    Criar();
    // Neither -1 is a possible count, so a script that did not run fails the test instead of
    // passing as zero buttons.
    int comSim = -1, semSim = -1;
    Quando([&] { comSim = AssuntosVisiveis(); });
    Perguntar();
    NovoRoteiro();
    Quando([&] { semSim = AssuntosVisiveis(); });
    Ajuda();
    EXPECT_EQ(comSim, 0);
    EXPECT_EQ(semSim, 8);
}

TEST_F(Mensagens, AssuntoTrocaSoAFigura) {
    struct Caso {
        // A pointer to member lets the table be built before Criar. It is resolved against the
        // live form at the click, with fMensagens->*.
        TBitBtn* TfMensagens::*Botao;
        int Topo;
        const char* Texto;
        int Tag;
        const char* Figura;
    };
    // The tops go in steps of 48, from 16 to 16 + 7 * 48 = 352. Tag is the number in the picture's
    // name, not the button's position: the third button has Tag 9 and loads ImagemExp9.jpg.
    const Caso casos[] = {
        {&TfMensagens::bbExp1, 16, "Iniciar o Jogo", 1, "ImagemExp1.jpg"},
        {&TfMensagens::bbExp2, 64, "Ajudas", 2, "ImagemExp2.jpg"},
        {&TfMensagens::bbExp3, 112, "Auxílio Técnico", 9, "ImagemExp9.jpg"},
        {&TfMensagens::bbExp4, 160, "Substituição", 12, "ImagemExp12.jpg"},
        {&TfMensagens::bbExp5, 208, "Álbum", 13, "ImagemExp13.jpg"},
        {&TfMensagens::bbExp6, 256, "Imagens", 11, "ImagemExp11.jpg"},
        {&TfMensagens::bbExp7, 304, "Finalizar", 7, "ImagemExp7.jpg"},
        {&TfMensagens::bbExp8, 352, "Placar", 8, "ImagemExp8.jpg"},
    };
    Criar();
    // A known answer put in beforehand shows whether a subject click writes to Resposta.
    fMensagens->Resposta = "N";
    Quando([&] {
        // Começa pelo último para que cada figura seja mesmo uma troca.
        for (auto it = std::rbegin(casos); it != std::rend(casos); ++it) {
            TBitBtn* b = fMensagens->*(it->Botao);
            SCOPED_TRACE(it->Texto);
            EXPECT_EQ(b->Caption(), QString::fromUtf8(it->Texto));
            EXPECT_EQ(b->Tag, it->Tag);
            EXPECT_EQ(b->geometry(), QRect(580, it->Topo, 177, 40));
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(fMensagens->Image2->Origem().endsWith(it->Figura));
            // A subject click must leave the modal loop running, otherwise the rest of the table
            // would be clicked on a closing dialog.
            EXPECT_FALSE(fMensagens->FimPedido());
            EXPECT_EQ(fMensagens->Resposta, "N");
            EXPECT_EQ(AssuntosVisiveis(), 8);
            EXPECT_TRUE(Visivel(fMensagens->bbCancelar));
            EXPECT_FALSE(Visivel(fMensagens->bbSim));
        }
        QTest::mouseClick(fMensagens->bbCancelar, Qt::LeftButton);
    });
    Ajuda();
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
}

TEST_F(Mensagens, BotoesDeRespostaGuardamEFecham) {
    Criar();
    // A new form carries no answer, so a caller that compares with "S" takes an unanswered dialog
    // as a no.
    EXPECT_TRUE(fMensagens->Resposta.isEmpty());
    EXPECT_NE(fMensagens->Resposta, "S");
    struct Caso {
        TBitBtn* TfMensagens::*Botao;
        const char* Resposta;
    };
    // These rounds call ShowModal directly, with all three buttons left visible, so one loop can
    // click each of them. The three answers differ, so a value left by the previous round cannot
    // satisfy the next one.
    for (const Caso& c : {Caso{&TfMensagens::bbSim, "S"}, Caso{&TfMensagens::bbNao, "N"},
                          Caso{&TfMensagens::bbCancelar, "C"}}) {
        SCOPED_TRACE(c.Resposta);
        NovoRoteiro();
        Quando([&] { QTest::mouseClick(fMensagens->*(c.Botao), Qt::LeftButton); });
        fMensagens->ShowModal();
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
        EXPECT_EQ(fMensagens->Resposta, c.Resposta);
    }
    // Depois de "NÃO", um fim pelo sistema ou um assunto no meio não mexem na resposta.
    NovoRoteiro();
    Quando([] { QTest::mouseClick(fMensagens->bbNao, Qt::LeftButton); });
    Perguntar();
    NovoRoteiro();
    // close() stands for the window being closed by the system. Unlike bbCancelar it writes no
    // "C", so the earlier "N" has to survive.
    Quando([] {
        QTest::mouseClick(fMensagens->bbExp2, Qt::LeftButton);
        fMensagens->close();
    });
    Ajuda();
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_EQ(fMensagens->Resposta, "N");
}

TEST_F(Mensagens, EnterEEscRespondemPeloBotaoVisivel) {
    struct Caso {
        bool Pergunta;
        Qt::Key Tecla;
        const char* Resposta;
    };
    // Enter presses SIM and Esc presses NÃO while both are visible. In the help both are hidden,
    // and the two keys fall to bbCancelar, which gives "C".
    const Caso casos[] = {{true, Qt::Key_Return, "S"},
                          {true, Qt::Key_Enter, "S"},
                          {true, Qt::Key_Escape, "N"},
                          {false, Qt::Key_Return, "C"},
                          {false, Qt::Key_Escape, "C"}};
    Criar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Pergunta << " " << c.Tecla);
        // "?" is not an answer of any button, so a key that does nothing cannot pass on the
        // previous case's value.
        fMensagens->Resposta = "?";
        NovoRoteiro();
        Quando([&] {
            // focusWidget is null when no child has the focus. The key then goes to the form
            // itself.
            QWidget* foco = fMensagens->focusWidget() ? fMensagens->focusWidget() : fMensagens;
            QTest::keyClick(foco, c.Tecla);
        });
        c.Pergunta ? Perguntar() : Ajuda();
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
        EXPECT_EQ(fMensagens->Resposta, c.Resposta);
    }
}

// A música do diálogo é um som do jogo: toca só com o som do jogo ligado, e os ícones do
// diálogo mostram e mudam essa mesma opção.
TEST_F(Mensagens, MusicaSoComOSomDoJogoEIconesQueOMostram) {
    Criar();
    EXPECT_FALSE(Visivel(fMensagens->imComSom));
    EXPECT_TRUE(Visivel(fMensagens->imSemSom));
    Quando([&] {
        EXPECT_EQ(som_->Pedidos, V{}); // o jogo está sem som: nada de música
        QTest::mouseClick(fMensagens->imSemSom, Qt::LeftButton);
        EXPECT_TRUE(SomLigado);
        EXPECT_TRUE(Visivel(fMensagens->imComSom));
        EXPECT_FALSE(Visivel(fMensagens->imSemSom));
    });
    Ajuda();
    // The click on the icon starts the loop while the dialog is already open, and closing the
    // dialog asks for the stop.
    EXPECT_EQ(som_->Pedidos, (V{"laco:Tempo.wav", "parar"}));
    // Na exibição seguinte a música toca de saída; desligar ali desliga o jogo todo.
    som_->Pedidos.clear();
    NovoRoteiro();
    Quando([&] {
        EXPECT_TRUE(Visivel(fMensagens->imComSom));
        QTest::mouseClick(fMensagens->imComSom, Qt::LeftButton);
        EXPECT_TRUE(Visivel(fMensagens->imSemSom));
        EXPECT_FALSE(Visivel(fMensagens->imComSom));
    });
    Perguntar();
    // The first "parar" comes from switching the sound off by the icon, the second from closing
    // the dialog. Closing asks for the stop even when the music is already silent.
    EXPECT_EQ(som_->Pedidos, (V{"laco:Tempo.wav", "parar", "parar"}));
    EXPECT_FALSE(SomLigado);
}

TEST_F(Mensagens, FiguraDeAssuntoAusenteAvisaEODialogoSegue) {
    QFile::remove(Programa("PastaImgHelp/ImagemExp13.jpg"));
    Criar();
    Quando([&] {
        QTest::mouseClick(fMensagens->bbExp5, Qt::LeftButton);
        // A fatal assertion inside a lambda leaves only that lambda. If it fails, the checks and
        // the click on bbCancelar below are skipped, but the test goes on after Ajuda.
        ASSERT_EQ(dialogos_->Erros().size(), 1u);
        EXPECT_TRUE(dialogos_->Erros()[0].contains("ImagemExp13.jpg"));
        // The failed load keeps the picture that was there, the one Ajuda opened with.
        EXPECT_TRUE(fMensagens->Image2->Origem().endsWith("ImagemExp1.jpg"));
        EXPECT_FALSE(fMensagens->FimPedido());
        QTest::mouseClick(fMensagens->bbCancelar, Qt::LeftButton);
    });
    Ajuda();
    EXPECT_EQ(fMensagens->Resposta, "C");
}

TEST_F(Mensagens, EscalaPelaLarguraDaTelaSobre1200) {
    struct Caso {
        int Tela;
        QSize Janela;
        QRect Sim;
        int Fonte;
    };
    // Each value is the design value times width / 1200, rounded to the nearest whole. At 1920 the
    // factor is 1.6: 776 becomes 1241.6 and then 1242, 504 becomes 806.4 and then 806. At 1024 the
    // 20 pixel font becomes 17.07 and then 17.
    const Caso casos[] = {{1200, {776, 560}, {40, 504, 250, 40}, 20},
                          {1920, {1242, 896}, {64, 806, 400, 64}, 32},
                          {1024, {662, 478}, {34, 430, 213, 34}, 17}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tela);
        // The old form goes before the width changes, and Criar then builds one for the new width.
        // Sizes are checked without showing it.
        FecharJanelas();
        FixarLarguraTela(c.Tela);
        Criar();
        EXPECT_EQ(fMensagens->size(), c.Janela);
        EXPECT_EQ(fMensagens->bbSim->geometry(), c.Sim);
        EXPECT_EQ(fMensagens->bbExp3->font().pixelSize(), c.Fonte);
    }
}

// O "Explicar" do menu, clicado como o jogador faz.
TEST_F(Mensagens, ExplicarDoMenuAbreAAjudaComOsAssuntos) {
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(QDir().mkpath(Programa("ImgPatroc")));
    ASSERT_TRUE(logo.save(Programa("ImgPatroc/LogoDROV.bmp"), "BMP"));
    CriarNoPrograma("PastaImg/LegendasImg.Dat", "");
    // There is no Criar in this test: the form comes from the program's own start, which is given
    // the logo and the empty captions file written above.
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    SomLigado = true;
    plataforma::teste::RoteirizarSorteios({99});
    fPrin->Show();
    // Drops the requests made while the menu opened, so the list below starts at the click on
    // "Explicar".
    som_->Pedidos.clear();
    int assuntos = -1;
    QString figura, botao;
    Quando([&] {
        assuntos = AssuntosVisiveis();
        figura = fMensagens->Image2->Origem();
        botao = fMensagens->bbCancelar->Caption();
        QTest::mouseClick(fMensagens->bbExp8, Qt::LeftButton);
        QTest::mouseClick(fMensagens->bbCancelar, Qt::LeftButton);
    });
    // The click returns only when the help has closed, which is why the locals filled by the
    // script can be checked right after it.
    QTest::mouseClick(fPrin->Image3, Qt::LeftButton);
    EXPECT_EQ(assuntos, 8);
    EXPECT_TRUE(figura.endsWith("ImagemExp1.jpg"));
    EXPECT_EQ(botao, "voltar");
    // Com o som ligado o estádio do menu volta quando a ajuda fecha.
    EXPECT_EQ(som_->Pedidos, (V{"parar", "laco:Tempo.wav", "parar", "laco:estadio1.wav"}));
    EXPECT_TRUE(Visivel(fMensagens->bbSim));
    EXPECT_TRUE(Visivel(fMensagens->bbNao));
    // A figura do último assunto fica para a próxima exibição.
    EXPECT_TRUE(fMensagens->Image2->Origem().endsWith("ImagemExp8.jpg"));
}

// O texto ao lado de cada figura (o .txt de mesmo nome) é o que o leitor de tela ouve: na
// ajuda aberta, a cada assunto e na pergunta da substituição. Figura sem texto fica muda, sem
// erro, e um texto enorme não entra inteiro.
TEST_F(Mensagens, TextoDaFiguraVaiAoLeitorDeTela) {
    CriarNoPrograma("PastaImgHelp/ImagemExp1.txt", "Iniciar o Jogo.\n No menu,   clique em Jogar.\n");
    CriarNoPrograma("PastaImgHelp/ImagemExp9.txt", "Auxílio Técnico. Cobre um pênalti.");
    // 102400 letters in one text. What reaches the screen reader must be cut to at most 16384
    // characters, yet still hold more than 1000.
    CriarNoPrograma("PastaImgHelp/ImagemExp11.txt", QByteArray(100 * 1024, 'a'));
    CriarNoPrograma("PastaImgHelp/ImagemPgt1.txt", "Deseja trocar esta pergunta por outra?");
    Criar();
    QString aoAbrir, dialogo, assunto, avisoAssunto, semTexto, grande;
    Quando([&] {
        aoAbrir = fMensagens->lbAviso->accessibleName();
        dialogo = fMensagens->accessibleDescription();
        QTest::mouseClick(fMensagens->bbExp3, Qt::LeftButton);
        assunto = fMensagens->Image2->accessibleDescription();
        avisoAssunto = fMensagens->lbAviso->accessibleName();
        // ImagemExp2 has no text file. It is clicked after a subject that has one, so an empty
        // description proves that the previous text was cleared.
        QTest::mouseClick(fMensagens->bbExp2, Qt::LeftButton);
        semTexto = fMensagens->Image2->accessibleDescription();
        QTest::mouseClick(fMensagens->bbExp6, Qt::LeftButton);
        grande = fMensagens->Image2->accessibleDescription();
        QTest::mouseClick(fMensagens->bbCancelar, Qt::LeftButton);
    });
    // Goes through the form's own MostrarAjuda instead of the Ajuda helper, with a relative path
    // written with backslashes. The line break and repeated spaces of the source text must arrive
    // as single spaces.
    fMensagens->MostrarAjuda(".\\PastaImgHelp\\ImagemExp1.jpg", "voltar");
    EXPECT_EQ(aoAbrir, "Iniciar o Jogo. No menu, clique em Jogar.");
    EXPECT_EQ(dialogo, aoAbrir);
    EXPECT_EQ(assunto, "Auxílio Técnico. Cobre um pênalti.");
    EXPECT_EQ(avisoAssunto, assunto);
    EXPECT_EQ(semTexto, "");
    EXPECT_GT(grande.size(), 1000);
    EXPECT_LE(grande.size(), 16 * 1024);

    NovoRoteiro();
    QString pergunta;
    // Starts at the value the test rejects, so a script that did not run is noticed.
    bool botaoDaExplicacao = true;
    Quando([&] {
        pergunta = fMensagens->lbAviso->accessibleName();
        botaoDaExplicacao = Visivel(fMensagens->bbExplicacao);
        QTest::mouseClick(fMensagens->bbNao, Qt::LeftButton);
    });
    fMensagens->bbCancelar->hide();
    fMensagens->CarregarFigura(".\\PastaImgHelp\\ImagemPgt1.jpg");
    fMensagens->ShowModal();
    fMensagens->bbCancelar->show();
    EXPECT_EQ(pergunta, "Deseja trocar esta pergunta por outra?");
    EXPECT_FALSE(botaoDaExplicacao); // só na ajuda
}

// "Explicação até eu continuar": sem escolha guardada segue o leitor de tela; o botão da
// ajuda troca a escolha, que fica guardada para o próximo arranque.
TEST_F(Mensagens, ExplicacaoAteEuContinuarSegueOLeitorEFicaGuardada) {
    struct Leitor : plataforma::DeteccaoLeitor {
        bool ativo = false;
        bool Ativo() override { return ativo; }
    };
    auto leitor = std::make_unique<Leitor>();
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. It is
    // good for as long as the installed detector lives.
    Leitor* l = leitor.get();
    plataforma::CosturaLeitorDeTela().Instalar(std::move(leitor));
    LerExplicacaoGuardada();
    EXPECT_FALSE(ExplicacaoAteContinuar());
    l->ativo = true; // o leitor pode chegar depois do arranque
    EXPECT_TRUE(ExplicacaoAteContinuar());
    // With the detector off again, a true further down can come only from the button's choice.
    l->ativo = false;

    Criar();
    QString antes, depois;
    bool marcado = false, visivel = false;
    Quando([&] {
        visivel = Visivel(fMensagens->bbExplicacao);
        antes = fMensagens->bbExplicacao->Caption();
        QTest::mouseClick(fMensagens->bbExplicacao, Qt::LeftButton);
        depois = fMensagens->bbExplicacao->Caption();
        marcado = fMensagens->bbExplicacao->isChecked();
        QTest::mouseClick(fMensagens->bbCancelar, Qt::LeftButton);
    });
    fMensagens->MostrarAjuda(".\\PastaImgHelp\\ImagemExp1.jpg", "voltar");
    EXPECT_TRUE(visivel);
    EXPECT_EQ(antes, "Explicação até eu continuar: desligada");
    EXPECT_EQ(depois, "Explicação até eu continuar: ligada");
    EXPECT_TRUE(marcado);
    // Guardada: um arranque novo lê a escolha, e ela vale mesmo sem leitor de tela.
    ZerarEstadoCompartilhado();
    // The shared state was reset just before, and the detector still says no. The true below
    // therefore has to come from what the click stored.
    LerExplicacaoGuardada();
    EXPECT_TRUE(ExplicacaoAteContinuar());
}

} // namespace
