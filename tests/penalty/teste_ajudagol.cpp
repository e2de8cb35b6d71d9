// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"
#include "dialogs/fMsg.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "plataforma/espera.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

class Penalti : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        ASSERT_TRUE(QDir().mkpath(Programa("PastaImgHelp")));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(Programa("PastaImgHelp/ImagemExp14.jpg"), "JPG"));
        FixarLarguraTela(1200); // tamanho de projeto
        SomLigado = true;       // os sons conferidos aqui são os do jogo com som
        plataforma::CriarForm(fAjudaGol);
        plataforma::CriarForm(fMensagens);
    }
    // Uma tentativa: o roteiro roda com a janela já ativada. Os temporizadores só andam por
    // Disparar: um tique de verdade no meio do roteiro (as mensagens são processadas a cada
    // passo) mudaria a conta.
    void Jogar(std::function<void()> r) {
        fAjudaGol->tGoleiro->SetInterval(24 * 3600 * 1000);
        fAjudaGol->tBola->SetInterval(24 * 3600 * 1000);
        roteiro_->Quando("fAjudaGol", [r](TForm&) { r(); });
        fAjudaGol->ShowModal();
    }
    static void Tecla(Qt::Key k) { QTest::keyClick(fAjudaGol, k); }
    static void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Como o sistema entrega: aperta, solta, duplo clique no lugar do segundo aperto, solta.
    static void DuploClique(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }
    // Passos da bola até a decisão (o tBola desliga); devolve quantos foram.
    static int VoarAteDecidir() {
        int passos = 0;
        while (fAjudaGol->tBola->Enabled() && passos < 2000) {
            fAjudaGol->tBola->Disparar();
            ++passos;
        }
        return passos;
    }
    static int Jogador() { return fAjudaGol->imJogador->x(); }
    static Cobranca& Atual() { return fAjudaGol->CobrancaAtual(); }
    // Goleiro parado num lugar, à vista e para a decisão.
    static void Goleiro(int x) { Atual().ColocarGoleiro(x, false); }
    static int Bola() { return fAjudaGol->imBola->x(); }
    static std::vector<QColor> Barra() {
        TfAjudaGol* f = fAjudaGol;
        std::vector<QColor> v;
        for (auto* q : {f->shForca1, f->shForca2, f->shForca3, f->shForca4, f->shForca5})
            v.push_back(q->CorPincel);
        return v;
    }
};

TEST_F(Penalti, CriacaoEAtivacaoNoTamanhoDeProjeto) {
    TfAjudaGol* f = fAjudaGol;
    EXPECT_EQ(f->size(), QSize(312, 500));
    EXPECT_EQ(Atual().PosGoleiro(), 142);
    EXPECT_EQ(f->imGoleiro->pos(), QPoint(142, 76));
    EXPECT_EQ(Atual().TopoBolaInicial(), 380);
    EXPECT_EQ(f->tGoleiro->Interval(), 100);
    EXPECT_EQ(f->tBola->Interval(), 10);
    EXPECT_FALSE(f->tGoleiro->Enabled());
    f->QtdChutes = 7;
    f->FezGol = true;
    Atual().DefinirForca(4);
    Jogar([&] {
        EXPECT_EQ(som_->Pedidos, V{"laco:goleiro.wav"});
        EXPECT_EQ(f->imJogador->pos(), QPoint(134, 356));
        EXPECT_EQ(f->imBola->pos(), QPoint(128, 380));
        EXPECT_EQ(Atual().PosBola(), 380);
        EXPECT_TRUE(f->tGoleiro->Enabled());
        EXPECT_FALSE(f->tBola->Enabled());
        EXPECT_EQ(f->QtdChutes, 0);
        EXPECT_FALSE(f->FezGol);
        EXPECT_EQ(Atual().Forca(), 0);
        EXPECT_EQ(Barra(), std::vector<QColor>(5, kForcaApagada));
        EXPECT_FALSE(f->lbAcerto->isVisibleTo(f));
        EXPECT_FALSE(f->lbErro->isVisibleTo(f));
    });
}

