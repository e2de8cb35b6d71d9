// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A janela da partida: construção, ciclo de vida, teclas e saída. A questão e as opções, o
// placar em bolinhas e as ajudas ficam em uJogo_questao.cpp, uJogo_bolas.cpp e uJogo_ajudas.cpp.
#include "match/uJogo.h"

#include "match/uJogo_partes.h"
#include "album/figurinhas.h"
#include "match/questoes.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/kit.h"
#include "plataforma/som.h"
#include "plataforma/zeragem.h"
#include "comum/estado.h"
#include "comum/pedidos.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

using namespace plataforma;
using namespace partida;

std::int32_t FaseBandeira = 0;
std::int32_t ContaPiscadas = 0;

const QString kTextoNovaRodada =
    QStringLiteral("Você já jogou todas as perguntas do banco! Começa uma nova rodada: as "
                   "perguntas voltam a ser sorteadas desde o início.");

namespace {

// O clique em "sem som" recomeça o estádio.
constexpr Som kAmbienteDaTroca = Som::Estadio2;

} // namespace

// ---- janela

TfJogo::TfJogo() : TForm(QStringLiteral("fJogo")) {
    // O sistema de janelas acrescenta o nome do programa ("Partida — Quiqueta 2018").
    setWindowTitle(TituloDeJanela(QStringLiteral("Partida")));
    setToolTipDuration(-1);
    // A janela recebe as teclas, mas não é parada do Tab: ela não tem moldura de foco.
    setFocusPolicy(Qt::ClickFocus);

    Panel1 = NovaMoldura(this, Alinhamento::Cliente, {0, 0, 916, 652}, Chanfro::Baixo, Chanfro::Alto,
                         2);
    Image1 = FiguraQuePreenche(Panel1, ":/arte/estadio.svg");

    const QString automatic = QStringLiteral("Automatic Black SSi");

    lbNumQuestao = NovoRotulo(Panel1, {20, 8, 80, 149}, cor::Aqua, Fonte(automatic, 120));
    lbNumQuestao->Alignment = Qt::AlignCenter;
    lbNumQuestao->SetCaption(QStringLiteral("1"));

    lbPergunta = NovoRotulo(Panel1, {100, 12, 785, 125}, cor::Amarelo,
                            Fonte(QStringLiteral("Cyper SSi"), 33));
    lbPergunta->WordWrap = true;

    TPanel** paineis[] = {nullptr, &p1, &p2, &p3};
    TLabel** letras[] = {nullptr, &lbOpA, &lbOpB, &lbOpC};
    TLabel** textos[] = {nullptr, &lbOp1, &lbOp2, &lbOp3};
    TImage** marcadores[4][5] = {{},
                                 {nullptr, &imOp1br, &imOp1az, &imOp1am, &imOp1vd},
                                 {nullptr, &imOp2br, &imOp2az, &imOp2am, &imOp2vd},
                                 {nullptr, &imOp3br, &imOp3az, &imOp3am, &imOp3vd}};
    const char* const bolas[] = {nullptr, ":/arte/revela-br.svg", ":/arte/revela-az.svg",
                                 ":/arte/revela-am.svg", ":/arte/revela-vd.svg"};
    const int esquerdaMarcador[] = {0, 420, kMarcadorMaisEsquerda, 376, 400};
    for (int k = 1; k <= 3; ++k) {
        auto* p = new TPanel(Panel1);
        p->setGeometry(20, 140 + (k - 1) * 96, 500, 80);
        p->BevelInner = Chanfro::Baixo;
        p->BorderWidth = 1;
        p->BordaSimples = true;
        AparenciaNormal(p);
        *paineis[k] = p;

        auto* letra = NovoRotulo(p, {0, 0, 81, 80}, kMarinho, Fonte(automatic, 67));
        letra->Align = Alinhamento::Esquerda;
        letra->Alignment = Qt::AlignCenter;
        letra->SetCaption(QString::fromLatin1(kLetras[k]) + QLatin1Char('.'));
        letra->Tag = k;
        *letras[k] = letra;

        // O texto para antes da bola da revelação mais à esquerda: a resposta certa pisca ao
        // lado do texto, nunca por cima dele.
        auto* texto = NovoRotulo(p, {81, 0, kMarcadorMaisEsquerda - 4 - 81, 80}, kMarinho,
                                 Fonte(automatic, 27));
        texto->WordWrap = true;
        texto->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
        texto->Tag = k;
        *textos[k] = texto;

        letra->OnClick = [this, k] { lbOp1Click(k); };
        texto->OnClick = [this, k] { lbOp1Click(k); };

        for (int f = 1; f <= 4; ++f) {
            TImage* im = NovaFigura(p, {esquerdaMarcador[f], 4, 73, 69}, bolas[f]);
            im->hide();
            *marcadores[k][f] = im;
        }
    }

    auto novoBotao = [&](int x, const QString& texto) {
        TBitBtn* bb = NovoBotao(Panel1, {x, 420, 237, 45}, texto);
        bb->setFont(Fonte(automatic, 23));
        bb->setAccessibleName(texto);
        // Só o Tab leva o foco a eles: um clique não o deixa ali, onde o Enter que confirma
        // a resposta abriria a ajuda.
        bb->setFocusPolicy(Qt::TabFocus);
        return bb;
    };
    bbAuxilio = novoBotao(20, QStringLiteral("Auxílio Técnico"));
    bbSubst = novoBotao(284, QStringLiteral("Substituição"));
    bbAuxilio->OnClick = [this] { bbAuxilioClick(); };
    bbSubst->OnClick = [this] { bbSubstClick(); };

    imNao = NovaFigura(Panel1, {392, 476, 60, 113}, ":/arte/desistir.svg");
    imNao->setToolTip(QStringLiteral("Clique aqui para ignorar a opção escolhida e escolher outra"));
    TornarBotao(imNao, QStringLiteral("Desistir da opção escolhida"));
    // O leitor de tela lê a descrição no lugar da dica do mouse: ela fala das teclas.
    imNao->setAccessibleDescription(
        QStringLiteral("Esc ou Backspace desiste da opção escolhida para escolher outra"));
    imNao->hide();
    imSim = NovaFigura(Panel1, {460, 476, 60, 113}, ":/arte/confirmar.svg");
    imSim->setToolTip(QStringLiteral(
        "Clique aqui para confirmar a opção que você escolheu e conferir se está certa"));
    TornarBotao(imSim, QStringLiteral("Confirmar resposta"));
    imSim->setAccessibleDescription(
        QStringLiteral("Enter confirma a opção escolhida e mostra se está certa"));
    imSim->hide();
    imNao->OnClick = [this] { imNaoClick(); };
    imSim->OnClick = [this] { imSimClick(); };

    dbtComplemento = NovoRotulo(Panel1, {20, 476, 353, 113}, cor::Amarelo, Fonte(automatic, 19));
    dbtComplemento->WordWrap = true;
    dbtComplemento->hide();

    Panel2 = new TPanel(Panel1);
    Panel2->setGeometry(528, 140, 365, 369);
    Panel2->BevelInner = Chanfro::Alto;
    Panel2->BevelOuter = Chanfro::Baixo;
    Imagem = FiguraQuePreenche(Panel2);
    Imagem->setAccessibleName(QStringLiteral("Figurinha da partida"));

    Panel3 = new TPanel(Panel1);
    Panel3->setGeometry(528, 512, 365, 61);
    // Uma folga dentro da moldura: a legenda não encosta nas bordas do painel.
    lbLegenda = NovoRotulo(Panel3, {10, 4, 345, 53}, cor::TextoJanela, Fonte(automatic, 17, true));
    lbLegenda->Alignment = Qt::AlignCenter;
    lbLegenda->WordWrap = true;

    // O "sem som" fica atrás do "com som", no mesmo lugar.
    imSemSom = NovaFigura(Panel1, {16, 584, 45, 45}, ":/arte/semsom.svg");
    imComSom = NovaFigura(Panel1, {16, 584, 45, 45}, ":/arte/comsom.svg");
    for (TImage* im : {imSemSom, imComSom}) {
        im->Stretch = false;
        im->Proportional = im->Center = true;
    }
    RegistrarFigurasDeSom(imComSom, imSemSom, kAmbienteDaTroca);

    TImage** pro[] = {&imBolaPt1, &imBolaPt2, &imBolaPt3, &imBolaPt4, &imBolaPt5, &imBolaPt6};
    for (int i = 0; i < 6; ++i) {
        *pro[i] = NovaFigura(Panel1, {72 + 28 * i, 592, 26, 26}, ":/arte/bola.svg");
        (*pro[i])->hide();
    }
    TImage** contra[] = {&imBolaPerd1, &imBolaPerd2, &imBolaPerd3, &imBolaPerd4,
                         &imBolaPerd5, &imBolaPerd6, &imBolaPerd7, &imBolaPerd8};
    for (int i = 0; i < 8; ++i) {
        *contra[i] = NovaFigura(Panel1, {808 - 28 * i, 592, 26, 26}, ":/arte/bolasofrida.svg");
        (*contra[i])->hide();
    }

    lbJogador = NovoRotulo(Panel1, {244, 588, 100, 32}, cor::Amarelo, Fonte(automatic, 27));
    lbJogador->AutoSize = true;
    lbJogador->Reticencias = true; // nome comprido no piso da fonte
    lbJogador->SetCaption(QStringLiteral("Jogador: "));

    // As duas frases do bônus quebram em duas linhas até o sair, no tamanho de projeto, em vez
    // de encolher numa linha só; sobe 4 pixels para a segunda linha não cair na borda.
    lbBonus = NovoRotulo(Panel1, {72, 616, 760, 32}, cor::Amarelo,
                         Fonte(QStringLiteral("Arial"), 13, true));
    lbBonus->WordWrap = true;
    lbBonus->hide();

    imSair = NovaFigura(Panel1, {840, 588, 49, 49}, ":/arte/fim.svg");
    imSair->setCursor(Qt::ForbiddenCursor);
    imSair->setToolTip(QStringLiteral("Fim de Jogo"));
    TornarBotao(imSair, QStringLiteral("Fim de Jogo"));
    imSair->setAccessibleDescription(QStringLiteral("Sair da partida"));
    imSair->OnClick = [this] { imSairClick(); };

    lbAviso = NovoRotulo(Panel1, {0, 0, 1, 1}, cor::Amarelo, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos da partida"));

    // As opções se escolhem pelas teclas (1, 2, 3 ou A, B, C); para o leitor de tela cada
    // texto de opção é um botão que a escolhe.
    // O Tab passa por elas (com a marca de foco); Enter ou Espaço na opção com o foco a
    // escolhem. O clique não deixa o foco ali.
    for (int k = 1; k <= 3; ++k) {
        TornarBotao(TextoOpcao(k), QStringLiteral("Opção %1").arg(QLatin1String(kLetras[k])));
        TextoOpcao(k)->setFocusPolicy(Qt::TabFocus);
    }
    Image1->setAccessibleName(QStringLiteral("Estádio"));
    // Ordem de leitura: opções, ajudas, desistir, confirmar, som, sair.
    setTabOrder(lbOp1, lbOp2);
    setTabOrder(lbOp2, lbOp3);
    setTabOrder(lbOp3, bbAuxilio);
    setTabOrder(bbAuxilio, bbSubst);
    setTabOrder(bbSubst, imNao);
    setTabOrder(imNao, imSim);
    setTabOrder(imSim, imSemSom);
    setTabOrder(imSemSom, imComSom);
    setTabOrder(imComSom, imSair);

    tmBolas = new TTimer(this);
    tmBolas->SetEnabled(false);
    tmBolas->SetInterval(kIntervaloRevelacao);
    tmBolas->OnTimer = [this] { tmBolasTimer(); };

    DefinirTamanho(916, 652);
    AplicarAlinhamentoArvore(this);
    // Depois da explicação, Enter, Espaço ou um clique em qualquer ponto da janela seguem,
    // também com o foco num botão (que de outro modo ficaria com o Espaço).
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool TfJogo::eventFilter(QObject* alvo, QEvent* e) {
    // A soltura do clique que seguiu não chega a ninguém: cairia numa opção da questão nova.
    if (engolirSoltura_ && e->type() == QEvent::MouseButtonRelease) {
        engolirSoltura_ = false;
        return true;
    }
    if (esperandoContinuar_) {
        bool segue = false;
        if (e->type() == QEvent::KeyPress) {
            const int t = static_cast<QKeyEvent*>(e)->key();
            segue = t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Space;
        } else if (e->type() == QEvent::MouseButtonPress) {
            segue = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
            engolirSoltura_ = segue;
        }
        if (segue) {
            Guardar([this] { Continuar(); });
            return true;
        }
    }
    return TForm::eventFilter(alvo, e);
}

TPanel* TfJogo::Painel(int k) const { return k == 1 ? p1 : k == 2 ? p2 : p3; }
TLabel* TfJogo::Letra(int k) const { return k == 1 ? lbOpA : k == 2 ? lbOpB : lbOpC; }
TLabel* TfJogo::TextoOpcao(int k) const { return k == 1 ? lbOp1 : k == 2 ? lbOp2 : lbOp3; }

TImage* TfJogo::Marcador(int k, int f) const {
    TImage* const m[3][4] = {{imOp1br, imOp1az, imOp1am, imOp1vd},
                             {imOp2br, imOp2az, imOp2am, imOp2vd},
                             {imOp3br, imOp3az, imOp3am, imOp3vd}};
    return m[std::clamp(k, 1, 3) - 1][std::clamp(f, 1, 4) - 1];
}

void TfJogo::FormCreate() {
    AjustaForm(this);
    for (TLabel* lb : {lbPergunta, lbOp1, lbOp2, lbOp3, dbtComplemento, lbLegenda, lbJogador, lbBonus})
        lb->GuardarFonteCheia();
    // Cada janela da partida é uma partida nova: placar zerado, primeira questão, nada
    // escolhido nem eliminado.
    partida_ = &PedidosDoPrograma().NovaPartida();
    connect(partida_, &Partida::questaoSorteada, this, [this](int q) {
        MostrarPergunta(TabQuestoes[q].Pergunta.Texto());
    });
    connect(partida_, &Partida::opcoesPostas, this, [this](int certa, int errada1, int errada2) {
        const int q = partida_->QuestaoAtual;
        const TRegQuestao& r = TabQuestoes[q >= 1 && q <= QtdQuestoes ? q : 0];
        MostrarOpcao(certa, r.OpCerta.Texto());
        MostrarOpcao(errada1, r.OpErrada1.Texto());
        MostrarOpcao(errada2, r.OpErrada2.Texto());
    });
    connect(partida_, &Partida::rodadaNova, this, [] { MostrarMensagem(kTextoNovaRodada); });
    ContaPiscadas = 0;
    lbBonus->hide();
    CarregaQuestoes();
}

void TfJogo::RecolherPlacar() {
    lbBonus->hide();
    lbJogador->move(imBolaPt1->x(), lbJogador->y());
    // O rótulo volta ao começo da fila: as bolinhas dos gols saem, para ele não ficar por
    // cima delas enquanto a partida aparece atrás do placar.
    for (int i = 1; i <= 6; ++i) BolaPro(i)->hide();
}

void TfJogo::FormDestroy() { GravaQuestoes(); }

// A revelação não segue numa janela que já saiu da tela.
void TfJogo::FormClose() { tmBolas->SetEnabled(false); }

bool TfJogo::PartidaPodeComecar() {
    const Abertura abertura = partida_->Abrir();
    const int utilizaveis = QtdQuestoesUtilizaveis();
    if (abertura == Abertura::Comeca || abertura == Abertura::ComecaComRodadaNova) return true;
    QString texto;
    if (abertura == Abertura::BancoVazio)
        texto = QStringLiteral("Não há questões para jogar: o banco de questões (Quest1.Dat) "
                               "está vazio ou não pôde ser aberto.");
    else if (abertura == Abertura::BancoPequeno)
        texto = QStringLiteral("Não há questões para jogar: o banco de questões (Quest1.Dat) "
                               "tem só %1, e uma partida precisa de %2.")
                    .arg(QtdQuestoes == 1 ? QStringLiteral("1 questão")
                                          : QStringLiteral("%1 questões").arg(QtdQuestoes))
                    .arg(kQuestoesPorPartida);
    else
        texto = QStringLiteral("Não há questões para jogar: só %1 das %2 questões do banco de "
                               "questões (Quest1.Dat) podem ser usadas, e uma partida precisa "
                               "de %3. As outras estão danificadas.")
                    .arg(utilizaveis)
                    .arg(QtdQuestoes)
                    .arg(kQuestoesPorPartida);
    MostrarMensagem(texto);
    return false;
}

void TfJogo::FormActivate() {
    // Sem questões para uma partida inteira ela nem começa: nenhuma figurinha é gasta.
    if (!PartidaPodeComecar()) {
        Close();
        return;
    }
    MostrarSomNasFiguras();
    if (SomLigado)
        TocarSomEmLaco(Som::Estadio2);
    else
        PararSom();
    lbJogador->SetCaption(QStringLiteral("Jogador: ") + NomeJogador);
    PosicionarJogador(imBolaPt1->x());
    // Uma figura que não abre não impede a partida: o erro aparece e o jogo segue sem ela.
    Guardar([this] { SortearFigurinha(true, Imagem, lbLegenda); });
    lbLegenda->CaberNaArea();
    partida_->SorteiaQuestao();
    partida_->MostraOpcoes();
    lbNumQuestao->setAccessibleName(QStringLiteral("Questão %1").arg(partida_->NumQuestao));
    FocarPrimeiraOpcao();
    AnunciarQuestao();
}

void TfJogo::FocarPrimeiraOpcao() {
    for (int k = 1; k <= 3; ++k)
        if (TextoOpcao(k)->isEnabled() && TextoOpcao(k)->isVisibleTo(this)) {
            TextoOpcao(k)->setFocus();
            return;
        }
    setFocus();
}

void TfJogo::Avisar(const QString& texto) { Anunciar(lbAviso, texto); }

void TfJogo::imSairClick() {
    TocarSom(Som::Apito);
    // A revelação para enquanto a caixa está aberta: uma partida que terminasse por trás dela
    // mostraria o placar com a pergunta ainda na tela.
    const bool revelando = tmBolas->Enabled();
    tmBolas->SetEnabled(false);
    if (!Confirmar(QStringLiteral("Deseja mesmo sair deste jogo?"))) {
        tmBolas->SetEnabled(revelando);
        return;
    }
    const int topo = y(), esquerda = x();
    int d = 1;
    const int dy = 3 + Random(5);
    const int dx = 6 + Random(9);
    TocarSom(Som::Saida);
    const int passos = height() / 4;
    // O caminho é contado aqui: onde a janela não se move, o passo esmaece (PassoDeSaida).
    QPoint p = pos();
    for (int i = 0; i < passos; ++i) {
        p += QPoint(dx * d, dy);
        PassoDeSaida(p, i, passos);
        if (p.x() >= esquerda + 50 || p.x() <= esquerda - 50) d = -d;
        Repintar();
        EsperarRepintando(20);
    }
    Close();
    move(x(), topo);
}

void TfJogo::imComSomClick() { TrocarSom(false, kAmbienteDaTroca); }
void TfJogo::imSemSomClick() { TrocarSom(true, kAmbienteDaTroca); }

// Fechar pelo gerenciador de janelas pergunta como a figura de sair, e obedece à resposta.
void TfJogo::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (EmModal() && !FimPedido()) Guardar([this] { imSairClick(); });
}

// Teclado: 1/2/3 ou A/B/C escolhem, Enter confirma, Backspace ou Esc desistem. Cada tecla
// passa pelas mesmas regras do clique: painel desabilitado ou figura escondida não respondem.
void TfJogo::keyPressEvent(QKeyEvent* e) {
    int k = 0;
    switch (e->key()) {
    case Qt::Key_1:
    case Qt::Key_A: k = 1; break;
    case Qt::Key_2:
    case Qt::Key_B: k = 2; break;
    case Qt::Key_3:
    case Qt::Key_C: k = 3; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (imSim->isVisibleTo(this)) Guardar([this] { imSimClick(); });
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        if (imNao->isVisibleTo(this)) Guardar([this] { imNaoClick(); });
        return;
    default: TForm::keyPressEvent(e); return;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        TForm::keyPressEvent(e);
        return;
    }
    if (Painel(k)->isEnabled() && Painel(k)->isVisibleTo(this)) Guardar([this, k] { lbOp1Click(k); });
}

void ZerarEstadoPartida() { FaseBandeira = ContaPiscadas = 0; }

// Zerada junto com todo o estado global (plataforma/zeragem.h).
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Jogo, "match/uJogo", &ZerarEstadoPartida);
}
