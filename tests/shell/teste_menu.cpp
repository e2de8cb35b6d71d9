// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "apoio/apoio.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/erros.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

// Clique do jogador no meio do controle, pelo sistema de janelas.
void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

class Menu : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        QImage logo(60, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        ASSERT_TRUE(QDir().mkpath(Programa("ImgPatroc")));
        ASSERT_TRUE(logo.save(Programa("ImgPatroc/LogoDROV.bmp"), "BMP"));
        ASSERT_TRUE(QDir().mkpath(Programa("PastaImgHelp")));
        ASSERT_TRUE(logo.save(Programa("PastaImgHelp/ImagemExp1.jpg"), "JPG"));
        CriarNoPrograma("PastaImg/LegendasImg.Dat", "");
        CriarNoPrograma("Quest1.Dat", ""); // a janela da partida carrega o banco ao ser criada
    }
    // Cria as janelas como o programa e mostra o menu com os sorteios dados.
    void Abrir(std::vector<int> sorteios) {
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        plataforma::teste::RoteirizarSorteios(std::move(sorteios));
        plataforma::teste::ZerarRelogio();
        fPrin->Show();
    }
    int Ht() const { return fPrin->pnTitulo->height(); }
    int Hp() const { return fPrin->pnPropaganda->height(); }
};

} // namespace

TEST_F(Menu, PrimeiraAtivacaoSemSomComLogoESemRevelar) {
    Abrir({30});
    EXPECT_EQ(fPrin->height(), 622);
    EXPECT_FALSE(fPrin->imComSom->isVisibleTo(fPrin));
    EXPECT_TRUE(fPrin->imSemSom->isVisibleTo(fPrin));
    EXPECT_EQ(som_->Pedidos, V{"parar"});
    EXPECT_FALSE(fPrin->imPropaganda->Vazia());
    EXPECT_TRUE(plataforma::teste::EsperasFeitas().empty());
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(fPrin->Label1->Caption(), "Jogar");
    EXPECT_EQ(fPrin->Label2->Caption(), "Fim de Jogo");
    EXPECT_EQ(fPrin->Label3->Caption(), "Explicar");
    EXPECT_EQ(QApplication::applicationName(), "Quiqueta 2018");
}

TEST_F(Menu, FigurasDeSomSeguemOFlagEOAmbienteToca) {
    Abrir({99});
    Clicar(fPrin->imSemSom);
    EXPECT_TRUE(SomLigado);
    EXPECT_TRUE(fPrin->imComSom->isVisibleTo(fPrin));
    EXPECT_FALSE(fPrin->imSemSom->isVisibleTo(fPrin));
    Clicar(fPrin->imComSom);
    EXPECT_FALSE(SomLigado);
    EXPECT_FALSE(fPrin->imComSom->isVisibleTo(fPrin));
    EXPECT_TRUE(fPrin->imSemSom->isVisibleTo(fPrin));
    EXPECT_EQ(som_->Pedidos, (V{"parar", "laco:estadio1.wav", "parar"}));
}

TEST_F(Menu, ComSomLigadoAAtivacaoTocaOAmbiente) {
    DefinirSomLigado(true); // a escolha guardada da última vez
    Abrir({99});
    EXPECT_EQ(som_->Pedidos, V{"laco:estadio1.wav"});
    EXPECT_TRUE(fPrin->imComSom->isVisibleTo(fPrin));
}

// Com o som desligado o jogo acaba calado; com ele ligado, com o apito.
TEST_F(Menu, FimDeJogoEncerraEApitaSoComSom) {
    for (const bool ligado : {false, true}) {
        FecharJanelas();
        DefinirSomLigado(ligado);
        Abrir({99});
        som_->Pedidos.clear();
        Clicar(fPrin->Label2);
        EXPECT_EQ(som_->Pedidos, ligado ? V{"uma:apito.wav"} : V{});
        EXPECT_TRUE(plataforma::TerminoPedido());
        EXPECT_FALSE(fPrin->isVisible());
    }
}

TEST_F(Menu, SorteioDe29RevelaEmPassosDe40) {
    Abrir({29, 2}); // revela; espera de 3 s
    // Faixa de opções de 262 px na escala de 1400: 6 passos de 43 px, depois o acerto final.
    const int total = 622;
    EXPECT_EQ(plataforma::teste::EsperasFeitas(), (std::vector<int>{3000, 40, 40, 40, 40, 40, 40}));
    EXPECT_EQ(fPrin->height(), total);
    EXPECT_EQ(fPrin->pnOpcoes->height(), total - Ht() - Hp());
}

TEST_F(Menu, SorteioDe30NaoRevela) {
    Abrir({30, 3});
    EXPECT_TRUE(plataforma::teste::EsperasFeitas().empty());
    EXPECT_EQ(fPrin->height(), 622);
}

