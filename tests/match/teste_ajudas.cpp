// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As duas ajudas da partida: o pênalti do "Auxílio Técnico" e a "Substituição", jogados como o
// jogador joga, com a cobrança e o diálogo de verdade por cima da partida.
#include "apoio/apoio_banco.h"
#include "dialogs/fMsg.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <array>
#include <cstddef>
#include <set>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

const QColor kLima{0, 255, 0}, kCeleste{166, 202, 240}, kCinza{128, 128, 128};
const QString kSemGol =
    QStringLiteral(" Você ganhou uma figurinha bônus por não ter tomado nenhum gol.");
const QString kSemAjuda =
    QStringLiteral(" Você ganhou uma figurinha bônus por não ter usado ajuda.");
constexpr int kLonge = 24 * 3600 * 1000; // temporizador que só anda por Disparar

void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
bool Visivel(QWidget* w) { return w->isVisibleTo(w->window()); }

// ---- a cobrança, jogada pelo jogador dentro da janela do pênalti

void Chutar() { QTest::keyClick(fAjudaGol, Qt::Key_Return); }
void VoarAteDecidir() {
    for (int i = 0; i < 2000 && fAjudaGol->tBola->Enabled(); ++i)
        fAjudaGol->tBola->Disparar();
}
// Goleiro parado em cima da bola (defesa) ou longe dela (gol).
void GoleiroNaBola(bool naBola) {
    TfAjudaGol* f = fAjudaGol;
    const int x = naBola ? f->imBola->x() : f->imBola->x() + f->imBola->width() + 10;
    f->CobrancaAtual().ColocarGoleiro(x, false);
}
std::function<void()> Cobranca(int chutes, bool gol) {
    return [chutes, gol] {
        GoleiroNaBola(!gol);
        for (int i = 0; i < chutes; ++i) Chutar();
        VoarAteDecidir();
    };
}
const std::function<void()> kSaiSemChutar = [] { Clicar(fAjudaGol->imSair); };

class Ajudas : public apoio::AmbienteBanco {
protected:
    void SetUp() override {
        AmbienteBanco::SetUp();
        ASSERT_TRUE(QDir().mkpath(Programa("PastaImgHelp")));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(Programa("PastaImgHelp/ImagemPgt1.jpg"), "JPG"));
        Abrir();
        roteiro_->Quando("fJogo", [this](TForm&) { partida_(); });
        roteiro_->Quando("fAjudaGol", [this](TForm&) {
            jogoVisivelNoPenalti_ = fJogo->isVisible();
            penalti_();
        });
        roteiro_->Quando("fMensagens", [this](TForm&) { dialogo_(); });
        roteiro_->Quando("fPlacar", [](TForm& f) { f.Close(); });
    }
    // Dados novos e as janelas criadas como na abertura do jogo.
    void Abrir() {
        CriarDadosDaPartida(10);
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        fJogo->tmBolas->SetInterval(kLonge);
        fAjudaGol->tGoleiro->SetInterval(kLonge);
        fAjudaGol->tBola->SetInterval(kLonge);
    }
    // Questões marcadas como feitas no arquivo.
    int FeitasNoArquivo() const {
        const QByteArray b = apoio::LerArquivo(Programa("Quest1.Dat"));
        int n = 0;
        for (int i = 0; i < b.size() / R; ++i)
            n += b[i * R + static_cast<int>(offsetof(TRegQuestao, JaFeita))] == 1;
        return n;
    }
    void Jogar(std::function<void()> roteiro) {
        partida_ = std::move(roteiro);
        fJogo->NomeJogador = QStringLiteral("Ana");
        fJogo->ShowModal();
    }
    // Pênalti pelo botão da partida, com a cobrança dada.
    void Penalti(std::function<void()> cobranca) {
        penalti_ = std::move(cobranca);
        Clicar(fJogo->bbAuxilio);
    }
    // Substituição pelo botão, respondida no diálogo.
    void Substituir(bool sim) {
        dialogo_ = [sim] { Clicar(sim ? fMensagens->bbSim : fMensagens->bbNao); };
        Clicar(fJogo->bbSubst);
    }
    static int Errada() { return PartidaAtual().PosCerta % 3 + 1; }
    static void Responder(bool certa) {
        Clicar(fJogo->Letra(certa ? PartidaAtual().PosCerta : Errada()));
        Clicar(fJogo->imSim);
    }
    static void Revelacao() {
        for (int i = 0; i < 25 && fJogo->tmBolas->Enabled(); ++i) fJogo->tmBolas->Disparar();
    }
    static std::array<QString, 3> Opcoes() {
        return {fJogo->lbOp1->Caption(), fJogo->lbOp2->Caption(), fJogo->lbOp3->Caption()};
    }

    std::function<void()> partida_, penalti_ = [] {}, dialogo_ = [] {};
    bool jogoVisivelNoPenalti_ = true;
};

