// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A opção de som do jogo vale para todo som e toda figura de som: com ela desligada nada toca,
// com ela ligada cada som toca no seu momento e o estádio volta depois de uma ajuda; as figuras
// de som das três janelas que as têm mostram sempre a opção; um novo arranque a mantém.
#include "album/uNome.h"
#include "apoio/ambiente_jogo.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

class SomDoJogo : public apoio::AmbienteJogo {
protected:
    SomDoJogo() : AmbienteJogo(10) {}
    void SetUp() override {
        AmbienteJogo::SetUp();
        CriarFigurasDeAjuda();
        NovoRoteiro(); // janelas modais por roteiro
    }
    // Os sons pedidos desde a última conferência (sem os "parar", que nunca fazem barulho).
    V Tocados() {
        V v;
        for (const QString& p : som_->Pedidos)
            if (p != QLatin1String("parar")) v.push_back(p);
        som_->Pedidos.clear();
        return v;
    }
    // Confere o que tocou desde a última conferência: o esperado com o som ligado, nada com
    // ele desligado.
    void Conferir(const char* momento, const V& comSom) {
        EXPECT_EQ(Tocados(), SomLigado ? comSom : V{}) << momento;
    }
    static void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // As três janelas com figuras de som mostram a opção atual.
    static void FigurasMostram(bool ligado, const char* quando) {
        const std::pair<QWidget*, QWidget*> pares[] = {
            {fPrin->imComSom, fPrin->imSemSom},
            {fJogo->imComSom, fJogo->imSemSom},
            {fMensagens->imComSom, fMensagens->imSemSom}};
        for (const auto& [com, sem] : pares) {
            EXPECT_EQ(!com->isHidden(), ligado) << quando << " " << com->window()->objectName().toStdString();
            EXPECT_EQ(!sem->isHidden(), !ligado) << quando << " " << sem->window()->objectName().toStdString();
        }
    }
};

// Cada som do jogo no seu momento, com a opção desligada e ligada: um jogo inteiro pelo menu,
// com as duas ajudas, a cobrança (com a ajuda dela no meio), respostas certa e errada, a saída
// da partida e o "Fim de Jogo".
TEST_F(SomDoJogo, CadaSomTocaSoComOSomLigado) {
    for (const bool ligado : {false, true}) {
        SCOPED_TRACE(ligado ? "som ligado" : "som desligado");
        DefinirSomLigado(ligado); // o que o jogador deixou da última vez
        AbrirPrograma();
        Conferir("ativação do menu", {"laco:estadio1.wav"});

        roteiro_->Quando("fMensagens", [](TForm&) {
            TfMensagens* d = fMensagens;
            Clicar(d->bbSim->isHidden() ? d->bbCancelar : d->bbSim);
        });
        fPrin->Image3Click();
        Conferir("Explicar", {"laco:Tempo.wav", "laco:estadio1.wav"});

        roteiro_->Quando("fAjudaGol", [this](TForm&) {
            TfAjudaGol* p = fAjudaGol;
            Conferir("ativação da cobrança", {"laco:goleiro.wav"});
            p->Image2Click();
            Conferir("ajuda na cobrança", {"laco:Tempo.wav", "laco:goleiro.wav"});
            p->imJogadorClick();
            Conferir("chute", {"uma:suspense.wav"});
            while (p->tBola->Enabled()) p->tBola->Disparar();
            Conferir("decisão e saída",
                     {p->FezGol ? "esperar:certo4.wav" : "esperar:errada1.wav", "uma:Saida.wav"});
        });
        roteiro_->Quando("fJogo", [this, ligado](TForm&) {
            TfJogo* j = fJogo;
            j->tmBolas->SetInterval(24 * 3600 * 1000);
            fAjudaGol->tGoleiro->SetInterval(24 * 3600 * 1000);
            fAjudaGol->tBola->SetInterval(24 * 3600 * 1000);
            Conferir("ativação da partida", {"laco:Estadio2.wav"});
            j->bbSubstClick();
            Conferir("substituição", {"laco:Tempo.wav", "laco:Estadio2.wav"});
            j->bbAuxilioClick();
            Conferir("volta da cobrança", {"laco:Estadio2.wav"});
            auto revelar = [j] {
                while (j->tmBolas->Enabled()) j->tmBolas->Disparar();
            };
            revelar(); // a defesa revela a questão
            j->lbOp1Click(PartidaAtual().PosCerta);
            j->imSimClick();
            Conferir("resposta certa", {"uma:acerto.wav"});
            revelar();
            const int errada = PartidaAtual().PosCerta % 3 + 1;
            if (ligado) plataforma::teste::RoteirizarSorteios({3}); // 1 a 5: errada1
            j->lbOp1Click(errada);
            j->imSimClick();
            Conferir("resposta errada", {"uma:errada1.wav"});
            revelar();
            dialogos_->Respostas.push_back(true);
            j->imSairClick();
            Conferir("saída da partida", {"uma:apito.wav", "uma:Saida.wav"});
        });
        roteiro_->Quando("fNome", [](TForm&) {
            fNome->BitBtn1Click();
            fNome->edNome->SetText(QStringLiteral("Bia"));
            QTest::keyClick(fNome->edeMail, Qt::Key_Return);
        });
        fPrin->Image1Click();
        Conferir("volta ao menu", {"laco:estadio1.wav"});

        fPrin->Image2Click();
        Conferir("Fim de Jogo", {"uma:apito.wav"});
        EXPECT_TRUE(dialogos_->Erros().empty());
        FecharJanelas();
        NovoRoteiro();
        QFile::remove(QDir::current().filePath(QStringLiteral("DROVAlbum.dvs")));
    }
}

