// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"
#include "plataforma/controles.h"
#include "plataforma/erros.h"
#include "plataforma/formulario.h"

#include <QGuiApplication>
#include <QTest>
#include <QScreen>
#include <QWindow>

using plataforma::TForm;

namespace {

// Checks the life cycle of forms: the order of their handlers, nested modals, ownership, deferred
// release and the exit animation. Three forms write each handler they run as "name:event" into
// this shared log, and the tests compare it with the expected sequence. The fixture creates the
// forms afresh, the main one first. In nearly all tests a script stands in for the modal loop,
// running the function registered under a form's name when that form is shown modally.
std::vector<std::string> gDiario;

// Janela que anota os tratadores na ordem em que rodam.
class Diario : public TForm {
public:
    explicit Diario(const QString& nome = "fDiario") : TForm(nome) {}
    // Optional per-test action, run after the entry is logged, so "activate" is recorded even when
    // the action throws or closes the form.
    std::function<void()> AoAtivar;
    void FormCreate() override { Anotar("create"); }
    void FormShow() override { Anotar("show"); }
    void FormActivate() override {
        Anotar("activate");
        if (AoAtivar) AoAtivar();
    }
    void FormClose() override { Anotar("close"); }
    void FormDeactivate() override { Anotar("deactivate"); }
    void FormDestroy() override { Anotar("destroy"); }

private:
    void Anotar(const char* o) { gDiario.push_back(objectName().toStdString() + ":" + o); }
};

class Principal : public Diario {
public:
    // CriarForm receives only the pointer, so each class supplies its own name through a default
    // constructor.
    Principal() : Diario("fPrincipal") {}
};
class Secundaria : public Diario {
public:
    Secundaria() : Diario("fSegunda") {}
};
class Terceira : public Diario {
public:
    Terceira() : Diario("fTerceira") {}
};

// These pointers become null by themselves when a form is destroyed, which lets the tests check
// destruction.
QPointer<Principal> fPrincipal;
QPointer<Secundaria> fSegunda;
QPointer<Terceira> fTerceira;

class Formularios : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        // The log is global and outlives a test. It is cleared before the forms are created, so
        // their "create" entries stay in it.
        gDiario.clear();
        // Creation order matters: the first form becomes the main one, and destruction runs in
        // reverse.
        plataforma::CriarForm(fPrincipal);
        plataforma::CriarForm(fSegunda);
        plataforma::CriarForm(fTerceira);
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(Formularios, PrincipalEAPrimeiraEAtivaUmaVez) {
    EXPECT_EQ(plataforma::FormPrincipal(), fPrincipal);
    fPrincipal->Show();
    fPrincipal->Hide();
    fPrincipal->Show();
    // The second Show logs "show" but no second "activate".
    EXPECT_EQ(gDiario, (V{"fPrincipal:create", "fSegunda:create", "fTerceira:create",
                          "fPrincipal:show", "fPrincipal:activate", "fPrincipal:show"}));
}

TEST_F(Formularios, OrdemDaExibicaoModalESemReativarQuemAbriu) {
    fPrincipal->Show();
    roteiro_->Quando("fSegunda", [](TForm& f) {
        gDiario.push_back("roteiro");
        f.Close();
    });
    // Drops the entries from creation and from showing the main form.
    gDiario.clear();
    fSegunda->ShowModal();
    fSegunda->ShowModal();
    // Each modal run activates the form again, yet the main form gets no "activate" when the modal
    // ends.
    EXPECT_EQ(gDiario, (V{"fSegunda:show", "fSegunda:activate", "roteiro", "fSegunda:close",
                          "fSegunda:deactivate", "fSegunda:show", "fSegunda:activate",
                          "roteiro", "fSegunda:close", "fSegunda:deactivate"}));
    EXPECT_FALSE(fSegunda->isVisible());
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
}

TEST_F(Formularios, CloseSoTerminaDepoisQueOTratadorVolta) {
    bool visivelDepoisDoClose = false;
    roteiro_->Quando("fSegunda", [&](TForm& f) {
        f.Close();
        // Close only asks for the end: the form is still visible here, and FormClose runs after
        // this function returns.
        visivelDepoisDoClose = f.isVisible();
        gDiario.push_back("tratador-terminou");
    });
    gDiario.clear();
    fSegunda->ShowModal();
    EXPECT_TRUE(visivelDepoisDoClose);
    EXPECT_EQ(gDiario, (V{"fSegunda:show", "fSegunda:activate", "tratador-terminou",
                          "fSegunda:close", "fSegunda:deactivate"}));
}

TEST_F(Formularios, ModalDentroDeModalNaoReativaADeBaixo) {
    roteiro_->Quando("fSegunda", [](TForm& f) {
        // The inner modal runs to its end before this call returns, so all its entries fall
        // between the outer "activate" and "close".
        fTerceira->ShowModal();
        f.Close();
    });
    roteiro_->Quando("fTerceira", [](TForm& f) { f.Close(); });
    gDiario.clear();
    fSegunda->ShowModal();
    EXPECT_EQ(gDiario, (V{"fSegunda:show", "fSegunda:activate", "fTerceira:show",
                          "fTerceira:activate", "fTerceira:close", "fTerceira:deactivate",
                          "fSegunda:close", "fSegunda:deactivate"}));
    EXPECT_EQ(roteiro_->Mostradas, (std::vector<QString>{"fSegunda", "fTerceira"}));
}

TEST_F(Formularios, MostrarDeNovoDuranteAModalNaoAtivaOutraVez) {
    roteiro_->Quando("fSegunda", [](TForm& f) {
        f.Hide();
        f.Show();
        f.Close();
    });
    gDiario.clear();
    fSegunda->ShowModal();
    // Only activations are counted, because hiding and showing again may add other entries.
    EXPECT_EQ(std::count(gDiario.begin(), gDiario.end(), "fSegunda:activate"), 1);
}

TEST_F(Formularios, CloseNaAtivacaoNaoEntraNoLaco) {
    // Closing during activation ends the modal before the script gets its turn, so Mostradas stays
    // empty, but "deactivate" still runs last.
    fSegunda->AoAtivar = [] { fSegunda->Close(); };
    fSegunda->ShowModal();
    EXPECT_TRUE(roteiro_->Mostradas.empty());
    EXPECT_EQ(gDiario.back(), "fSegunda:deactivate");
}

TEST_F(Formularios, FecharAPrincipalEncerraEDestruirRodaFormDestroy) {
    fPrincipal->Show();
    fPrincipal->Close();
    EXPECT_TRUE(plataforma::TerminoPedido());
    // Leaves only the destruction entries to compare, expected in reverse order of creation.
    gDiario.clear();
    plataforma::FinalizarFormularios();
    EXPECT_EQ(gDiario, (V{"fTerceira:destroy", "fSegunda:destroy", "fPrincipal:destroy"}));
    EXPECT_EQ(fPrincipal, nullptr);
    EXPECT_EQ(fSegunda, nullptr);
}

TEST_F(Formularios, ReleaseDuranteAModalEsperaOFim) {
    roteiro_->Quando("fSegunda", [](TForm& f) {
        f.Release();
        // Release doesn't destroy a form whose modal is still running: the pointer is valid here,
        // and "destroy" comes only after "deactivate".
        gDiario.push_back(fSegunda ? "ainda-viva" : "morta");
        f.Close();
    });
    gDiario.clear();
    fSegunda->ShowModal();
    EXPECT_EQ(gDiario, (V{"fSegunda:show", "fSegunda:activate", "ainda-viva", "fSegunda:close",
                          "fSegunda:deactivate", "fSegunda:destroy"}));
    EXPECT_EQ(fSegunda, nullptr);
}

TEST_F(Formularios, JanelaApareceCentralizadaNaTela) {
    fSegunda->DefinirTamanho(300, 200);
    // Starts from the corner, so a centred position can only come from showing the form.
    fSegunda->move(0, 0);
    QPoint centro;
    roteiro_->Quando("fSegunda", [&](TForm& f) {
        centro = f.geometry().center();
        f.Close();
    });
    fSegunda->ShowModal();
    const QPoint tela = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Integer centres round down: a width of 300 starting at 0 has its centre at 149. One pixel of
    // slack per axis covers that.
    EXPECT_LE((centro - tela).manhattanLength(), 2);
}

TEST_F(Formularios, BotaoComResultadoFechaAModal) {
    auto* botao = new plataforma::TBitBtn(fSegunda);
    botao->ModalResult = 6;
    botao->setGeometry(10, 10, 80, 30);
    // Nothing here calls Close; the click alone must end the modal, and ShowModal must return the
    // button's 6.
    roteiro_->Quando("fSegunda", [&](TForm&) { QTest::mouseClick(botao, Qt::LeftButton); });
    EXPECT_EQ(fSegunda->ShowModal(), 6);
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
}

TEST_F(Formularios, ErroNumTratadorVaiParaACaixaEOProgramaSegue) {
    // The throw happens inside FormActivate. The error goes to the dialog, and the modal still
    // reaches its script and closes normally.
    fSegunda->AoAtivar = [] { throw plataforma::ErroArquivo("arquivo ruim"); };
    roteiro_->Quando("fSegunda", [](TForm& f) { f.Close(); });
    fSegunda->ShowModal();
    EXPECT_EQ(dialogos_->Erros(), std::vector<QString>{"arquivo ruim"});
    EXPECT_EQ(gDiario.back(), "fSegunda:deactivate");
}

// Laço de verdade: Close dentro de um tratador de temporizador termina a modal.
TEST_F(Formularios, LacoRealTerminaPeloTemporizador) {
    roteiro_.reset(); // volta ao laço real
    auto* t = new plataforma::TTimer(fSegunda);
    t->SetInterval(10);
    int tiques = 0;
    t->OnTimer = [&] {
        // Closes on the third tick only, from inside the real event loop.
        if (++tiques == 3) fSegunda->Close();
    };
    fSegunda->ShowModal();
    // The timer belongs to the form and outlives this test, while its handler refers to the local
    // counter; it must be stopped before the counter goes away.
    t->SetEnabled(false);
    EXPECT_EQ(tiques, 3);
    EXPECT_FALSE(fSegunda->isVisible());
    // Puts a script back so that later modals don't enter the real loop.
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
}

// A dona de cada exibição é a janela visível de baixo (a que abre, ou a de baixo dela quando a
// que abre se escondeu), e volta a ser avaliada a cada exibição; a janela fica com o tamanho fixo.
TEST_F(Formularios, DonaDaModalEAJanelaVisivelDeBaixo) {
    fPrincipal->Show();
    QWindow* donaDaSegunda = nullptr;
    roteiro_->Quando("fSegunda", [&](TForm& f) {
        // The owner is read while the form is shown, because it is chosen again for each showing.
        donaDaSegunda = f.windowHandle()->transientParent();
        fTerceira->ShowModal();
        f.Hide(); // a segunda sai da tela e abre a terceira de novo
        fTerceira->ShowModal();
        f.Close();
    });
    std::vector<QWindow*> donas;
    roteiro_->Quando("fTerceira", [&](TForm& f) {
        donas.push_back(f.windowHandle()->transientParent());
        // Equal minimum and maximum sizes are what keep the window from being resized.
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_EQ(f.windowType(), Qt::Dialog);
        f.Close();
    });
    fSegunda->ShowModal();
    EXPECT_EQ(donaDaSegunda, fPrincipal->windowHandle());
    // The third form first belongs to the visible second one; once that one hides, ownership skips
    // down to the main form.
    EXPECT_EQ(donas, (std::vector<QWindow*>{fSegunda->windowHandle(), fPrincipal->windowHandle()}));
    EXPECT_EQ(fPrincipal->windowType(), Qt::Window); // a principal não é diálogo de ninguém
    EXPECT_EQ(plataforma::JanelaDeCima(), fPrincipal.data());
}

// A saída anima movendo a janela; se a janela não fica onde foi pedida (o gerenciador a segurou
// na tela), os passos seguintes esmaecem sem mover, e tudo volta quando ela some.
TEST_F(Formularios, SaidaEsmaeceQuandoAJanelaNaoFicaOndeFoiPedida) {
    fPrincipal->Show();
    fSegunda->move(100, 100);
    fSegunda->Show();
    // The arguments are the target position, the step index from 0 and the number of steps. The
    // window reaches its target, so there is no fading yet.
    fSegunda->PassoDeSaida({100, 110}, 0, 4);
    EXPECT_EQ(fSegunda->pos(), QPoint(100, 110));
    EXPECT_FALSE(fSegunda->Esmaecendo());
    fSegunda->move(100, 105); // o gerenciador a prendeu mais acima
    // The window is at 105 instead of the 110 asked for before, so this step starts the fade and
    // leaves the position alone.
    fSegunda->PassoDeSaida({100, 120}, 1, 4);
    EXPECT_TRUE(fSegunda->Esmaecendo());
    EXPECT_EQ(fSegunda->pos(), QPoint(100, 105));
    fSegunda->PassoDeSaida({100, 130}, 2, 4);
    EXPECT_EQ(fSegunda->pos(), QPoint(100, 105));
    // Index 2 is the third of 4 steps, so 1 - 3/4 = 0.25 of the opacity remains.
    EXPECT_NEAR(fSegunda->windowOpacity(), 0.25, 0.01);
    // Hiding undoes the fade, so the next showing starts fully opaque.
    fSegunda->Hide();
    EXPECT_FALSE(fSegunda->Esmaecendo());
    EXPECT_DOUBLE_EQ(fSegunda->windowOpacity(), 1.0);
    EXPECT_TRUE(fSegunda->findChildren<QWidget*>().empty()); // o véu saiu
}