// A tabela de resultados do pênalti: chutes e gol decidem gols contra, revelação e se a
// ajuda foi gasta. Antes de tudo a escolha pendente é desfeita e a partida some.
TEST_F(Ajudas, ResultadosDoPenalti) {
    struct Caso {
        const char* Nome;
        std::function<void()> Cobranca;
        int Chutes;
        bool Gol;
        int GolsContra;
        bool Revela, Gasta, Elimina;
    };
    const Caso casos[] = {
        {"sai antes de chutar", kSaiSemChutar, 0, false, 0, false, false, false},
        {"gol", Cobranca(1, true), 1, true, 0, false, true, true},
        {"defesa", Cobranca(1, false), 1, false, 2, true, true, false},
        {"sai com a bola no ar",
         [] {
             Chutar();
             Clicar(fAjudaGol->imSair);
         },
         1, false, 2, true, true, false},
        {"dois chutes e defesa", Cobranca(2, false), 2, false, 1, true, false, false},
        {"dois chutes e gol", Cobranca(2, true), 2, true, 0, false, false, false},
        {"três chutes e defesa", Cobranca(3, false), 3, false, 0, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Jogar([&] {
            const int questao = PartidaAtual().QuestaoAtual, pos = PartidaAtual().PosCerta;
            const auto opcoes = Opcoes();
            Clicar(fJogo->Letra(Errada())); // escolha pendente: a ajuda a desfaz
            roteiro_->Mostradas.clear();
            jogoVisivelNoPenalti_ = true;
            Penalti(c.Cobranca);
            EXPECT_EQ(roteiro_->Mostradas, V{"fAjudaGol"});
            EXPECT_FALSE(jogoVisivelNoPenalti_);
            EXPECT_TRUE(fJogo->isVisible());
            EXPECT_EQ(fAjudaGol->QtdChutes, c.Chutes);
            EXPECT_EQ(fAjudaGol->FezGol, c.Gol);

            EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
            EXPECT_FALSE(Visivel(fJogo->imSim) || Visivel(fJogo->imNao));
            EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
            EXPECT_EQ(PartidaAtual().PosCerta, pos);
            EXPECT_EQ(Opcoes(), opcoes);
            EXPECT_EQ(PartidaAtual().GolsPro, 0);
            EXPECT_EQ(PartidaAtual().GolsContra, c.GolsContra);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(Visivel(fJogo->BolaContra(i)), i <= c.GolsContra) << i;
            EXPECT_EQ(fJogo->tmBolas->Enabled(), c.Revela);
            EXPECT_EQ(Visivel(fJogo->dbtComplemento), c.Revela);
            EXPECT_EQ(fJogo->bbAuxilio->isEnabled(), !c.Gasta);
            EXPECT_EQ(PartidaAtual().AjudaUsada, c.Gasta);
            if (c.Elimina) {
                EXPECT_TRUE(PartidaAtual().OpcaoEliminada >= 1 && PartidaAtual().OpcaoEliminada <= 3);
                EXPECT_NE(PartidaAtual().OpcaoEliminada, PartidaAtual().PosCerta);
            } else {
                EXPECT_EQ(PartidaAtual().OpcaoEliminada, 0);
            }
            // Na revelação as opções não respondem: a questão já acabou.
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(fJogo->Painel(k)->isEnabled(), !c.Revela);
            });
        EXPECT_TRUE(dialogos_->Erros().empty());
        NovoArranque();
        Abrir();
    }
}

// Certa em "B.": o gol risca "A." ou "C.", nunca a certa, com a mesma chance.
TEST_F(Ajudas, GolComACertaEmBRiscaAOuCComChanceIgual) {
    Jogar([&] {
        plataforma::teste::RoteirizarSorteios({1, 0});
        PartidaAtual().PosCerta = MostraOpcoes();
        ASSERT_EQ(PartidaAtual().PosCerta, 2);
        // O sorteio descarta o 0 e a posição da certa até cair numa errada.
        plataforma::teste::RoteirizarSorteios({0, 2, 3});
        Penalti(Cobranca(1, true));
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, 3);
        EXPECT_EQ(fJogo->p3->Color, kCeleste);
        for (auto* lb : {fJogo->lbOpC, fJogo->lbOp3}) {
            EXPECT_EQ(lb->CorFonte, kCinza);
            EXPECT_TRUE(lb->font().strikeOut());
        }
        for (auto* lb : {fJogo->lbOpA, fJogo->lbOpB}) EXPECT_FALSE(lb->font().strikeOut());
        EXPECT_FALSE(fJogo->bbAuxilio->isEnabled());
        // A riscada recusa o clique.
        Clicar(fJogo->lbOpC);
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Texto, "Não escolha a opção que já foi eliminada");

        // Com a errada de "A." sorteada de cara.
        fJogo->bbAuxilio->setEnabled(true); // de novo na mesma questão, só para ver a outra
        plataforma::teste::RoteirizarSorteios({1});
        Penalti(Cobranca(1, true));
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, 1);
        EXPECT_EQ(fJogo->p1->Color, kCeleste);
        EXPECT_EQ(fJogo->p3->Color, kLima);
        EXPECT_FALSE(fJogo->lbOpC->font().strikeOut());
    });
}