TEST_F(Penalti, PassoDoGoleiroEntreOsLimites27E240) {
    struct Caso {
        int Pos;
        bool Direita;
        int Sorteio;
        int NovaPos;
        bool NovaDireita;
    };
    const Caso casos[] = {
        {26, false, 59, 85, true},    // antes do limite esquerdo: volta até 59
        {27, false, 24, 3, false},    // no limite ainda anda: passa até 24 dele
        {240, true, 59, 181, false},  // no limite direito: volta até 59
        {239, true, 24, 263, true},   // um antes: passa do limite
        {100, true, 0, 100, true},    // o passo pode ser zero
        {150, false, 13, 137, false}, // andando para a esquerda
    };
    TfAjudaGol* f = fAjudaGol;
    Jogar([&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Pos);
            Atual().ColocarGoleiro(c.Pos, c.Direita);
            plataforma::teste::RoteirizarSorteios({c.Sorteio});
            f->tGoleiro->Disparar();
            EXPECT_EQ(f->imGoleiro->x(), c.Pos); // aplica a posição de antes
            EXPECT_EQ(Atual().PosGoleiro(), c.NovaPos);
            EXPECT_EQ(Atual().GoleiroDireita(), c.NovaDireita);
        }
        // Andando ao acaso ele nunca passa mais de 24 pixels de um limite.
        int menor = 1000, maior = -1000;
        for (int i = 0; i < 2000; ++i) {
            f->tGoleiro->Disparar();
            menor = std::min(menor, f->imGoleiro->x());
            maior = std::max(maior, f->imGoleiro->x());
        }
        EXPECT_GE(menor, 27 - 24);
        EXPECT_LE(maior, 240 + 24);
        EXPECT_LT(menor, 27);
        EXPECT_GT(maior, 240);
    });
}

TEST_F(Penalti, MiraPorTeclasCliquesEDuplosCliques) {
    struct Caso {
        const char* Nome;
        std::function<void()> Acao;
        int Jogador;
    };
    TfAjudaGol* f = fAjudaGol;
    auto vezes = [](int n, std::function<void()> a) {
        return [n, a] {
            for (int i = 0; i < n; ++i)
                a();
        };
    };
    const Caso casos[] = {
        {"esquerda até parar", vezes(10, [] { Tecla(Qt::Key_Left); }), 99},
        {"direita até parar", vezes(20, [] { Tecla(Qt::Key_Right); }), 199},
        {"seta esquerda", vezes(10, [f] { Clicar(f->Image1); }), 99},
        {"seta direita", vezes(20, [f] { Clicar(f->Image3); }), 199},
        {"duplo à esquerda", [f] { DuploClique(f->Image1); }, 104},
        {"duplo e mais um",
         [f] {
             DuploClique(f->Image1);
             Tecla(Qt::Key_Left);
         },
         99},
        {"duplo e mais dois",
         [f] {
             DuploClique(f->Image1);
             Tecla(Qt::Key_Left);
             Tecla(Qt::Key_Left);
         },
         99},
        {"duplo à direita", [f] { DuploClique(f->Image3); }, 198},
        {"duplo à direita e mais um",
         [f] {
             DuploClique(f->Image3);
             Clicar(f->Image3);
         },
         203},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        NovoRoteiro();
        Jogar([&] {
            c.Acao();
            EXPECT_EQ(Jogador(), c.Jogador);
            EXPECT_EQ(Bola(), c.Jogador - 6);
            EXPECT_EQ(f->imBola->y(), 380);
            EXPECT_EQ(f->imJogador->y(), 356);
        });
    }
}