// As figuras de som do menu, da partida e do diálogo mostram sempre a opção, seja qual for a
// janela em que o jogador a mudou; o som que cada clique toca é o da janela.
TEST_F(SomDoJogo, FigurasDeTodasAsJanelasAcompanhamCadaTroca) {
    AbrirPrograma();
    FigurasMostram(false, "no arranque");
    struct Troca {
        const char* Onde;
        std::function<plataforma::TImage*()> Figura;
        bool Liga;
        const char* Som;
    };
    const Troca trocas[] = {
        {"menu liga", [] { return fPrin->imSemSom; }, true, "laco:estadio1.wav"},
        {"partida desliga", [] { return fJogo->imComSom; }, false, nullptr},
        {"diálogo liga", [] { return fMensagens->imSemSom; }, true, "laco:Tempo.wav"},
        {"menu desliga", [] { return fPrin->imComSom; }, false, nullptr},
        {"partida liga", [] { return fJogo->imSemSom; }, true, "laco:Estadio2.wav"},
        {"diálogo desliga", [] { return fMensagens->imComSom; }, false, nullptr},
    };
    for (const Troca& t : trocas) {
        som_->Pedidos.clear();
        plataforma::TImage* figura = t.Figura();
        // Só a figura à vista recebe o clique (as janelas escondidas, pelo tratador).
        ASSERT_FALSE(figura->isHidden()) << t.Onde;
        figura->OnClick();
        EXPECT_EQ(SomLigado, t.Liga) << t.Onde;
        FigurasMostram(t.Liga, t.Onde);
        EXPECT_EQ(som_->Pedidos, t.Som ? V{t.Som} : V{"parar"}) << t.Onde;
    }
}

// A opção fica nas configurações do jogador: um novo arranque começa com ela.
TEST_F(SomDoJogo, NovoArranqueMantemAOpcao) {
    AbrirPrograma();
    fPrin->imSemSom->OnClick();
    ASSERT_TRUE(SomLigado);
    FecharJanelas();
    som_->Pedidos.clear();
    AbrirPrograma(); // zera o estado compartilhado, como um programa novo
    EXPECT_TRUE(SomLigado);
    EXPECT_FALSE(fPrin->imComSom->isHidden());
    EXPECT_TRUE(fPrin->imSemSom->isHidden());
    EXPECT_EQ(som_->Pedidos, V{"laco:estadio1.wav"});

    fPrin->imComSom->OnClick();
    FecharJanelas();
    som_->Pedidos.clear();
    AbrirPrograma();
    EXPECT_FALSE(SomLigado);
    EXPECT_EQ(som_->Pedidos, V{"parar"});
}

} // namespace
