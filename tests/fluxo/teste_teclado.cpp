// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O jogo inteiro só pelo teclado, pelo laço de eventos de verdade: as teclas entram pela janela
// do sistema (como as do jogador) e chegam ao controle com o foco. Nenhum evento de mouse.
#include "album/jogadores.h"
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "apoio/ambiente_jogo.h"
#include "apoio/jogador_passos.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

void Tecla(QWidget* janela, Qt::Key k) { QTest::keyClick(janela->windowHandle(), k); }

void Digitar(QWidget* janela, const QString& texto) {
    for (const QChar c : texto) QTest::keyClick(janela->windowHandle(), c.toLatin1());
}

// Tab até o controle ficar com o foco da janela (no máximo duas voltas).
bool TabAte(QWidget* janela, QWidget* alvo) {
    for (int i = 0; i < 40 && janela->focusWidget() != alvo; ++i) Tecla(janela, Qt::Key_Tab);
    return janela->focusWidget() == alvo;
}

// Conta os eventos de mouse que chegam a qualquer objeto.
class ContaMouse : public QObject {
public:
    int Eventos = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: ++Eventos; break;
        default: break;
        }
        return false;
    }
};

class JogadorDeTeclado : public apoio::JogadorPorPassos {
public:
    bool DaLista = false;    // entra pela lista (setas e Enter) em vez de se cadastrar
    bool SairDaPartida = false;
    int Respostas = 0;
    int Cobrancas = 0;
    bool Trocou = false;
    bool PerguntouAoFechar = false;
    std::vector<QString> Falhas;

private:
    void Passo() override {
        if (NaFrente(fAlbum)) {
            if (!Anotar("fAlbum")) return;
            Tecla(fAlbum, Qt::Key_PageDown);
            Tecla(fAlbum, Qt::Key_Escape);
        } else if (NaFrente(fPacotinho)) {
            if (!Anotar("fPacotinho")) return;
            Tecla(fPacotinho, fPacotinho->Modelo().PrimeiraNova() == 0 ? Qt::Key_Return : Qt::Key_Escape);
        } else if (fPlacar && fPlacar->EmModal() && fPlacar->isVisible()) {
            if (!Anotar("fPlacar")) return;
            Tecla(fPlacar, Qt::Key_Space);
        } else if (NaFrente(fMensagens)) {
            if (!Anotar("fMensagens")) return;
            Tecla(fMensagens, Qt::Key_Return); // "SIM" na troca, "OK" na ajuda
        } else if (NaFrente(fAjudaGol)) {
            TfAjudaGol* p = fAjudaGol;
            if (p->tBola->Enabled()) return; // a bola voa: a cobrança se decide sozinha
            if (!Anotar("fAjudaGol")) return;
            if (Cobrancas == 1 && p->QtdChutes == 0) {
                // A ajuda da cobrança abre e fecha pelo teclado; o Enter que a fecha não chuta.
                if (!TabAte(p, p->Image2)) Falhas.push_back("Tab não chega à ajuda da cobrança");
                Tecla(p, Qt::Key_Return);
                if (p->QtdChutes != 0) Falhas.push_back("o Enter da ajuda chutou");
                Tecla(p, Qt::Key_Up);
                Tecla(p, Qt::Key_Left);
                Tecla(p, Qt::Key_Return);
            } else if (Cobrancas == 2) {
                Tecla(p, Qt::Key_Escape);
            }
        } else if (NaFrente(fJogo)) {
            if (!Anotar("fJogo")) return;
            TfJogo* j = fJogo;
            if (j->tmBolas->Enabled()) {
                j->tmBolas->Disparar();
            } else if (SairDaPartida) {
                if (!PerguntouAoFechar) {
                    // O fechar do gerenciador de janelas pergunta; "Não" fica na partida.
                    PerguntouAoFechar = true;
                    j->close();
                    if (!NaFrente(fJogo)) Falhas.push_back("o fechar da janela saiu sem perguntar");
                } else {
                    if (!TabAte(j, j->imSair)) Falhas.push_back("Tab não chega à saída");
                    Tecla(j, Qt::Key_Return);
                }
            } else if (!Trocou) {
                Trocou = true;
                if (!TabAte(j, j->bbSubst)) Falhas.push_back("Tab não chega à substituição");
                Tecla(j, Qt::Key_Return);
            } else if (Cobrancas < 2 && j->bbAuxilio->isEnabled() && Respostas >= Cobrancas) {
                ++Cobrancas;
                if (!TabAte(j, j->bbAuxilio)) Falhas.push_back("Tab não chega ao auxílio");
                Tecla(j, Qt::Key_Return);
            } else if (j->imSim->isVisibleTo(j)) {
                ++Respostas;
                Tecla(j, Qt::Key_Return);
            } else {
                Tecla(j, static_cast<Qt::Key>(Qt::Key_A + PartidaAtual().PosCerta - 1));
            }
        } else if (NaFrente(fNome)) {
            if (!Anotar("fNome")) return;
            TfNome* n = fNome;
            if (DaLista) {
                Tecla(n, Qt::Key_Down);
                Tecla(n, Qt::Key_Up);
                Tecla(n, Qt::Key_Return);
            } else {
                Digitar(n, QStringLiteral("Bia"));
                Tecla(n, Qt::Key_Return);
                Digitar(n, QStringLiteral("bia@x.com"));
                Tecla(n, Qt::Key_Return);
            }
        }
    }
};