TEST_F(Penalti, ForcaPorTeclasEPorQuadrado) {
    TfAjudaGol* f = fAjudaGol;
    Jogar([&] {
        Tecla(Qt::Key_Down);
        EXPECT_EQ(Atual().Forca(), 0);
        for (int i = 0; i < 6; ++i)
            Tecla(Qt::Key_Up);
        EXPECT_EQ(Atual().Forca(), 5);
        EXPECT_EQ(Barra(), std::vector<QColor>(5, kForcaAcesa));
        QTest::mousePress(f->shForca3, Qt::LeftButton);
        EXPECT_EQ(Atual().Forca(), 3);
        EXPECT_EQ(Barra(), (std::vector<QColor>{kForcaAcesa, kForcaAcesa, kForcaAcesa,
                                                kForcaApagada, kForcaApagada}));
        QTest::mouseRelease(f->shForca3, Qt::LeftButton);
        // Tecla segurada: as repetições não contam, só a que solta de verdade.
        QKeyEvent repeticao(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f, &repeticao);
        EXPECT_EQ(Atual().Forca(), 3);
        // Qualquer tecla repõe a bola ao lado do jogador e repinta a barra.
        f->imBola->move(10, f->imBola->y());
        f->shForca5->CorPincel = Qt::red;
        Tecla(Qt::Key_A);
        EXPECT_EQ(Bola(), Jogador() - 6);
        EXPECT_EQ(f->shForca5->CorPincel, kForcaApagada);
        EXPECT_FALSE(f->tBola->Enabled());
    });
}

TEST_F(Penalti, DecisaoNoPrimeiroPassoComABolaEm93OuMenos) {
    struct Caso {
        int Forca;
        int Passos;
        int PosBolaFinal;
    };
    for (const Caso& c : {Caso{0, 287, 93}, Caso{5, 27, 83}, Caso{2, 58, 90}}) {
        SCOPED_TRACE(c.Forca);
        NovoRoteiro();
        som_->Pedidos.clear();
        Jogar([&] {
            for (int i = 0; i < c.Forca; ++i)
                Tecla(Qt::Key_Up);
            Goleiro(200); // longe da bola: gol
            Tecla(Qt::Key_Return);
            EXPECT_EQ(VoarAteDecidir(), c.Passos);
            EXPECT_EQ(Atual().PosBola(), c.PosBolaFinal);
            EXPECT_EQ(fAjudaGol->imBola->y(), c.PosBolaFinal - 30); // dentro da rede
        });
        EXPECT_TRUE(fAjudaGol->FezGol);
        EXPECT_EQ(fAjudaGol->QtdChutes, 1);
        EXPECT_EQ(som_->Pedidos, (V{"laco:goleiro.wav", "uma:suspense.wav", "esperar:certo4.wav",
                                    "uma:Saida.wav"}));
    }
}

TEST_F(Penalti, DefesaEGolNasBordasDoGoleiro) {
    // Bola com a esquerda em 128 e 20 de largura; goleiro com 45.
    struct Caso {
        int Goleiro;
        bool Gol;
    };
    const Caso casos[] = {
        {138, true},  // centro da bola bem na esquerda do goleiro
        {137, false}, // um pixel para dentro
        {83, true},   // esquerda da bola bem na direita do goleiro
        {84, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Goleiro);
        NovoRoteiro();
        Jogar([&] {
            Goleiro(c.Goleiro);
            Clicar(fAjudaGol->imBola);
            VoarAteDecidir();
            if (!c.Gol) { // defendida: a bola fica no meio do goleiro
                EXPECT_EQ(fAjudaGol->imBola->pos(), QPoint(c.Goleiro + 12, 76 + 16));
            }
            EXPECT_FALSE(fAjudaGol->tGoleiro->Enabled());
        });
        EXPECT_EQ(fAjudaGol->FezGol, c.Gol);
        EXPECT_EQ(fAjudaGol->QtdChutes, 1);
        EXPECT_EQ(som_->Pedidos.back(), "uma:Saida.wav");
        EXPECT_EQ(som_->Pedidos.end()[-2], c.Gol ? "esperar:certo4.wav" : "esperar:errada1.wav");
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    }
}

