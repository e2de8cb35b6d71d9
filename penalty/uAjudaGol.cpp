// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penalty/uAjudaGol.h"

#include "match/regras.h"
#include "penalty/regras.h"
#include "plataforma/tela.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/kit.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "comum/pedidos.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

using namespace plataforma;

namespace {

// A cobrança sorteia pelo gerador do programa (os testes o trocam pela costura).
int SorteioDoJogo(int n) { return Random(n); }

// Seta de mira: o Qt manda mais um "soltar" depois do duplo clique; ele não pode contar como
// outro passo, senão o duplo clique não deixaria o jogador exatamente no limite.
class TSeta : public TImage {
public:
    using TImage::TImage;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        fimDeDuplo_ = false; // o segundo aperto do duplo clique não chega como aperto
        TImage::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        fimDeDuplo_ = true;
        TImage::mouseDoubleClickEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (std::exchange(fimDeDuplo_, false)) return;
        TImage::mouseReleaseEvent(e);
    }

private:
    bool fimDeDuplo_ = false;
};

// Quadrado da barra de força: age ao apertar o botão do mouse, não ao soltar.
class TQuadradoForca : public TShape {
public:
    using TShape::TShape;
    std::function<void()> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && OnMouseDown) Guardar(OnMouseDown);
    }
    // O clique já agiu no aperto; o OnClick fica só para a ação do leitor de tela.
    void mouseReleaseEvent(QMouseEvent*) override {}
};

TStaticText* Aviso(QWidget* pai, const QRect& area, const QString& texto, bool erro) {
    // A face que substitui "Automatic Black SSi" é de sete segmentos, boa para números mas
    // ilegível num texto com minúsculas e acentos; as mensagens usam a de exibição do jogo.
    TStaticText* st = NovoMostrador(pai, area, cor::Amarelo, erro ? cor::Marrom : cor::TextoJanela,
                                    Fonte(QStringLiteral("Cyper SSi"), 20, erro));
    st->WordWrap = true;
    st->SetCaption(texto);
    st->hide();
    return st;
}

} // namespace

