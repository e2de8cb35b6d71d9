#include "album/uNome.h"
#include "apoio/apoio.h"
#include "dialogs/fMsg.h"
#include "plataforma/aleatorio.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/navegador.h"
#include "shell/estado.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QImage>

using plataforma::TForm;
using V = std::vector<QString>;

namespace {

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
    fPrin->imSemSomClick();
    EXPECT_TRUE(SomLigado);
    EXPECT_TRUE(fPrin->imComSom->isVisibleTo(fPrin));
    EXPECT_FALSE(fPrin->imSemSom->isVisibleTo(fPrin));
    fPrin->imComSomClick();
    EXPECT_FALSE(SomLigado);
    EXPECT_FALSE(fPrin->imComSom->isVisibleTo(fPrin));
    EXPECT_TRUE(fPrin->imSemSom->isVisibleTo(fPrin));
    EXPECT_EQ(som_->Pedidos, (V{"parar", "laco:estadio1.wav", "parar"}));
}

TEST_F(Menu, ComSomLigadoAAtivacaoTocaOAmbiente) {
    SomLigado = true;
    Abrir({99});
    EXPECT_EQ(som_->Pedidos, V{"laco:estadio1.wav"});
    EXPECT_TRUE(fPrin->imComSom->isVisibleTo(fPrin));
}

TEST_F(Menu, FimDeJogoApitaMesmoSemSomEEncerra) {
    Abrir({99});
    ASSERT_FALSE(SomLigado);
    fPrin->Image2Click();
    EXPECT_EQ(som_->Pedidos.back(), "uma:apito.wav");
    EXPECT_TRUE(plataforma::TerminoPedido());
    EXPECT_FALSE(fPrin->isVisible());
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
    SomLigado = true;
    Abrir({99});
    QString textoNaLista;
    roteiro_->Quando("fNome", [&](TForm& f) {
        textoNaLista = fNome->edNome->Text();
        f.Close();
    });
    som_->Pedidos.clear();
    fPrin->Image1Click();
    EXPECT_EQ(textoNaLista, "Digite seu nome");
    EXPECT_EQ(roteiro_->Mostradas, V{"fNome"});
    EXPECT_EQ(som_->Pedidos, V{"parar"}); // nada de ambiente de novo na volta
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
    fPrin->Image3Click();
    fPrin->Image3Click();
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
    EXPECT_TRUE(fMensagens->bbNao->isVisibleTo(fMensagens));
    EXPECT_EQ(fMensagens->bbCancelar->Caption(), "voltar");
}

TEST_F(Menu, ExplicarSemAFiguraAvisaENaoAbre) {
    QFile::remove(Programa("PastaImgHelp/ImagemExp1.jpg"));
    Abrir({99});
    plataforma::Guardar([] { fPrin->Image3Click(); });
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("ImagemExp1.jpg"));
    EXPECT_TRUE(roteiro_->Mostradas.empty());
    EXPECT_TRUE(fMensagens->bbSim->isVisibleTo(fMensagens));
}

TEST_F(Menu, CliqueNoLogoSoAbreEnderecoConfigurado) {
    Abrir({99});
    std::vector<QString> abertos;
    plataforma::teste::DesviarAbertura([&](const QString& u) { abertos.push_back(u); });
    fPrin->imPropagandaClick();
    EXPECT_TRUE(abertos.empty());
    LinkPropaganda = "https://exemplo.com.br/";
    fPrin->imPropagandaClick();
    plataforma::teste::DesviarAbertura(nullptr);
    EXPECT_EQ(abertos, V{"https://exemplo.com.br/"});
}

TEST_F(Menu, EntradaCriaAsOitoJanelasComOMenuPrincipal) {
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    EXPECT_EQ(plataforma::FormPrincipal(), fPrin);
    const std::vector<const void*> janelas = {fJogo, fAjudaGol, fNome, fMensagens,
                                              fPlacar, fAlbum, fPacotinho};
    for (const void* j : janelas) EXPECT_NE(j, nullptr);
    EXPECT_EQ(FatorEscala, 1400);
    EXPECT_EQ(fPrin->GolsPro, 0);
    EXPECT_EQ(fPrin->GolsContra, 0);
    EXPECT_FALSE(SomLigado);
}
