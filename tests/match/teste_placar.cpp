// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Placar final: a tabela de resultados, o fechamento por clique e o que volta a zero.
#include "album/uNome.h"
#include "apoio/apoio_banco.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <array>
#include <cstring>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

const QString kSemGol =
    QStringLiteral(" Você ganhou uma figurinha bônus por não ter tomado nenhum gol.");
const QString kSemAjuda =
    QStringLiteral(" Você ganhou uma figurinha bônus por não ter usado ajuda.");

class Placar : public apoio::AmbienteBanco {
protected:
    void SetUp() override {
        apoio::AmbienteBanco::SetUp();
        CriarDadosDaPartida();
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        roteiro_->Quando("fJogo", [this](TForm&) { naPartida_(); });
        roteiro_->Quando("fPlacar", [this](TForm& f) { noPlacar_(f); });
    }
    // Uma partida que termina com o placar dado e o bônus da quarta questão: as frases em
    // lbBonus e as figurinhas julgadas (nullptr: a quarta questão não foi confirmada e
    // lbBonus segue escondido).
    void Terminar(int pro, int contra, const QString* bonus) {
        naPartida_ = [this, pro, contra, bonus] {
            PartidaAtual().GolsPro = pro;
            PartidaAtual().GolsContra = contra;
            if (bonus) {
                fJogo->lbBonus->SetCaption(*bonus);
                fJogo->lbBonus->show();
                PartidaAtual().BonusJulgado = static_cast<int>(bonus->count(QStringLiteral("figurinha bônus")));
            }
            PartidaAtual().NumQuestao = 4;
            PartidaAtual().QuestoesPorJogo = 5;
            PartidaAtual().AjudaUsada = true;
            PartidaAtual().OpcaoEliminada = 2;
            fJogo->lbJogador->move(400, fJogo->lbJogador->y());
            FimDaPartida();
            partidaFechada_ = fJogo->FimPedido();
        };
        fJogo->ShowModal();
    }
    std::function<void()> naPartida_;
    std::function<void(TForm&)> noPlacar_ = [](TForm& f) {
        QTest::mouseClick(static_cast<TfPlacar&>(f).Panel1, Qt::LeftButton, {}, QPoint(12, 12));
    };
    bool partidaFechada_ = false;
};

} // namespace

TEST_F(Placar, TabelaDeResultados) {
    const QString umBonus = kSemAjuda, doisBonus = kSemGol + kSemAjuda, vazio;
    struct Caso {
        int pro, contra;
        const QString* bonus;
        const char* placar;
        const char* resultado;
        QColor cor;
        int figurinhas;
        const char* premio;
    };
    const QColor lima(0, 255, 0), branco(255, 255, 255), laranja(255, 128, 0);
    const std::vector<Caso> casos = {
        {3, 1, &umBonus, "3 x 1", "Você ganhou!", lima, 4, "Prêmio: 4 figurinhas para o álbum"},
        {4, 0, &doisBonus, "4 x 0", "Você ganhou!", lima, 5, "Prêmio: 5 figurinhas para o álbum"},
        // decidida na quinta questão
        {4, 2, nullptr, "4 x 2", "Você ganhou!", lima, 3, "Prêmio: 3 figurinhas para o álbum"},
        {2, 2, &vazio, "2 x 2", "Empatou!", branco, 1, "Prêmio: 1 figurinha para o álbum"},
        {1, 3, &vazio, "1 x 3", "Você perdeu!", laranja, 0, "Sem figurinhas desta vez."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.placar);
        FigurinhasGanhas = 9;
        QString placarVisto, resultadoVisto, premioVisto;
        QColor corPlacar, corResultado;
        int golsDuranteOPlacar = -1;
        noPlacar_ = [&](TForm&) {
            placarVisto = fPlacar->lbPlacar->Caption();
            resultadoVisto = fPlacar->lbGanhou->Caption();
            premioVisto = fPlacar->lbFigurinhas->Caption();
            corPlacar = fPlacar->lbPlacar->CorFonte;
            corResultado = fPlacar->lbGanhou->CorFonte;
            golsDuranteOPlacar = PartidaAtual().GolsPro + PartidaAtual().GolsContra;
            EXPECT_TRUE(fJogo->isVisible()); // a partida fica atrás do placar
            QTest::mouseClick(fPlacar->lbPlacar, Qt::LeftButton);
        };
        Terminar(c.pro, c.contra, c.bonus);
        EXPECT_EQ(placarVisto, c.placar);
        EXPECT_EQ(resultadoVisto, c.resultado);
        EXPECT_EQ(premioVisto, QString::fromUtf8(c.premio));
        EXPECT_EQ(corPlacar, c.cor);
        EXPECT_EQ(corResultado, c.cor);
        EXPECT_EQ(FigurinhasGanhas, c.figurinhas);
        EXPECT_EQ(golsDuranteOPlacar, c.pro + c.contra);
        EXPECT_EQ(PartidaAtual().GolsPro, 0);
        EXPECT_EQ(PartidaAtual().GolsContra, 0);
    }
}

