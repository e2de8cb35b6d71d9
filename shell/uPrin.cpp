// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/uPrin.h"

#include "album/jogadores.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/espera.h"
#include "plataforma/imagens.h"
#include "plataforma/kit.h"
#include "plataforma/navegador.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "comum/pedidos.h"

#include <QKeyEvent>

using namespace plataforma;

namespace {

constexpr Som kAmbiente = Som::Estadio1;

QString CaminhoPropaganda() { return CaminhoPrograma(QStringLiteral("ImgPatroc\\LogoDROV.bmp")); }

// As três faixas do menu: largura toda, chanfros de 2 px, borda de 2 px e moldura simples.
TPanel* NovaFaixa(QWidget* pai, Alinhamento alinhamento, int topo, int altura, Chanfro interno,
                  Chanfro externo) {
    return NovaMoldura(pai, alinhamento, {0, topo, 608, altura}, interno, externo, 2);
}

TLabel* RotuloDeOpcao(QWidget* pai, int x, const QString& texto, const QColor& cor,
                      Qt::CursorShape cursor) {
    TLabel* lb = NovoRotulo(pai, {x, 194, 170, 33}, cor, Fonte(QStringLiteral("Cyper SSi"), 24),
                            Qt::AlignHCenter | Qt::AlignTop, texto);
    lb->setCursor(cursor);
    return lb;
}

// Título do tamanho do texto, medido só em FormCreate, depois da escala: medido aqui, na fonte
// de antes, criaria no Qt fontes que nunca são desenhadas, e o menu apareceria mais tarde.
TLabel* Titulo(QWidget* pai, const QPoint& canto, const QString& texto, const QColor& cor,
               const QFont& fonte) {
    return NovoRotulo(pai, QRect(canto, QSize(1, 1)), cor, fonte, Qt::AlignLeft | Qt::AlignTop,
                      texto);
}

} // namespace

TfPrin::TfPrin() : TForm(QStringLiteral("fPrin")) {
    // O logotipo é lido enquanto as fontes ficam prontas e a janela se monta.
    AdiantarImagem(ResolverCaminho(CaminhoPropaganda()));
    setWindowTitle(NomeDoJogo());
    setCursor(Qt::SplitVCursor);
    setFont(Fonte(QStringLiteral("Cyper SSi"), 27));

    pnOpcoes = NovaFaixa(this, Alinhamento::Cliente, 141, 239, Chanfro::Baixo, Chanfro::Espaco);
    pnOpcoes->Color = QColor(0xee, 0xf5, 0xe6);

    Image1 = NovaFigura(pnOpcoes, {28, 24, 170, 170}, ":/arte/jogar.svg", Qt::PointingHandCursor);
    Label1 = RotuloDeOpcao(pnOpcoes, 28, QStringLiteral("Jogar"), cor::Verde, Qt::PointingHandCursor);
    Image2 = NovaFigura(pnOpcoes, {404, 24, 170, 170}, ":/arte/fim.svg", Qt::ForbiddenCursor);
    Label2 = RotuloDeOpcao(pnOpcoes, 404, QStringLiteral("Fim de Jogo"), cor::TextoJanela,
                           Qt::ForbiddenCursor);
    Image3 = NovaFigura(pnOpcoes, {216, 24, 170, 170}, ":/arte/explicar.svg", Qt::WhatsThisCursor);
    Label3 = RotuloDeOpcao(pnOpcoes, 216, QStringLiteral("Explicar"), cor::Marinho,
                           Qt::WhatsThisCursor);

    pnTitulo = NovaFaixa(this, Alinhamento::Topo, 0, 141, Chanfro::Baixo, Chanfro::Baixo);
    imTitulo = FiguraQuePreenche(pnTitulo, ":/arte/titulo.svg");

    pnPropaganda = NovaFaixa(this, Alinhamento::Base, 380, 189, Chanfro::Espaco, Chanfro::Alto);
    imPropaganda = FiguraQuePreenche(pnPropaganda);
    imPropaganda->setCursor(Qt::PointingHandCursor);

    // O "sem som" fica atrás do "com som", no mesmo lugar.
    imSemSom = NovaFigura(pnOpcoes, {556, 8, 40, 37}, ":/arte/semsom.svg", Qt::ArrowCursor);
    imComSom = NovaFigura(pnOpcoes, {556, 8, 40, 37}, ":/arte/comsom.svg", Qt::ArrowCursor);
    imSemSom->Stretch = imComSom->Stretch = false;
    imSemSom->Proportional = imComSom->Proportional = true;
    imSemSom->Center = imComSom->Center = true;

    Label4 = Titulo(pnTitulo, {12, 0}, QStringLiteral("Quiqueta"), cor::Verde,
                    Fonte(QStringLiteral("Cyper SSi"), 53));
    Label5 = Titulo(pnTitulo, {440, -4}, QStringLiteral("Qatar"), cor::Marrom,
                    Fonte(QStringLiteral("Eagle Lake"), 40, true));
    Label6 = Titulo(pnTitulo, {452, 56}, QStringLiteral("2022"), cor::Marrom,
                    Fonte(QStringLiteral("Eagle Lake"), 40, true));

    Image1->OnClick = Label1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = Label2->OnClick = [this] { Image2Click(); };
    Image3->OnClick = Label3->OnClick = [this] { Image3Click(); };
    imPropaganda->OnClick = [this] { imPropagandaClick(); };

    // Teclado e leitor de tela: as três opções e o som, na ordem em que se leem.
    TornarBotao(Image1, QStringLiteral("Jogar"));
    TornarBotao(Image3, QStringLiteral("Explicar"));
    TornarBotao(Image2, QStringLiteral("Fim de Jogo"));
    RegistrarFigurasDeSom(imComSom, imSemSom, kAmbiente);
    setTabOrder(Image1, Image3);
    setTabOrder(Image3, Image2);
    setTabOrder(Image2, imComSom);
    setTabOrder(imComSom, imSemSom);
    imTitulo->setAccessibleName(QStringLiteral("Quiqueta Qatar 2022"));
    imPropaganda->setAccessibleName(QStringLiteral("Logotipo do patrocinador"));

    DefinirTamanho(608, 569);
    AplicarAlinhamentoArvore(this);
}