// A mensagem fica à vista exatamente enquanto o som dela toca.
TEST_F(Penalti, MensagemAVistaEnquantoOSomToca) {
    struct Olho : plataforma::SaidaSom {
        std::vector<QString> Visto;
        void Tocar(const QString& caminho, plataforma::ModoSom modo) override {
            if (modo != plataforma::ModoSom::Esperar) return;
            Visto.push_back(QFileInfo(caminho).fileName() + ':' +
                            (fAjudaGol->lbAcerto->isVisible() ? "acerto" : "") +
                            (fAjudaGol->lbErro->isVisible() ? "erro" : ""));
        }
        void Parar() override {}
    };
    auto olho = std::make_unique<Olho>();
    auto* o = olho.get();
    auto anterior = plataforma::CosturaSom().Instalar(std::move(olho));
    for (int goleiro : {200, 128}) {
        NovoRoteiro();
        Jogar([&] {
            Goleiro(goleiro);
            Tecla(Qt::Key_Space);
            VoarAteDecidir();
        });
        EXPECT_FALSE(fAjudaGol->lbAcerto->isVisibleTo(fAjudaGol));
        EXPECT_FALSE(fAjudaGol->lbErro->isVisibleTo(fAjudaGol));
    }
    EXPECT_EQ(o->Visto, (V{"certo4.wav:acerto", "errada1.wav:erro"}));
    plataforma::CosturaSom().Instalar(std::move(anterior));
}