// O sorteio da errada: as duas com a mesma chance, seja qual for a posição da certa.
TEST_F(Ajudas, SorteioDaErradaTemChanceIgual) {
    const int n = 3000;
    for (int certa = 1; certa <= 3; ++certa) {
        SCOPED_TRACE(certa);
        PartidaAtual().PosCerta = certa;
        std::array<int, 4> vezes{};
        for (int i = 0; i < n; ++i) ++vezes[static_cast<std::size_t>(SorteiaOpcaoErrada())];
        EXPECT_EQ(vezes[0] + vezes[static_cast<std::size_t>(certa)], 0);
        for (int k = 1; k <= 3; ++k)
            if (k != certa) {
                EXPECT_NEAR(vezes[static_cast<std::size_t>(k)], n / 2, 150) << k;
            }
    }
}

TEST_F(Ajudas, DefesaEm1x0NaQuestao2Da1x2ESegueAQuestao3) {
    Jogar([&] {
        Responder(true);
        Revelacao();
        ASSERT_EQ(PartidaAtual().NumQuestao, 2);
        const int k = PartidaAtual().PosCerta;
        Penalti(Cobranca(1, false));
        EXPECT_EQ(PartidaAtual().GolsPro, 1);
        EXPECT_EQ(PartidaAtual().GolsContra, 2);
        EXPECT_TRUE(Visivel(fJogo->imBolaPerd1) && Visivel(fJogo->imBolaPerd2));
        EXPECT_FALSE(Visivel(fJogo->imBolaPerd3));
        EXPECT_EQ(fJogo->dbtComplemento->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Complemento.Texto());
        // A certa pisca como depois de uma resposta confirmada.
        for (int t = 0; t < 2; ++t) fJogo->tmBolas->Disparar();
        bool pisca = false;
        for (int f = 1; f <= 4; ++f) pisca = pisca || Visivel(fJogo->Marcador(k, f));
        EXPECT_TRUE(pisca);
        Revelacao();
        EXPECT_FALSE(fJogo->tmBolas->Enabled());
        EXPECT_EQ(PartidaAtual().NumQuestao, 3);
        EXPECT_EQ(fJogo->lbNumQuestao->Caption(), "3");
        EXPECT_FALSE(Visivel(fJogo->dbtComplemento));
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(fJogo->Painel(i)->isEnabled());
        // A ajuda gasta volta só com a próxima resposta confirmada.
        EXPECT_FALSE(fJogo->bbAuxilio->isEnabled());
        Responder(false);
        EXPECT_TRUE(fJogo->bbAuxilio->isEnabled());
        EXPECT_EQ(PartidaAtual().GolsContra, 3);
    });
}

// Pênalti perdido na quarta questão: só uma resposta confirmada encerra a partida.
TEST_F(Ajudas, DefesaNaQuartaQuestaoTrazUmaQuinta) {
    Jogar([&] {
        for (int q = 1; q <= 3; ++q) {
            Responder(true);
            Revelacao();
        }
        ASSERT_EQ(PartidaAtual().NumQuestao, 4);
        Penalti(Cobranca(1, false));
        Revelacao();
        EXPECT_FALSE(fJogo->FimPedido());
        EXPECT_EQ(fJogo->lbNumQuestao->Caption(), "5");
        Responder(true);
        EXPECT_TRUE(PartidaAtual().FimDeJogo);
        Revelacao();
        EXPECT_TRUE(fJogo->FimPedido());
    });
    EXPECT_EQ(roteiro_->Mostradas.back(), "fPlacar");
}