TEST_F(Menu, FaixaDeOpcoesMenorQue40VaiDiretoAoFim) {
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    fPrin->DefinirAltura(Ht() + Hp() + 39);
    plataforma::teste::RoteirizarSorteios({0, 0});
    plataforma::teste::ZerarRelogio();
    fPrin->Show();
    EXPECT_EQ(plataforma::teste::EsperasFeitas(), std::vector<int>{1000});
    EXPECT_EQ(fPrin->height(), Ht() + Hp() + 39);
}

TEST_F(Menu, LogoAusenteMostraErroEPulaARevelacao) {
    QFile::remove(Programa("ImgPatroc/LogoDROV.bmp"));
    Abrir({0, 0});
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("LogoDROV.bmp"));
    EXPECT_TRUE(plataforma::teste::EsperasFeitas().empty());
    EXPECT_EQ(fPrin->height(), 622);
    EXPECT_TRUE(fPrin->imPropaganda->Vazia());
}

TEST_F(Menu, JogarAbreAListaEAVoltaNaoReativaOMenu) {
    DefinirSomLigado(true);
    Abrir({99});
    QString textoNaLista;
    roteiro_->Quando("fNome", [&](TForm& f) {
        textoNaLista = fNome->edNome->Text();
        f.Close();
    });
    som_->Pedidos.clear();
    Clicar(fPrin->Image1);
    EXPECT_EQ(textoNaLista, "Digite seu nome");
    EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
    // A volta não reativa o menu (nada de logo nem revelação), mas o som ligado volta a ser
    // o do estádio.
    EXPECT_EQ(som_->Pedidos, (V{"parar", "laco:estadio1.wav"}));
    EXPECT_TRUE(plataforma::teste::EsperasFeitas().empty());
}

TEST_F(Menu, ExplicarDuasVezesSoComVoltar) {
    Abrir({99});
    int vezes = 0;
    roteiro_->Quando("fMensagens", [&](TForm& f) {
        ++vezes;
        EXPECT_FALSE(fMensagens->bbSim->isVisibleTo(fMensagens));
        EXPECT_FALSE(fMensagens->bbNao->isVisibleTo(fMensagens));
        EXPECT_TRUE(fMensagens->bbCancelar->isVisibleTo(fMensagens));
        EXPECT_EQ(fMensagens->bbCancelar->Caption(), "voltar");
        EXPECT_TRUE(fMensagens->Image2->Origem().endsWith("ImagemExp1.jpg"));
        f.Close();
    });
    Clicar(fPrin->Image3);
    Clicar(fPrin->Label3);
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
    EXPECT_TRUE(fMensagens->bbNao->isVisibleTo(fMensagens));
    EXPECT_EQ(fMensagens->bbCancelar->Caption(), "voltar");
}

TEST_F(Menu, ExplicarSemAFiguraAvisaENaoAbre) {
    QFile::remove(Programa("PastaImgHelp/ImagemExp1.jpg"));
    Abrir({99});
    Clicar(fPrin->Image3);
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("ImagemExp1.jpg"));
    EXPECT_TRUE(roteiro_->Mostradas.empty());
    EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
}

TEST_F(Menu, CliqueNoLogoSoAbreEnderecoConfigurado) {
    Abrir({99});
    std::vector<QString> abertos;
    plataforma::teste::DesviarAbertura([&](const QString& u) { abertos.push_back(u); });
    Clicar(fPrin->imPropaganda);
    EXPECT_TRUE(abertos.empty());
    LinkPropaganda = "https://exemplo.com.br/";
    Clicar(fPrin->imPropaganda);
    EXPECT_EQ(abertos, V{"https://exemplo.com.br/"});
}

// A mãozinha só aparece sobre o logo quando um clique abre algo.
TEST_F(Menu, CursorDoLogoSegueOEndereco) {
    const struct {
        const char* Endereco;
        Qt::CursorShape Cursor;
    } casos[] = {{"", Qt::ArrowCursor},
                 {"ftp://exemplo.com.br/", Qt::ArrowCursor},
                 {"https://exemplo.com.br/", Qt::PointingHandCursor}};
    for (const auto& c : casos) {
        FecharJanelas();
        LinkPropaganda = QString::fromLatin1(c.Endereco);
        Abrir({99});
        EXPECT_EQ(fPrin->imPropaganda->cursor().shape(), c.Cursor) << c.Endereco;
    }
}