void TfPrin::FormCreate() {
    FatorEscala = 1400;
    AjustaForm(this);
    for (TLabel* lb : {Label4, Label5, Label6}) {
        lb->AutoSize = true;
        lb->AjustarAoTexto();
    }
}

void TfPrin::FormActivate() {
    MostrarSomNasFiguras();
    if (SomLigado)
        TocarSomEmLaco(Som::Estadio1);
    else
        PararSom();
    Image1->setFocus();
    AtivarPropaganda();
    Revelar();
}

// Setas andam entre as opções como o Tab; o Esc não pergunta nem faz nada (sair é "Fim de
// Jogo").
void TfPrin::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    case Qt::Key_Escape: return;
    default: TForm::keyPressEvent(e);
    }
}

void TfPrin::FormClose() {
    // Jogadores que uma gravação que falhou deixou só na memória: última chance de gravá-los.
    GravarJogadoresAoSair();
}

void TfPrin::AtivarPropaganda() {
    Randomize();
    // A mãozinha promete um clique que abre algo: sem endereço que abra, fica a seta.
    imPropaganda->setCursor(EnderecoAbrivel(LinkPropaganda) ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor);
    imPropaganda->CarregarArquivo(CaminhoPropaganda());
}

void TfPrin::DefinirAltura(int altura) {
    // Tamanho fixo também a cada passo do desenrolar (o gerenciador não a redimensiona).
    setFixedSize(width(), altura);
    AplicarAlinhamento(this);
}

void TfPrin::Revelar() {
    if (Random(100) >= 30) return;
    const int ht = pnTitulo->height(), hp = pnPropaganda->height(), ho = pnOpcoes->height();
    DefinirAltura(ht + hp);
    Repintar();
    Esperar((1 + Random(4)) * 1000);
    const int total = ht + hp + ho;
    const int falta = total - height();
    const int passos = falta / 40;
    if (passos > 0) {
        const int passo = falta / passos;
        for (int i = 0; i < passos; ++i) {
            DefinirAltura(height() + passo);
            Repintar();
            Esperar(40);
            ProcessarMensagens();
        }
    }
    DefinirAltura(total);
    Repintar();
}

void TfPrin::Image1Click() {
    PararSom();
    PedidosDoPrograma().AbrirListaDeJogadores();
    // De volta ao menu, o som ligado volta a ser o do estádio (a partida o calou ao sair).
    RetomarAmbiente(Som::Estadio1);
}

void TfPrin::Image3Click() {
    PararSom();
    PedidosDoPrograma().MostrarAjuda(QStringLiteral(".\\PastaImgHelp\\ImagemExp1.jpg"),
                                     QStringLiteral("voltar"));
    RetomarAmbiente(Som::Estadio1);
}

void TfPrin::Image2Click() {
    TocarSom(Som::Apito);
    Close();
}

void TfPrin::imComSomClick() { TrocarSom(false, kAmbiente); }
void TfPrin::imSemSomClick() { TrocarSom(true, kAmbiente); }

// Nenhum endereço configurado: o clique não faz nada. Só http/https chegam ao navegador.
void TfPrin::imPropagandaClick() { AbrirEndereco(LinkPropaganda); }