TEST_F(Ajudas, SubstituicaoComNaoNaoMudaNada) {
    Jogar([&] {
        const int questao = PartidaAtual().QuestaoAtual, pos = PartidaAtual().PosCerta, sorteaveis = QtdQuestoesSorteaveis();
        const auto opcoes = Opcoes();
        EliminaOpcao(Errada());
        Clicar(fJogo->Letra(PartidaAtual().PosCerta));
        bool semCancelar = false, semAssuntos = false, comSimENao = false;
        QString figura;
        dialogo_ = [&] {
            semCancelar = !Visivel(fMensagens->bbCancelar);
            comSimENao = Visivel(fMensagens->bbSim) && Visivel(fMensagens->bbNao);
            semAssuntos = !Visivel(fMensagens->bbExp1) && !Visivel(fMensagens->bbExp8);
            figura = fMensagens->Image2->Origem();
            Clicar(fMensagens->bbNao);
        };
        Clicar(fJogo->bbSubst);
        EXPECT_TRUE(semCancelar);
        EXPECT_TRUE(comSimENao);
        EXPECT_TRUE(semAssuntos);
        EXPECT_TRUE(figura.endsWith("PastaImgHelp/ImagemPgt1.jpg")) << figura.toStdString();
        EXPECT_EQ(fMensagens->Resposta, "N");
        EXPECT_TRUE(Visivel(fMensagens->bbCancelar)); // devolvido para os próximos
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, 0);                  // a escolha pendente foi desfeita
        EXPECT_FALSE(Visivel(fJogo->imSim));
        EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
        EXPECT_EQ(PartidaAtual().PosCerta, pos);
        EXPECT_EQ(Opcoes(), opcoes);
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, Errada()); // a riscada continua riscada
        EXPECT_EQ(QtdQuestoesSorteaveis(), sorteaveis);
        EXPECT_FALSE(PartidaAtual().AjudaUsada);
    });
    EXPECT_TRUE(dialogos_->Erros().empty());
}

TEST_F(Ajudas, TresSubstituicoesUsamTresQuestoesEMantemONumero) {
    Jogar([&] {
        Responder(true);
        Revelacao();
        ASSERT_EQ(PartidaAtual().NumQuestao, 2);
        std::set<int> vistas = {PartidaAtual().QuestaoAtual};
        const int sorteaveis = QtdQuestoesSorteaveis();
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EliminaOpcao(Errada());
            Substituir(true);
            EXPECT_TRUE(vistas.insert(PartidaAtual().QuestaoAtual).second);
            EXPECT_EQ(TabQuestoes[PartidaAtual().QuestaoAtual].JaFeita, 1);
            EXPECT_EQ(fJogo->lbPergunta->Caption(), TabQuestoes[PartidaAtual().QuestaoAtual].Pergunta.Texto());
            EXPECT_EQ(fJogo->TextoOpcao(PartidaAtual().PosCerta)->Caption(),
                      TabQuestoes[PartidaAtual().QuestaoAtual].OpCerta.Texto());
            // A riscada da questão velha volta à aparência normal.
            EXPECT_EQ(PartidaAtual().OpcaoEliminada, 0);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(fJogo->Painel(k)->Color, kLima);
                EXPECT_FALSE(fJogo->TextoOpcao(k)->font().strikeOut());
            }
            EXPECT_EQ(QtdQuestoesSorteaveis(), sorteaveis - i);
            EXPECT_EQ(PartidaAtual().NumQuestao, 2);
            EXPECT_EQ(fJogo->lbNumQuestao->Caption(), "2");
            EXPECT_TRUE(PartidaAtual().AjudaUsada);
        }
    });
    // As trocadas seguem marcadas como feitas no arquivo.
    fJogo->Release();
    EXPECT_EQ(FeitasNoArquivo(), 2 + 3);
}

TEST_F(Ajudas, SubstituicaoDepoisDePenaltiGastoHabilitaOAuxilio) {
    Jogar([&] {
        Penalti(Cobranca(1, true));
        ASSERT_FALSE(fJogo->bbAuxilio->isEnabled());
        ASSERT_NE(PartidaAtual().OpcaoEliminada, 0);
        Substituir(true);
        EXPECT_TRUE(fJogo->bbAuxilio->isEnabled());
        EXPECT_EQ(PartidaAtual().OpcaoEliminada, 0);
        // E a ajuda vale de novo na questão nova.
        Penalti(Cobranca(1, true));
        EXPECT_NE(PartidaAtual().OpcaoEliminada, 0);
        EXPECT_NE(PartidaAtual().OpcaoEliminada, PartidaAtual().PosCerta);
    });
}