TEST_F(Menu, EntradaCriaAsOitoJanelasComOMenuPrincipal) {
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    EXPECT_EQ(plataforma::FormPrincipal(), fPrin);
    const std::vector<const TForm*> janelas = {fJogo, fAjudaGol, fNome, fMensagens,
                                               fPlacar, fAlbum, fPacotinho};
    for (const TForm* j : janelas) EXPECT_NE(j, nullptr);
    EXPECT_EQ(FatorEscala, 1400);
    EXPECT_EQ(PartidaAtual().GolsPro, 0);
    EXPECT_EQ(PartidaAtual().GolsContra, 0);
    EXPECT_FALSE(SomLigado);
}

// O programa de verdade pinta o menu sozinho primeiro; as outras sete janelas vêm logo depois,
// antes que o jogador possa clicar em algo.
TEST_F(Menu, ProgramaPintaOMenuAntesDeCriarAsOutrasJanelas) {
    struct Vigia : QObject {
        int Pinturas = 0;
        bool OutrasNaPrimeira = true;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && fPrin && o == fPrin.data() && Pinturas++ == 0)
                OutrasNaPrimeira = fJogo || fNome || fPacotinho;
            return false;
        }
    } vigia;
    qApp->installEventFilter(&vigia);
    plataforma::teste::RoteirizarSorteios({99});
    std::vector<bool> criadas;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (vigia.Pinturas == 0 || !fPacotinho) return;
        for (const TForm* j : {static_cast<const TForm*>(fJogo), static_cast<const TForm*>(fAjudaGol),
                               static_cast<const TForm*>(fNome),
                               static_cast<const TForm*>(fMensagens),
                               static_cast<const TForm*>(fPlacar), static_cast<const TForm*>(fAlbum),
                               static_cast<const TForm*>(fPacotinho)})
            criadas.push_back(j != nullptr);
        relogio.stop();
        fPrin->Close();
    });
    relogio.start(5);
    QTimer::singleShot(10000, [] { if (fPrin) fPrin->Close(); }); // não fica preso se falhar
    EXPECT_EQ(ExecutarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance())), 0);
    qApp->removeEventFilter(&vigia);
    EXPECT_GE(vigia.Pinturas, 1);
    EXPECT_FALSE(vigia.OutrasNaPrimeira);
    EXPECT_EQ(criadas, std::vector<bool>(7, true));
    EXPECT_EQ(plataforma::FormPrincipal(), nullptr); // o programa terminou e fechou tudo
}