TEST_F(Placar, FimDaPartidaVoltaOEstadoDaPartidaEFechaAJanela) {
    Terminar(2, 1, &kSemAjuda);
    EXPECT_TRUE(partidaFechada_);
    EXPECT_FALSE(fJogo->isVisible());
    EXPECT_EQ(PartidaAtual().QuestoesPorJogo, 4);
    EXPECT_EQ(PartidaAtual().NumQuestao, 1);
    EXPECT_FALSE(PartidaAtual().AjudaUsada);
    EXPECT_EQ(PartidaAtual().OpcaoEliminada, 0);
    EXPECT_FALSE(fJogo->lbBonus->isVisibleTo(fJogo));
    EXPECT_EQ(PartidaAtual().BonusJulgado, 0); // não passa para a próxima partida
    EXPECT_EQ(fJogo->lbJogador->x(), fJogo->imBolaPt1->x());
    // O convite do fim da partida, no tanto que a edição de 15 caracteres comporta.
    EXPECT_EQ(fNome->edNome->Text(), "Digite aqui seu");
    EXPECT_EQ(roteiro_->Mostradas, (V{"fJogo", "fPlacar"}));
}

// Fiação: o painel e cada um dos quatro rótulos fecham o placar.
TEST_F(Placar, CliqueNoPainelOuEmQualquerRotuloFecha) {
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> alvos = {
        {"Panel1", [] { return fPlacar->Panel1; }},
        {"Label1", [] { return fPlacar->Label1; }},
        {"lbPlacar", [] { return fPlacar->lbPlacar; }},
        {"lbGanhou", [] { return fPlacar->lbGanhou; }},
        {"lbFigurinhas", [] { return fPlacar->lbFigurinhas; }},
        {"Label2", [] { return fPlacar->Label2; }},
    };
    for (const auto& [nome, alvo] : alvos) {
        SCOPED_TRACE(nome);
        roteiro_->NaoFechadas.clear();
        noPlacar_ = [&, alvo = alvo](TForm&) {
            QWidget* w = alvo();
            // No painel, um ponto fora dos rótulos.
            const QPoint p =
                w == fPlacar->Panel1 ? QPoint(12, w->height() - 12) : w->rect().center();
            QTest::mouseClick(w, Qt::LeftButton, {}, p);
        };
        Terminar(1, 0, &kSemAjuda);
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
        EXPECT_FALSE(fPlacar->isVisible());
    }
}

// Um clique na partida, atrás do placar, também o fecha ("qualquer lugar da tela"). O Qt
// descarta o clique numa janela bloqueada pela modal: o placar o pega no evento do sistema de
// janelas, aqui montado à mão, pelo protocolo básico e pelo XInput 2.
TEST_F(Placar, CliqueNaJanelaDeTrasFecha) {
    auto aperto = [](QWidget* w, bool xi2) {
        alignas(8) std::array<char, 64> ev{};
        const auto janela = static_cast<quint32>(w->internalWinId());
        if (xi2) {
            ev[0] = 35;             // evento genérico
            const quint16 tipo = 4; // aperto de botão
            std::memcpy(ev.data() + 8, &tipo, 2);
            std::memcpy(ev.data() + 24, &janela, 4);
        } else {
            ev[0] = 4; // aperto de botão
            std::memcpy(ev.data() + 12, &janela, 4);
        }
        qintptr r = 0;
        return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t",
                                                                       ev.data(), &r);
    };
    for (const bool xi2 : {false, true}) {
        SCOPED_TRACE(xi2 ? "XInput 2" : "básico");
        bool pego = true, fechou = false;
        noPlacar_ = [&](TForm&) {
            ASSERT_NE(fJogo->internalWinId(), 0u);
            pego = aperto(fPlacar, xi2); // o clique no próprio placar segue o caminho normal
            EXPECT_TRUE(aperto(fJogo, xi2));
            QCoreApplication::processEvents();
            fechou = fPlacar->FimPedido();
        };
        Terminar(2, 1, &kSemAjuda);
        EXPECT_FALSE(pego);
        EXPECT_TRUE(fechou);
        EXPECT_FALSE(fPlacar->isVisible());
    }
}

TEST_F(Placar, JanelaComOsTextosIniciais) {
    EXPECT_EQ(fPlacar->Label1->Caption(), "Placar Final");
    EXPECT_EQ(fPlacar->lbPlacar->Caption(), "0 x 0");
    EXPECT_EQ(fPlacar->lbGanhou->Caption(), "você ganhou");
    EXPECT_EQ(fPlacar->Label2->Caption(), "Clique em qualquer lugar da tela para sair");
    EXPECT_EQ(fPlacar->Label2->cursor().shape(), Qt::PointingHandCursor);
}