TEST_F(Ajudas, QuatroAZeroComUmaSubstituicaoSoTemOBonusDoSemGol) {
    Jogar([&] {
        Substituir(true);
        for (int q = 1; q <= kQuestoesPorPartida; ++q) {
            Responder(true);
            if (q < kQuestoesPorPartida) Revelacao();
        }
        EXPECT_EQ(PartidaAtual().GolsPro, 4);
        EXPECT_EQ(PartidaAtual().GolsContra, 0);
        EXPECT_EQ(fJogo->lbBonus->Caption(), kSemGol);
        EXPECT_TRUE(Visivel(fJogo->lbBonus));
        EXPECT_EQ(FigurinhasGanhas, 4);
        Revelacao();
    });
    EXPECT_FALSE(fJogo->lbBonus->Caption().contains(kSemAjuda));
}

// Banco sem questão nova para pôr no lugar: a rodada recomeça e a troca acontece com uma
// questão que não é a da tela.
TEST_F(Ajudas, SubstituicaoSemQuestaoNovaRecomecaARodada) {
    Jogar([&] {
        for (int i = 1; i <= QtdQuestoes; ++i) MarcaQuestaoFeita(i);
        ASSERT_EQ(QtdQuestoesSorteaveis(), 0);
        const int questao = PartidaAtual().QuestaoAtual;
        Substituir(true);
        ASSERT_EQ(dialogos_->Caixas.size(), 1u);
        EXPECT_EQ(dialogos_->Caixas[0].Tipo, "mensagem");
        EXPECT_EQ(dialogos_->Caixas[0].Texto, kTextoNovaRodada);
        EXPECT_NE(PartidaAtual().QuestaoAtual, questao);
        EXPECT_TRUE(PartidaAtual().AjudaUsada);
        EXPECT_FALSE(QuestaoSorteavel(questao)); // a que saiu da tela continua feita
        EXPECT_EQ(QtdQuestoesSorteaveis(), QtdQuestoes - 2);
    });
}

// Sem a figura da pergunta o diálogo não abre: o erro aparece, a questão fica, e o botão que
// a substituição esconde volta para os próximos.
TEST_F(Ajudas, SubstituicaoSemFiguraAvisaENaoTroca) {
    QFile::remove(Programa("PastaImgHelp/ImagemPgt1.jpg"));
    Jogar([&] {
        const int questao = PartidaAtual().QuestaoAtual;
        roteiro_->Mostradas.clear();
        Substituir(true);
        EXPECT_TRUE(roteiro_->Mostradas.empty());
        ASSERT_EQ(dialogos_->Erros().size(), 1u);
        EXPECT_TRUE(dialogos_->Erros()[0].contains("ImagemPgt1.jpg"));
        EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
        EXPECT_FALSE(PartidaAtual().AjudaUsada);
        EXPECT_TRUE(Visivel(fMensagens->bbCancelar));
    });
}

// Uma exibição que termina sem botão deixa a resposta anterior no diálogo; ela não vale como
// um "SIM" dado agora.
TEST_F(Ajudas, RespostaAntigaNaoTrocaAQuestao) {
    Jogar([&] {
        Substituir(true);
        ASSERT_EQ(fMensagens->Resposta, "S");
        const int questao = PartidaAtual().QuestaoAtual;
        dialogo_ = [] { fMensagens->Close(); };
        Clicar(fJogo->bbSubst);
        EXPECT_EQ(fMensagens->Resposta, "S");
        EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
    });
}

// Durante a revelação a questão já acabou: as ajudas não abrem nada.
TEST_F(Ajudas, AjudasNaoRespondemNaRevelacao) {
    Jogar([&] {
        Responder(true);
        ASSERT_TRUE(fJogo->tmBolas->Enabled());
        const int questao = PartidaAtual().QuestaoAtual;
        roteiro_->Mostradas.clear();
        Penalti(Cobranca(1, false));
        Substituir(true);
        EXPECT_TRUE(roteiro_->Mostradas.empty());
        EXPECT_EQ(PartidaAtual().QuestaoAtual, questao);
        EXPECT_EQ(PartidaAtual().GolsContra, 0);
        EXPECT_FALSE(PartidaAtual().AjudaUsada);
    });
}

} // namespace
