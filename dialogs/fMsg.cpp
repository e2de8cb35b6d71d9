// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/fMsg.h"

#include "plataforma/tela.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/kit.h"
#include "plataforma/som.h"
#include "comum/estado.h"

#include <QFile>
#include <QKeyEvent>

using namespace plataforma;

namespace {

constexpr Som kAmbiente = Som::Tempo;

TBitBtn* Botao(QWidget* pai, int x, int y, int l, const QString& texto, const QColor& cor) {
    TBitBtn* b = NovoBotao(pai, {x, y, l, 40}, texto);
    b->setFont(Fonte(QStringLiteral("Cyper SSi"), 20));
    DefinirCor(b, QPalette::ButtonText, cor);
    return b;
}

TImage* IconeDeSom(QWidget* pai, const char* recurso) {
    TImage* im = NovaFigura(pai, {624, 404, 89, 85}, recurso, Qt::PointingHandCursor);
    im->Proportional = im->Center = true;
    return im;
}

// Texto de uma página de ajuda: poucas frases. Um arquivo maior que isto não é o nosso.
constexpr qint64 kMaxTextoFigura = 16 * 1024;

QString LerTextoDaFigura(const QString& figura) {
    QString caminho = figura;
    const qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return {};
    caminho = caminho.left(ponto) + QStringLiteral(".txt");
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.read(kMaxTextoFigura)).simplified();
}

QString TextoBotaoExplicacao() {
    return ExplicacaoAteContinuar() ? QStringLiteral("Explicação até eu continuar: ligada")
                                  : QStringLiteral("Explicação até eu continuar: desligada");
}

} // namespace