TfAjudaGol::TfAjudaGol() : TForm(QStringLiteral("fAjudaGol")) {
    setWindowTitle(TituloDeJanela(QStringLiteral("Auxílio Técnico")));
    // A janela recebe as teclas, mas não é parada do Tab: ela não tem moldura de foco.
    setFocusPolicy(Qt::ClickFocus);

    // O campo: verde com a borda branca de 10 pixels, a linha do meio e o círculo central.
    Shape1 = new TShape(this);
    Shape1->Align = Alinhamento::Cliente;
    Shape1->CorPincel = QColor(0x2e, 0x8b, 0x2e);
    Shape1->CorCaneta = cor::Branco;
    Shape1->LarguraCaneta = 10;
    Shape2 = NovoRetangulo(this, {4, 245, 305, 10});
    Shape2->CorCaneta = Shape2->CorPincel = cor::Branco;
    Shape3 = new TShape(this);
    Shape3->setGeometry(120, 210, 80, 80);
    Shape3->Shape = TShape::Tipo::Circulo;
    Shape3->CorCaneta = cor::Branco;
    Shape3->LarguraCaneta = 5;
    Shape3->PincelVazio = true;

    imGol = NovaFigura(this, {24, 24, 261, 105}, ":/arte/gol.svg", Qt::ArrowCursor);
    imGoleiro = NovaFigura(this, {64, 76, 45, 53}, ":/arte/goleiro.svg", Qt::ArrowCursor);
    imJogador = NovaFigura(this, {144, 356, 45, 57}, ":/arte/batedor.svg", Qt::UpArrowCursor);
    imBola = NovaFigura(this, {134, 380, 20, 20}, ":/arte/bola_penalti.svg", Qt::PointingHandCursor);

    TShape** quadrados[] = {&shForca1, &shForca2, &shForca3, &shForca4, &shForca5};
    for (int i = 0; i < 5; ++i) {
        auto* q = new TQuadradoForca(this);
        q->setGeometry(280, 404 - 16 * i, 13, 13);
        q->Tag = i + 1;
        q->CorPincel = kForcaApagada;
        q->CorCaneta = cor::Marinho;
        q->setCursor(Qt::PointingHandCursor);
        q->OnMouseDown = q->OnClick = [this, q] { shForca1MouseDown(q); };
        *quadrados[i] = q;
    }

    Image1 = NovaFigura<TSeta>(this, {104, 456, 49, 25}, ":/arte/seta_esquerda.svg",
                               Qt::PointingHandCursor);
    Image3 = NovaFigura<TSeta>(this, {160, 456, 49, 25}, ":/arte/seta_direita.svg",
                               Qt::PointingHandCursor);
    Image2 = NovaFigura(this, {12, 439, 49, 49}, ":/arte/ajuda.svg", Qt::WhatsThisCursor);
    imSair = NovaFigura(this, {251, 439, 49, 49}, ":/arte/sair.svg", Qt::ForbiddenCursor);

    // O texto de cada aviso é acertado na decisão, pelo número de chutes.
    lbAcerto = Aviso(this, {9, 140, 293, 109}, TextoDoPenalti(1, true), false);
    lbErro = Aviso(this, {9, 255, 293, 82}, TextoDoPenalti(1, false), true);

    tGoleiro = new TTimer(this);
    tGoleiro->SetEnabled(false);
    tGoleiro->SetInterval(100);
    tGoleiro->OnTimer = [this] { tGoleiroTimer(); };
    tBola = new TTimer(this);
    tBola->SetEnabled(false);
    tBola->SetInterval(10);
    tBola->OnTimer = [this] { tBolaTimer(); };

    imJogador->OnClick = imBola->OnClick = [this] { imJogadorClick(); };
    Image1->OnClick = [this] { Image1Click(); };
    Image3->OnClick = [this] { Image3Click(); };
    Image1->OnDblClick = [this] { Image1DblClick(); };
    Image3->OnDblClick = [this] { Image3DblClick(); };
    Image2->OnClick = [this] { Image2Click(); };
    imSair->OnClick = [this] { imSairClick(); };

    // Leitor de tela e teclado. Mira, força e chute têm as setas e o Enter; o Tab passa pela
    // ajuda e pela saída.
    TornarBotao(imJogador, QStringLiteral("Chutar"));
    TornarBotao(imBola, QStringLiteral("Chutar"));
    TornarBotao(Image1, QStringLiteral("Mirar para a esquerda"));
    TornarBotao(Image3, QStringLiteral("Mirar para a direita"));
    for (TImage* im : {imJogador, imBola, Image1, Image3}) im->setFocusPolicy(Qt::NoFocus);
    TornarBotao(Image2, QStringLiteral("Ajuda da cobrança de pênalti"));
    TornarBotao(imSair, QStringLiteral("Sair da cobrança"));
    setTabOrder(Image2, imSair);
    imGol->setAccessibleName(QStringLiteral("Gol"));
    imGoleiro->setAccessibleName(QStringLiteral("Goleiro"));
    // Os quadrados da força são botões para o leitor de tela (a ação escolhe a força); pelo
    // teclado a força muda com as setas, sem parar o Tab em cada quadrado.
    for (TShape* q : {shForca1, shForca2, shForca3, shForca4, shForca5}) {
        TornarBotao(q, QStringLiteral("Força %1").arg(q->Tag));
        q->setFocusPolicy(Qt::NoFocus);
    }
    setAccessibleDescription(QStringLiteral(
        "Setas para os lados miram, para cima e para baixo mudam a força, Enter chuta, Esc sai."));
    lbAviso = NovoRotulo(this, {0, 0, 1, 1}, cor::Branco, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos da cobrança"));

    DefinirTamanho(312, 500);
    AplicarAlinhamentoArvore(this);
}

void TfAjudaGol::FormCreate() {
    EscalarArvore(this, plataforma::LarguraTela(), 1200);
    Randomize();
    // As medidas valem já escaladas; a bola de agora é onde todo chute começa.
    const Cobranca::Campo campo{width(), imGol->geometry(), imGoleiro->geometry(),
                                imJogador->geometry(), imBola->geometry()};
    NovaCobranca(std::make_unique<Cobranca>(campo, SorteioDoJogo));
    imGoleiro->move(cobranca_->EsquerdaGoleiro(), imGoleiro->y());
}

void TfAjudaGol::NovaCobranca(std::unique_ptr<Cobranca> nova) {
    cobranca_ = std::move(nova);
    const Cobranca* c = cobranca_.get();
    connect(c, &Cobranca::GoleiroMudou, this, [this](int x) { imGoleiro->move(x, imGoleiro->y()); });
    connect(c, &Cobranca::BatedorMudou, this, [this](int x) { imJogador->move(x, imJogador->y()); });
    connect(c, &Cobranca::BolaMudou, this, [this](QPoint p) { imBola->move(p); });
    connect(c, &Cobranca::ForcaMudou, this, [] { PintarForca(); });
    connect(c, &Cobranca::Chutou, this, [this](int n) { QtdChutes = n; });
    connect(c, &Cobranca::Decidiu, this, [this](bool gol) { MostrarDesfecho(gol); });
}

void TfAjudaGol::FormActivate() {
    TocarSomEmLaco(Som::Goleiro);
    // Cada abertura é uma cobrança nova; o goleiro não se move, segue de onde estava.
    NovaCobranca(std::make_unique<Cobranca>(cobranca_->Medidas(), cobranca_->GoleiroAtual(),
                                            SorteioDoJogo));
    const Cobranca& c = *cobranca_;
    imBola->move(c.Bola());
    tGoleiro->SetEnabled(true);
    tBola->SetEnabled(false);
    QtdChutes = c.QtdChutes();
    FezGol = c.FezGol();
    imJogador->move(c.EsquerdaBatedor(), imJogador->y());
    PintarForca();
    setFocus();
    Avisar(QStringLiteral("Cobrança de pênalti. %1. %2.").arg(TextoForca(), TextoPosicoes()));
}

QString TfAjudaGol::TextoForca() const {
    return QStringLiteral("Força %1 de %2").arg(cobranca_->Forca()).arg(Cobranca::kForcaMaxima);
}

QString TfAjudaGol::TextoPosicoes() const {
    static const char16_t* const batedor[] = {u"Batedor à esquerda", u"Batedor no meio",
                                              u"Batedor à direita"};
    static const char16_t* const goleiro[] = {u"goleiro à esquerda", u"goleiro no meio",
                                              u"goleiro à direita"};
    const auto b = static_cast<int>(cobranca_->LadoDoBatedor());
    const auto g = static_cast<int>(cobranca_->LadoDoGoleiro());
    return QString::fromUtf16(batedor[b]) + QStringLiteral(", ") + QString::fromUtf16(goleiro[g]);
}

void TfAjudaGol::Avisar(const QString& texto) { Anunciar(lbAviso, texto); }

void TfAjudaGol::FormClose() {
    // Janela fechada não decide mais nada: a partida já leu o resultado.
    tGoleiro->SetEnabled(false);
    tBola->SetEnabled(false);
}

void TfAjudaGol::tGoleiroTimer() {
    ProcessarMensagens();
    // As mensagens podem ter decidido o chute ou fechado a janela.
    if (!tGoleiro->Enabled()) return;
    cobranca_->PassoDoGoleiro();
}

void TfAjudaGol::tBolaTimer() {
    ProcessarMensagens();
    if (!tBola->Enabled()) return;
    cobranca_->PassoDaBola(); // o passo que decide chama MostrarDesfecho
}

void TfAjudaGol::MostrarDesfecho(bool gol) {
    tGoleiro->SetEnabled(false);
    if (gol)
        MarcarGol();
    else
        DefenderChute();
    imSairClick();
}

void TfAjudaGol::imJogadorClick() {
    // Depois da saída pedida (chute decidido atrás da ajuda) nada mais recomeça.
    if (EmModal() && FimPedido()) return;
    if (!cobranca_->Chutar()) return;
    TocarSom(Som::Suspense);
    tBola->SetEnabled(true);
    Avisar(QStringLiteral("Chutou!"));
}

void TfAjudaGol::Image1Click() {
    cobranca_->MirarEsquerda();
    Avisar(TextoPosicoes());
}

void TfAjudaGol::Image3Click() {
    cobranca_->MirarDireita();
    Avisar(TextoPosicoes());
}

void TfAjudaGol::Image1DblClick() {
    cobranca_->MirarNoLimiteEsquerdo();
    Avisar(TextoPosicoes());
}

void TfAjudaGol::Image3DblClick() {
    cobranca_->MirarNoLimiteDireito();
    Avisar(TextoPosicoes());
}

void TfAjudaGol::shForca1MouseDown(TShape* quadrado) {
    cobranca_->DefinirForca(quadrado->Tag);
    Avisar(TextoForca());
}

void TfAjudaGol::FormKeyUp(int tecla) {
    // O que a tecla mudou é dito ao leitor de tela (o chute se anuncia sozinho).
    QString aviso;
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        imJogadorClick();
        break;
    case Qt::Key_Up:
        cobranca_->MudarForca(+1);
        aviso = TextoForca();
        break;
    case Qt::Key_Down:
        cobranca_->MudarForca(-1);
        aviso = TextoForca();
        break;
    case Qt::Key_Left:
        Image1Click();
        break;
    case Qt::Key_Right:
        Image3Click();
        break;
    case Qt::Key_Escape:
        // Sai como a figura de sair, antes do chute; com a bola no ar a saída vem sozinha.
        if (!tBola->Enabled()) {
            imSairClick();
            return;
        }
        break;
    default:
        break;
    }
    // Toda tecla repõe a bola ao lado do batedor e repinta a barra, tenha ela sentido ou não.
    cobranca_->AlinharBola();
    PintarForca();
    if (!aviso.isEmpty()) Avisar(aviso);
}