// O aviso à vista diz o que a partida fará: os gols mesmo sofridos e se há opção eliminada.
TEST_F(Penalti, AvisoDizOQueAPartidaFaz) {
    struct Olho : plataforma::SaidaSom {
        QString Visto;
        void Tocar(const QString&, plataforma::ModoSom modo) override {
            if (modo != plataforma::ModoSom::Esperar) return;
            for (auto* st : {fAjudaGol->lbAcerto, fAjudaGol->lbErro})
                if (st->isVisible()) Visto = st->Caption();
        }
        void Parar() override {}
    };
    auto olho = std::make_unique<Olho>();
    auto* o = olho.get();
    auto anterior = plataforma::CosturaSom().Instalar(std::move(olho));
    struct Caso {
        int goleiro, chutes;
        const char* aviso;
    };
    const Caso casos[] = {
        {200, 1, "Você fez um gol! uma alternativa errada será eliminada das opções possíveis!"},
        {200, 2,
         "Você fez um gol! Mas houve mais de um chute: nenhuma alternativa será "
         "eliminada."},
        {128, 1, "Você ERROU a cobrança de pênalti! irá sofrer 2 gols na sua pontuação!"},
        {128, 2, "Você ERROU a cobrança de pênalti! irá sofrer 1 gol na sua pontuação!"},
        {128, 3, "Você ERROU a cobrança de pênalti! Com tantos chutes, o placar não muda."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        NovoRoteiro();
        o->Visto.clear();
        Jogar([&] {
            Goleiro(c.goleiro);
            for (int i = 0; i < c.chutes; ++i)
                Tecla(Qt::Key_Space);
            VoarAteDecidir();
        });
        EXPECT_EQ(fAjudaGol->QtdChutes, c.chutes);
        EXPECT_EQ(o->Visto, QString::fromUtf8(c.aviso));
    }
    plataforma::CosturaSom().Instalar(std::move(anterior));
}

// Pelo ouvido: cada tecla diz a força ou onde estão batedor e goleiro, o chute diz "Chutou!" e
// o resultado (o texto da própria mensagem) é dito com a cobrança ainda na tela, antes do som
// e da saída. Os quadrados da força são botões do leitor de tela.
TEST_F(Penalti, CobrancaPeloOuvido) {
    struct Ouvido : plataforma::SaidaSom {
        std::vector<QString> Ouvido_;
        void Tocar(const QString&, plataforma::ModoSom modo) override {
            if (modo != plataforma::ModoSom::Esperar) return;
            Ouvido_.push_back(fAjudaGol->lbAviso->accessibleName() +
                              (fAjudaGol->isVisible() ? " [na tela]" : " [fechada]"));
        }
        void Parar() override {}
    };
    auto ouvido = std::make_unique<Ouvido>();
    auto* o = ouvido.get();
    auto anterior = plataforma::CosturaSom().Instalar(std::move(ouvido));
    TfAjudaGol* f = fAjudaGol;
    auto aviso = [f] { return f->lbAviso->accessibleName(); };
    EXPECT_EQ(f->shForca3->accessibleName(), "Força 3");
    EXPECT_TRUE(plataforma::EhBotao(f->shForca3));
    Jogar([&] {
        EXPECT_EQ(aviso(), "Cobrança de pênalti. Força 0 de 5. Batedor no meio, goleiro no meio.");
        Tecla(Qt::Key_Up);
        EXPECT_EQ(aviso(), "Força 1 de 5");
        Tecla(Qt::Key_Up);
        EXPECT_EQ(aviso(), "Força 2 de 5");
        QTest::mousePress(f->shForca5, Qt::LeftButton);
        EXPECT_EQ(aviso(), "Força 5 de 5");
        Goleiro(27);
        for (int i = 0; i < 10; ++i) Tecla(Qt::Key_Right);
        EXPECT_EQ(aviso(), "Batedor à direita, goleiro à esquerda");
        Tecla(Qt::Key_Return);
        EXPECT_EQ(aviso(), "Chutou!");
        VoarAteDecidir();
    });
    NovoRoteiro();
    Jogar([&] {
        Goleiro(128); // na frente da bola: defesa
        Tecla(Qt::Key_Space);
        VoarAteDecidir();
    });
    EXPECT_EQ(o->Ouvido_, (V{f->lbAcerto->Caption() + " [na tela]", f->lbErro->Caption() + " [na tela]"}));
    plataforma::CosturaSom().Instalar(std::move(anterior));
}

TEST_F(Penalti, ComoCadaTentativaTermina) {
    struct Caso {
        const char* Nome;
        std::function<void()> Acao;
        int Chutes;
        bool Gol;
    };
    TfAjudaGol* f = fAjudaGol;
    const Caso casos[] = {
        {"sai antes de chutar", [f] { Clicar(f->imSair); }, 0, false},
        {"sai com a bola no ar",
         [f] {
             Clicar(f->imJogador);
             for (int i = 0; i < 50; ++i)
                 f->tBola->Disparar();
             Clicar(f->imSair);
         },
         1, false},
        {"dois chutes e defesa",
         [f] {
             Goleiro(120);
             Tecla(Qt::Key_Return);
             for (int i = 0; i < 100; ++i)
                 f->tBola->Disparar();
             Clicar(f->imJogador); // chute durante o voo também conta
             VoarAteDecidir();
         },
         2, false},
        {"dois chutes e gol",
         [f] {
             Goleiro(30);
             Tecla(Qt::Key_Enter);
             Tecla(Qt::Key_Enter);
             VoarAteDecidir();
         },
         2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        NovoRoteiro();
        som_->Pedidos.clear();
        Jogar(c.Acao);
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->QtdChutes, c.Chutes);
        EXPECT_EQ(f->FezGol, c.Gol);
        EXPECT_EQ(std::count(som_->Pedidos.begin(), som_->Pedidos.end(), "uma:suspense.wav"),
                  c.Chutes);
        // Janela fechada não deixa nada para decidir depois.
        EXPECT_FALSE(f->tGoleiro->Enabled());
        EXPECT_FALSE(f->tBola->Enabled());
    }
}

TEST_F(Penalti, SaidaDesceAJanelaEVoltaOTopo) {
    int topo = -1, tempo = 0;
    Jogar([&] {
        topo = fAjudaGol->y();
        plataforma::teste::ZerarRelogio();
        Clicar(fAjudaGol->imSair);
        tempo = static_cast<int>(plataforma::teste::TempoVirtual());
        EXPECT_EQ(fAjudaGol->y(), topo + 500); // sem partida: a altura da própria janela
    });
    EXPECT_EQ(tempo, 500 / 5 * 30);
    EXPECT_EQ(plataforma::teste::EsperasFeitas(), std::vector<int>(100, 30));
    EXPECT_EQ(fAjudaGol->y(), topo);
    EXPECT_EQ(som_->Pedidos.back(), "uma:Saida.wav");
}

TEST_F(Penalti, AjudaNoMeioDaCobrancaNaoRecomecaNada) {
    TfAjudaGol* f = fAjudaGol;
    bool mostrou = false;
    roteiro_->Quando("fMensagens", [&](TForm&) {
        mostrou = true;
        EXPECT_EQ(fMensagens->bbCancelar->Caption(), "OK");
        EXPECT_TRUE(fMensagens->bbCancelar->isVisibleTo(fMensagens));
        EXPECT_FALSE(fMensagens->bbSim->isVisibleTo(fMensagens));
        EXPECT_FALSE(fMensagens->bbNao->isVisibleTo(fMensagens));
        EXPECT_TRUE(fMensagens->Image2->Origem().endsWith("ImagemExp14.jpg"));
        // O goleiro continua andando atrás do diálogo.
        plataforma::teste::RoteirizarSorteios({20, 20, 20});
        for (int i = 0; i < 3; ++i)
            f->tGoleiro->Disparar();
        Clicar(fMensagens->bbCancelar);
    });
    Jogar([&] {
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Right);
        const int goleiro = Atual().PosGoleiro();
        som_->Pedidos.clear();
        Clicar(f->Image2);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(Atual().Forca(), 2);
        EXPECT_EQ(Jogador(), 139);
        EXPECT_EQ(f->QtdChutes, 0);
        EXPECT_NE(Atual().PosGoleiro(), goleiro);
        EXPECT_TRUE(f->tGoleiro->Enabled());
        EXPECT_FALSE(f->FimPedido());
        // A música da ajuda para ao fechar e o som da cobrança (o goleiro) volta.
        EXPECT_EQ(som_->Pedidos, (V{"laco:Tempo.wav", "parar", "laco:goleiro.wav"}));
        EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
        Clicar(f->imSair);
    });
    EXPECT_EQ(f->QtdChutes, 0);
}