// O resto do programa (as outras janelas, as legendas e a caixa delas, se faltarem) vem só com
// o menu pintado e ativado, na volta ao laço, uma vez: no X a pintura vem antes da ativação (que
// põe o logotipo), sem tela depois. Antes, no X, a caixa vinha sobre o menu sem o logotipo.
TEST(DepoisDoMenu, SoComPinturaEAtivacaoNaVoltaAoLacoEUmaVez) {
    for (const bool pintaAntes : {true, false}) {
        SCOPED_TRACE(pintaAntes ? "pintura antes da ativação" : "ativação antes da pintura");
        QWidget janela;
        int chamadas = 0;
        auto* resto = new DepoisDePintadaEAtivada(&janela, [&] { ++chamadas; });
        QPaintEvent pintura(QRect(0, 0, 10, 10));
        const auto pintar = [&] { QCoreApplication::sendEvent(&janela, &pintura); };
        if (pintaAntes) pintar();
        else resto->Ativada();
        QCoreApplication::processEvents();
        EXPECT_EQ(chamadas, 0);
        if (pintaAntes) resto->Ativada();
        else pintar();
        EXPECT_EQ(chamadas, 0); // nunca no meio de quem pintou ou ativou
        QCoreApplication::processEvents();
        EXPECT_EQ(chamadas, 1);
        pintar();
        QCoreApplication::processEvents();
        EXPECT_EQ(chamadas, 1);
    }
    // A janela que some antes da volta ao laço leva o pedido junto.
    int chamadas = 0;
    auto* janela = new QWidget;
    auto* resto = new DepoisDePintadaEAtivada(janela, [&] { ++chamadas; });
    QPaintEvent pintura(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(janela, &pintura);
    resto->Ativada();
    delete janela;
    QCoreApplication::processEvents();
    EXPECT_EQ(chamadas, 0);
}

// Fiação do menu: cada controle clicável, o clique do jogador e o que deve seguir. Um OnClick
// trocado entre controles faz a linha dele falhar.
TEST_F(Menu, FiacaoDosControles) {
    struct Linha {
        const char* Controle;
        std::function<QWidget*()> Alvo;
        bool SomAntes;
        V JanelasModais;
        V Sons;
        bool Encerra;
        bool SomDepois;
    };
    const std::vector<Linha> tabela = {
        {"Image1", [] { return fPrin->Image1; }, false, {"fNome"}, {"parar"}, false, false},
        {"Label1", [] { return fPrin->Label1; }, false, {"fNome"}, {"parar"}, false, false},
        {"Image3", [] { return fPrin->Image3; }, false, {"fMensagens"}, {"parar", "parar"}, false, false},
        {"Label3", [] { return fPrin->Label3; }, false, {"fMensagens"}, {"parar", "parar"}, false, false},
        {"Image2", [] { return fPrin->Image2; }, false, {}, {}, true, false},
        {"Label2", [] { return fPrin->Label2; }, false, {}, {}, true, false},
        {"Image3 com som", [] { return fPrin->Image3; }, true, {"fMensagens"},
         {"parar", "laco:Tempo.wav", "parar", "laco:estadio1.wav"}, false, true},
        {"Image2 com som", [] { return fPrin->Image2; }, true, {}, {"uma:apito.wav"}, true, true},
        {"imSemSom", [] { return fPrin->imSemSom; }, false, {}, {"laco:estadio1.wav"}, false, true},
        {"imComSom", [] { return fPrin->imComSom; }, true, {}, {"parar"}, false, false},
        {"imPropaganda", [] { return fPrin->imPropaganda; }, false, {}, {}, false, false},
    };
    for (const auto& l : tabela) {
        SCOPED_TRACE(l.Controle);
        NovoArranque();
        NovoRoteiro();
        DefinirSomLigado(l.SomAntes);
        Abrir({99});
        som_->Pedidos.clear();
        Clicar(l.Alvo());
        EXPECT_EQ(roteiro_->Mostradas, l.JanelasModais);
        EXPECT_EQ(som_->Pedidos, l.Sons);
        EXPECT_EQ(plataforma::TerminoPedido(), l.Encerra);
        EXPECT_EQ(SomLigado, l.SomDepois);
        EXPECT_TRUE(dialogos_->Caixas.empty());
    }
}

TEST_F(Menu, JanelaDestruidaDeixaAReferenciaNula) {
    Abrir({99});
    ASSERT_NE(fMensagens, nullptr);
    plataforma::DestruirForm(fMensagens);
    EXPECT_EQ(fMensagens, nullptr);
    ASSERT_NE(fJogo, nullptr);
    delete static_cast<TForm*>(fJogo); // também sem passar pela plataforma
    EXPECT_EQ(fJogo, nullptr);
}

// Com o laço de verdade: enquanto a lista está em exibição modal, cliques no menu e o pedido
// de fechar do sistema de janelas não fazem nada; quando ela fecha, o menu volta a atender.
// Também com duas exibições empilhadas (um diálogo sobre a lista).
TEST_F(Menu, ExibicaoModalBloqueiaAsJanelasDeBaixo) {
    roteiro_.reset(); // laço modal real
    Abrir({99});
    auto cliquesNoMenuNaoFazemNada = [this](const char* onde) {
        SCOPED_TRACE(onde);
        som_->Pedidos.clear();
        Clicar(fPrin->imSemSom);
        Clicar(fPrin->Label2);
        Clicar(fPrin->Image2);
        Clicar(fPrin->Label1);
        Clicar(fPrin->Label3);
        fPrin->windowHandle()->close(); // pedido de fechar vindo do sistema
        EXPECT_FALSE(SomLigado);
        EXPECT_FALSE(plataforma::TerminoPedido());
        EXPECT_TRUE(fPrin->isVisible());
        EXPECT_TRUE(som_->Pedidos.empty());
    };
    int passos = 0;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(fNome->EmModal());
        cliquesNoMenuNaoFazemNada("lista sobre o menu");
        // Segundo nível: o diálogo sobre a lista; nem a lista nem o menu atendem.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(fMensagens->EmModal());
            cliquesNoMenuNaoFazemNada("diálogo sobre a lista");
            Clicar(fNome->Image2); // o ícone de fechar da lista
            EXPECT_TRUE(fNome->isVisible());
            EXPECT_FALSE(fNome->FimPedido());
            ++passos;
            fMensagens->Close();
        });
        fMensagens->ShowModal();
        // O diálogo fechou: a lista volta a atender, o menu ainda não.
        cliquesNoMenuNaoFazemNada("lista de novo no topo");
        Clicar(fNome->Image2);
        EXPECT_TRUE(fNome->FimPedido());
        ++passos;
    });
    Clicar(fPrin->Image1);
    EXPECT_EQ(passos, 2);
    EXPECT_FALSE(fNome->isVisible());
    // Sem nada modal, o menu atende de novo.
    Clicar(fPrin->imSemSom);
    EXPECT_TRUE(SomLigado);
    Clicar(fPrin->Label2);
    EXPECT_TRUE(plataforma::TerminoPedido());
}