void TfAjudaGol::keyReleaseEvent(QKeyEvent* e) {
    // Tecla segurada conta uma vez só: as repetições automáticas não valem. E só vale a
    // soltura de uma tecla apertada aqui: o Enter que fechou a ajuda não chuta.
    if (!SolturaVale(e)) return;
    const int tecla = e->key();
    Guardar([this, tecla] { FormKeyUp(tecla); });
}

void TfAjudaGol::Image2Click() {
    // Sem a figura a ajuda não abre e a cobrança segue.
    PedidosDoPrograma().MostrarAjuda(QStringLiteral(".\\PastaImgHelp\\ImagemExp14.jpg"),
                                     QStringLiteral("OK"));
    if (isVisible() && !FimPedido()) {
        activateWindow();
        setFocus();
        // A ajuda calou o goleiro: com o som ligado e a bola ainda parada, ele volta.
        if (!tBola->Enabled()) RetomarAmbiente(Som::Goleiro);
    }
}

// Fechar pelo gerenciador de janelas sai como a figura de sair.
void TfAjudaGol::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (EmModal() && !FimPedido()) Guardar([this] { imSairClick(); });
}

void TfAjudaGol::imSairClick() {
    if (EmModal() && FimPedido()) return; // já está saindo
    const int topo = y();
    TocarSom(Som::Saida);
    const int partida = PedidosDoPrograma().AlturaDaPartida();
    const int altura = partida > 0 ? partida : height();
    const int passos = altura / 5;
    for (int i = 0; i < passos; ++i) {
        PassoDeSaida({x(), topo + 5 * (i + 1)}, i, passos);
        Repintar();
        EsperarRepintando(30);
    }
    tGoleiro->SetEnabled(false);
    tBola->SetEnabled(false);
    // O topo volta quando a janela some, para ela não piscar de volta no lugar antigo.
    topoDaSaida_ = topo;
    Close();
}