TEST_F(Penalti, ChuteDecididoAtrasDaAjudaFechaAJanelaDepoisDela) {
    TfAjudaGol* f = fAjudaGol;
    bool fechadaAtras = false, visivelAtras = false;
    roteiro_->Quando("fMensagens", [&](TForm&) {
        VoarAteDecidir(); // a bola segue atrás do diálogo até a decisão e a saída
        fechadaAtras = f->FimPedido();
        visivelAtras = f->isVisible();
        Clicar(fMensagens->bbCancelar);
    });
    Jogar([&] {
        Goleiro(200);
        Tecla(Qt::Key_Return);
        Clicar(f->Image2);
    });
    EXPECT_TRUE(fechadaAtras);
    EXPECT_TRUE(visivelAtras); // some só quando o diálogo fecha
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_EQ(roteiro_->Mostradas, (V{"fAjudaGol", "fMensagens"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->FezGol);
    EXPECT_EQ(f->QtdChutes, 1);
    EXPECT_FALSE(f->tGoleiro->Enabled());
}

TEST_F(Penalti, AjudaSemFiguraAvisaEACobrancaSegue) {
    QFile::remove(Programa("PastaImgHelp/ImagemExp14.jpg"));
    TfAjudaGol* f = fAjudaGol;
    Jogar([&] {
        Clicar(f->Image2);
        ASSERT_EQ(dialogos_->Erros().size(), 1u);
        EXPECT_TRUE(dialogos_->Erros()[0].contains("ImagemExp14.jpg"));
        EXPECT_TRUE(f->tGoleiro->Enabled());
        EXPECT_FALSE(f->FimPedido());
        Tecla(Qt::Key_Return);
        VoarAteDecidir();
    });
    EXPECT_EQ(roteiro_->Mostradas, V{"fAjudaGol"});
    EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
    EXPECT_TRUE(fMensagens->bbNao->isVisibleTo(fMensagens));
    EXPECT_EQ(f->QtdChutes, 1);
}

TEST_F(Penalti, EscalaPelaLarguraDaTela) {
    struct Caso {
        int Tela;
        QSize Janela;
        int PosGoleiro;
        int TopoBola;
        int Fonte;
    };
    for (const Caso& c :
         {Caso{1920, {499, 800}, 228, 608, 32}, Caso{1024, {266, 427}, 121, 324, 17}}) {
        SCOPED_TRACE(c.Tela);
        FecharJanelas();
        FixarLarguraTela(c.Tela);
        plataforma::CriarForm(fAjudaGol);
        EXPECT_EQ(fAjudaGol->size(), c.Janela);
        EXPECT_EQ(Atual().PosGoleiro(), c.PosGoleiro);
        EXPECT_EQ(Atual().TopoBolaInicial(), c.TopoBola);
        EXPECT_EQ(fAjudaGol->lbAcerto->font().pixelSize(), c.Fonte);
    }
}

// Uma tentativa inteira pelo laço de eventos de verdade, com os temporizadores de verdade.
TEST_F(Penalti, TentativaPeloLacoRealTerminaFechadaESemTemporizador) {
    roteiro_.reset(); // laço modal de verdade
    TfAjudaGol* f = fAjudaGol;
    bool estourou = false;
    QTimer::singleShot(0, f, [f] {
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f, Qt::Key_Up);
        QTest::keyClick(f, Qt::Key_Return);
    });
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        estourou = true;
        f->Close();
    });
    guarda.start(10000);
    f->ShowModal();
    guarda.stop();
    ASSERT_FALSE(estourou);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->QtdChutes, 1);
    EXPECT_EQ(Atual().Forca(), 5);
    const QString decisao = f->FezGol ? "esperar:certo4.wav" : "esperar:errada1.wav";
    EXPECT_NE(std::find(som_->Pedidos.begin(), som_->Pedidos.end(), decisao), som_->Pedidos.end());
    EXPECT_EQ(som_->Pedidos.back(), "uma:Saida.wav");
    for (const QTimer* t : f->findChildren<QTimer*>())
        EXPECT_FALSE(t->isActive());
}

} // namespace