TfMensagens::TfMensagens() : TForm(QStringLiteral("fMensagens")) {
    setWindowTitle(TituloDeJanela(QStringLiteral("Mensagens")));
    Panel1 = new TPanel(this);
    Panel1->Align = Alinhamento::Cliente;
    Panel1->Color = QColor(0x1d, 0x4e, 0x9e);
    Panel1->BevelInner = Chanfro::Baixo;
    Panel1->BevelOuter = Chanfro::Baixo;

    // O fundo fica atrás de tudo o que o painel mostra.
    Image1 = FiguraQuePreenche(Panel1, ":/arte/fundo_mensagens.svg");

    bbCancelar = Botao(Panel1, 580, 504, 177, QStringLiteral("Cancelar"), cor::Preto);
    bbSim = Botao(Panel1, 40, 504, 250, QStringLiteral("SIM"), cor::Marinho);
    bbNao = Botao(Panel1, 304, 504, 245, QStringLiteral("NÃO"), cor::Marrom);

    struct Assunto {
        TBitBtn** Botao;
        int Topo;
        const char16_t* Texto;
        int Tag;
    };
    const Assunto assuntos[] = {
        {&bbExp1, 16, u"Iniciar o Jogo", 1},   {&bbExp2, 64, u"Ajudas", 2},
        {&bbExp3, 112, u"Auxílio Técnico", 9}, {&bbExp4, 160, u"Substituição", 12},
        {&bbExp5, 208, u"Álbum", 13},          {&bbExp6, 256, u"Imagens", 11},
        {&bbExp7, 304, u"Finalizar", 7},       {&bbExp8, 352, u"Placar", 8},
    };
    for (const auto& a : assuntos) {
        TBitBtn* b = Botao(Panel1, 580, a.Topo, 177, QString::fromUtf16(a.Texto), cor::Verde);
        b->Tag = a.Tag;
        b->OnClick = [this, b] { bbExp8Click(b); };
        *a.Botao = b;
    }

    Panel2 = new TPanel(Panel1);
    Panel2->setGeometry(40, 16, 513, 481);
    Panel2->Color = cor::Marrom;
    Panel2->BevelOuter = Chanfro::Alto;
    Panel2->BevelWidth = 3;
    Image2 = FiguraQuePreenche(Panel2);

    // O "com som" fica por cima do "sem som"; os dois começam visíveis.
    imSemSom = IconeDeSom(Panel1, ":/arte/semsom.svg");
    imComSom = IconeDeSom(Panel1, ":/arte/comsom.svg");

    // Na pergunta a coluna da direita não fica só com o alto-falante: o balão e o convite a
    // responder ocupam o lugar dos assuntos.
    imPergunta = NovaFigura(Panel1, {594, 24, 150, 150}, ":/arte/pergunta.svg");
    lbResponda = NovoRotulo(Panel1, {580, 190, 177, 180}, cor::Branco,
                            Fonte(QStringLiteral("Cyper SSi"), 27), Qt::AlignHCenter | Qt::AlignTop,
                            QStringLiteral("Responda com SIM ou NÃO"));
    lbResponda->WordWrap = true;

    // Embaixo da figura, onde ficam "SIM" e "NÃO" (que a ajuda esconde).
    bbExplicacao = Botao(Panel1, 40, 504, 509, TextoBotaoExplicacao(), cor::Marinho);
    bbExplicacao->setCheckable(true);
    bbExplicacao->setChecked(ExplicacaoAteContinuar());
    bbExplicacao->setAccessibleName(QStringLiteral("Explicação até eu continuar"));
    bbExplicacao->setAccessibleDescription(QStringLiteral(
        "Ligada, a partida espera Enter, Espaço ou um clique depois de cada explicação."));
    bbExplicacao->OnClick = [this] { bbExplicacaoClick(); };
    lbAviso = NovoRotulo(Panel1, {0, 0, 1, 1}, cor::Branco, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos da ajuda"));

    bbSim->OnClick = [this] { bbSimClick(); };
    bbNao->OnClick = [this] { bbNaoClick(); };
    bbCancelar->OnClick = [this] { bbCancelarClick(); };

    // As figuras de som mostram a opção de som do jogo, como as do menu e da partida.
    RegistrarFigurasDeSom(imComSom, imSemSom, kAmbiente);
    setAccessibleName(QStringLiteral("Mensagem do jogo"));
    Image1->setAccessibleName(QStringLiteral("Fundo"));
    Image2->setAccessibleName(QStringLiteral("Figura da explicação"));
    // Ordem de leitura: as respostas, os assuntos de cima para baixo, o som.
    setTabOrder(bbSim, bbNao);
    setTabOrder(bbNao, bbCancelar);
    setTabOrder(bbCancelar, bbExp1);
    setTabOrder(bbExp1, bbExp2);
    setTabOrder(bbExp2, bbExp3);
    setTabOrder(bbExp3, bbExp4);
    setTabOrder(bbExp4, bbExp5);
    setTabOrder(bbExp5, bbExp6);
    setTabOrder(bbExp6, bbExp7);
    setTabOrder(bbExp7, bbExp8);
    setTabOrder(bbExp8, bbExplicacao);
    setTabOrder(bbExplicacao, imSemSom);
    setTabOrder(imSemSom, imComSom);

    DefinirTamanho(776, 560);
    AplicarAlinhamentoArvore(this);
}

void TfMensagens::FormCreate() {
    // Escala própria: largura da tela sobre 1200; a janela fica onde está.
    EscalarArvore(this, plataforma::LarguraTela(), 1200);
}

void TfMensagens::FormShow() {
    MostrarSomNasFiguras();
    TocarSomEmLaco(kAmbiente);
}

void TfMensagens::FormActivate() {
    const bool ajuda = bbSim->isHidden();
    for (TBitBtn* b : {bbExp1, bbExp2, bbExp3, bbExp4, bbExp5, bbExp6, bbExp7, bbExp8})
        b->setVisible(ajuda);
    imPergunta->setVisible(!ajuda);
    lbResponda->setVisible(!ajuda);
    bbExplicacao->setVisible(ajuda);
    bbExplicacao->setChecked(ExplicacaoAteContinuar());
    bbExplicacao->SetCaption(TextoBotaoExplicacao());
    // O leitor de tela lê o texto da figura: a pergunta da troca, a página da ajuda.
    const QString texto = TextoDaFigura();
    setAccessibleDescription(texto);
    if (!texto.isEmpty()) Anunciar(lbAviso, texto);
    // O foco começa no botão que o Enter aperta.
    if (!bbSim->isHidden())
        bbSim->setFocus();
    else if (!bbCancelar->isHidden())
        bbCancelar->setFocus();
    else
        setFocus();
}

void TfMensagens::FormClose() {
    PararSom();
}

void TfMensagens::bbSimClick() {
    Resposta = QStringLiteral("S");
    Close();
}

void TfMensagens::bbNaoClick() {
    Resposta = QStringLiteral("N");
    Close();
}

void TfMensagens::bbCancelarClick() {
    Resposta = QStringLiteral("C");
    Close();
}

void TfMensagens::bbExp8Click(TBitBtn* botao) {
    // Sem a figura o erro aparece e a anterior continua.
    CarregarFigura(QStringLiteral(".\\PastaImgHelp\\ImagemExp%1.jpg").arg(botao->Tag));
}

void TfMensagens::CarregarFigura(const QString& relativo) {
    const QString caminho = CaminhoPrograma(relativo);
    Image2->CarregarArquivo(caminho);
    const QString texto = LerTextoDaFigura(caminho);
    Image2->setAccessibleDescription(texto);
    if (isVisible()) {
        setAccessibleDescription(texto);
        if (!texto.isEmpty()) Anunciar(lbAviso, texto);
    }
}

QString TfMensagens::TextoDaFigura() const { return Image2->accessibleDescription(); }

void TfMensagens::bbExplicacaoClick() {
    DefinirExplicacaoAteContinuar(!ExplicacaoAteContinuar());
    bbExplicacao->setChecked(ExplicacaoAteContinuar());
    bbExplicacao->SetCaption(TextoBotaoExplicacao());
}

void TfMensagens::imComSomClick() { TrocarSom(false, kAmbiente); }
void TfMensagens::imSemSomClick() { TrocarSom(true, kAmbiente); }

void TfMensagens::keyPressEvent(QKeyEvent* e) {
    auto visivel = [](TBitBtn* b) { return !b->isHidden(); };
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (visivel(bbSim))
            bbSim->click();
        else if (visivel(bbCancelar))
            bbCancelar->click();
        return;
    case Qt::Key_Escape:
        if (visivel(bbNao))
            bbNao->click();
        else if (visivel(bbCancelar))
            bbCancelar->click();
        // Sem botão de resposta à vista, o Esc ainda fecha: ninguém fica preso no diálogo.
        else
            Guardar([this] { Close(); });
        return;
    default:
        TForm::keyPressEvent(e);
    }
}

void TfMensagens::MostrarAjuda(const QString& figura, const QString& textoFechar) {
    bbCancelar->SetCaption(textoFechar);
    bbSim->hide();
    bbNao->hide();
    bbCancelar->show();
    try {
        CarregarFigura(figura);
    } catch (...) {
        bbSim->show();
        bbNao->show();
        throw;
    }
    ShowModal();
    bbSim->show();
    bbNao->show();
}