void TfAjudaGol::hideEvent(QHideEvent* e) {
    TForm::hideEvent(e);
    if (topoDaSaida_) {
        move(x(), *topoDaSaida_);
        topoDaSaida_.reset();
    }
}

void PintarForca() {
    const int forca = fAjudaGol->CobrancaAtual().Forca();
    for (TShape* q : {fAjudaGol->shForca1, fAjudaGol->shForca2, fAjudaGol->shForca3,
                      fAjudaGol->shForca4, fAjudaGol->shForca5}) {
        q->CorPincel = q->Tag <= forca ? kForcaAcesa : kForcaApagada;
        q->update();
    }
}

QString TextoDoPenalti(int qtdChutes, bool fezGol) {
    const DesfechoPenalti d = DesfechoDoPenalti(qtdChutes, fezGol);
    if (fezGol)
        return d.EliminaOpcao
                   ? QStringLiteral("Você fez um gol! uma alternativa errada será eliminada das "
                                    "opções possíveis!")
                   : QStringLiteral("Você fez um gol! Mas houve mais de um chute: nenhuma "
                                    "alternativa será eliminada.");
    switch (d.GolsSofridos) {
    case 0:
        return QStringLiteral("Você ERROU a cobrança de pênalti! Com tantos chutes, o placar "
                              "não muda.");
    case 1:
        return QStringLiteral("Você ERROU a cobrança de pênalti! irá sofrer 1 gol na sua "
                              "pontuação!");
    default:
        return QStringLiteral("Você ERROU a cobrança de pênalti! irá sofrer %1 gols na sua "
                              "pontuação!")
            .arg(d.GolsSofridos);
    }
}

void DefenderChute() {
    TfAjudaGol* f = fAjudaGol;
    const Cobranca& c = f->CobrancaAtual();
    f->lbErro->SetCaption(TextoDoPenalti(c.QtdChutes(), false));
    f->lbErro->show();
    f->lbErro->repaint();
    // Dito ainda na cobrança, antes da saída: o foco só muda quando a janela fecha.
    f->Avisar(f->lbErro->Caption());
    f->tBola->SetEnabled(false);
    f->tGoleiro->SetEnabled(false);
    f->imBola->move(c.Bola()); // no meio do goleiro
    f->imBola->repaint();
    f->FezGol = c.FezGol();
    TocarSomEEsperar(Som::Errada1);
    f->lbErro->hide();
}

void MarcarGol() {
    TfAjudaGol* f = fAjudaGol;
    const Cobranca& c = f->CobrancaAtual();
    f->lbAcerto->SetCaption(TextoDoPenalti(c.QtdChutes(), true));
    f->lbAcerto->show();
    f->lbAcerto->repaint();
    f->Avisar(f->lbAcerto->Caption());
    f->tBola->SetEnabled(false);
    f->tGoleiro->SetEnabled(false);
    f->imBola->move(c.Bola()); // dentro da rede
    f->FezGol = c.FezGol();
    f->imBola->repaint();
    TocarSomEEsperar(Som::Certo4);
    f->lbAcerto->hide();
    f->Repintar();
}