class Teclado : public apoio::AmbienteJogo {
protected:
    Teclado() : AmbienteJogo(12) {}
    void SetUp() override {
        AmbienteJogo::SetUp();
        CriarFigurasDeAjuda();
        qApp->installEventFilter(&mouse_);
    }
    void TearDown() override {
        qApp->removeEventFilter(&mouse_);
        AmbienteJogo::TearDown();
    }
    ContaMouse mouse_;
};

} // namespace

TEST_F(Teclado, UmJogoInteiroSemMouse) {
    AbrirPrograma();
    TfPrin* menu = fPrin;
    ASSERT_EQ(menu->focusWidget(), menu->Image1); // o foco começa em "Jogar"

    // Cadastro, troca, duas cobranças (uma chutada, outra deixada pelo Esc), quatro respostas,
    // placar, pacotinho e álbum.
    JogadorDeTeclado jogador;
    jogador.Comecar();
    Tecla(menu, Qt::Key_Return);
    jogador.Parar();
    EXPECT_EQ(jogador.Falhas, std::vector<QString>{});
    EXPECT_EQ(jogador.Vistas,
              (std::vector<QString>{"fNome", "fJogo", "fMensagens", "fJogo", "fAjudaGol",
                                    "fMensagens", "fJogo", "fAjudaGol", "fJogo", "fPlacar",
                                    "fPacotinho", "fAlbum"}));
    EXPECT_EQ(jogador.Cobrancas, 2);
    EXPECT_TRUE(jogador.Trocou);
    EXPECT_GE(jogador.Respostas, 3);
    EXPECT_EQ(fJogo, nullptr);
    EXPECT_EQ(QtdJogadores, 1);

    // De novo pela lista (setas e Enter), saindo da partida: o fechar da janela pergunta e o
    // "Não" fica; a figura de sair, pelo Tab e Enter, com "Sim", sai.
    dialogos_->Respostas = {false, true};
    JogadorDeTeclado deNovo;
    deNovo.DaLista = true;
    deNovo.SairDaPartida = true;
    deNovo.Comecar();
    Tecla(menu, Qt::Key_Return);
    deNovo.Parar();
    EXPECT_EQ(deNovo.Falhas, std::vector<QString>{});
    EXPECT_EQ(deNovo.Vistas, (std::vector<QString>{"fNome", "fJogo"}));
    ASSERT_EQ(dialogos_->Caixas.size(), 2u);
    for (const auto& c : dialogos_->Caixas) EXPECT_EQ(c.Texto, "Deseja mesmo sair deste jogo?");

    // "Explicar" pela seta e Enter; o Enter fecha a ajuda; o Esc no menu não faz nada; e o
    // "Fim de Jogo" encerra.
    JogadorDeTeclado leitor;
    leitor.Comecar();
    Tecla(menu, Qt::Key_Right);
    EXPECT_EQ(menu->focusWidget(), menu->Image3);
    Tecla(menu, Qt::Key_Return);
    leitor.Parar();
    EXPECT_EQ(leitor.Vistas, std::vector<QString>{"fMensagens"});
    Tecla(menu, Qt::Key_Escape);
    EXPECT_FALSE(plataforma::TerminoPedido());
    EXPECT_TRUE(menu->isVisible());
    Tecla(menu, Qt::Key_Down);
    EXPECT_EQ(menu->focusWidget(), menu->Image2);
    Tecla(menu, Qt::Key_Return);
    EXPECT_TRUE(plataforma::TerminoPedido());

    EXPECT_EQ(mouse_.Eventos, 0);
    EXPECT_TRUE(dialogos_->Erros().empty());
}

// A janela modal fica com o teclado seja qual for o gesto que a abriu: clique ou tecla no
// "Auxílio Técnico". As setas valem na cobrança logo de saída, e o Esc a deixa.
TEST_F(Teclado, CobrancaFicaComOTecladoPorQualquerGesto) {
    AbrirPrograma();
    struct Gesto {
        const char* Nome;
        std::function<void(TfJogo*)> Abrir;
    };
    const Gesto gestos[] = {
        {"clique", [](TfJogo* j) { QTest::mouseClick(j->bbAuxilio, Qt::LeftButton); }},
        {"tecla",
         [](TfJogo* j) {
             TabAte(j, j->bbAuxilio);
             Tecla(j, Qt::Key_Return);
         }},
    };
    for (const Gesto& g : gestos) {
        SCOPED_TRACE(g.Nome);
        bool comTeclado = false, mirou = false;
        int x0 = -1;
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            TfAjudaGol* p = fAjudaGol;
            if (!p || !p->EmModal() || !p->isVisible() || p->FimPedido()) return;
            vigia.stop();
            QTest::qWait(100); // o tempo de o sistema de janelas trocar a janela ativa
            comTeclado = QApplication::activeWindow() == p && p->focusWidget() != nullptr;
            x0 = p->imJogador->x();
            Tecla(p, Qt::Key_Left);
            mirou = p->imJogador->x() < x0;
            Tecla(p, Qt::Key_Escape);
        });
        QTimer::singleShot(0, [&] {
            vigia.start();
            g.Abrir(fJogo);
            fJogo->Close(); // de volta da cobrança: a partida acaba aqui
        });
        fJogo->NomeJogador = QStringLiteral("Ana");
        fJogo->ShowModal();
        EXPECT_TRUE(comTeclado);
        EXPECT_TRUE(mirou);
        EXPECT_EQ(fAjudaGol->QtdChutes, 0);
        FecharJanelas();
        AbrirPrograma();
    }
}