// A tecla que fecha a ajuda é apertada no diálogo e solta na cobrança (o diálogo fecha no
// aperto): a soltura não vale aqui, nem para chutar nem para sair. Apertada e solta na própria
// cobrança, a mesma tecla age.
TEST_F(Penalti, SolturaDeTeclaApertadaNoDialogoNaoAgeNaCobranca) {
    TfAjudaGol* f = fAjudaGol;
    struct Caso {
        Qt::Key Tecla;
        QWidget* (*Alvo)(); // onde o aperto chega no diálogo
    };
    const Caso casos[] = {
        {Qt::Key_Return, [] { return static_cast<QWidget*>(fMensagens->bbCancelar); }},
        {Qt::Key_Enter, [] { return static_cast<QWidget*>(fMensagens->bbCancelar); }},
        {Qt::Key_Escape, [] { return static_cast<QWidget*>(fMensagens.data()); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tecla);
        roteiro_->Quando("fMensagens", [&](TForm&) { QTest::keyPress(c.Alvo(), c.Tecla); });
        Jogar([&] {
            Clicar(f->Image2);
            ASSERT_TRUE(fMensagens->FimPedido() || !fMensagens->isVisible());
            QTest::keyRelease(f, c.Tecla);
            EXPECT_EQ(f->QtdChutes, 0);
            EXPECT_FALSE(f->tBola->Enabled());
            EXPECT_FALSE(f->FimPedido());
            // A mesma tecla, apertada e solta aqui, age (Enter chuta, Esc sai).
            Tecla(c.Tecla);
            if (c.Tecla == Qt::Key_Escape) {
                EXPECT_TRUE(f->FimPedido());
                EXPECT_EQ(f->QtdChutes, 0);
            } else {
                EXPECT_EQ(f->QtdChutes, 1);
                VoarAteDecidir();
            }
        });
    }
}

// Esc e o fechar do gerenciador de janelas saem como a figura de sair: deslizando, sem chute.
TEST_F(Penalti, EscEFecharDaJanelaSaemComoAFigura) {
    TfAjudaGol* f = fAjudaGol;
    SomLigado = false;
    const std::function<void()> gestos[] = {[] { Tecla(Qt::Key_Escape); },
                                            [f] { f->close(); }};
    for (const auto& gesto : gestos) {
        Jogar([&] {
            plataforma::teste::ZerarRelogio();
            som_->Pedidos.clear();
            gesto();
            EXPECT_TRUE(f->FimPedido());
            EXPECT_EQ(f->QtdChutes, 0);
            EXPECT_FALSE(plataforma::teste::EsperasFeitas().empty()); // o deslize
            EXPECT_EQ(som_->Pedidos, V{}); // som desligado: a saída é calada
        });
        EXPECT_EQ(f->QtdChutes, 0);
    }
}
