#include "match/uJogo.h"

#include "album/figurinhas.h"
#include "dialogs/fMsg.h"
#include "match/questoes.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/som.h"
#include "shell/estado.h"
#include "shell/uPrin.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

using namespace plataforma;

std::int32_t QuestaoAtual = 0;
std::int32_t PosCerta = 0;
std::int32_t OpcaoEscolhida = 0;
std::int32_t OpcaoEliminada = 0;
std::int32_t NumQuestao = 0;
std::int32_t QuestoesPorJogo = 0;
bool AjudaUsada = false;
bool FimDeJogo = false;
std::int32_t FaseBandeira = 0;
std::int32_t ContaPiscadas = 0;
std::int32_t BonusJulgado = 0;
std::vector<int> QuestoesDaPartida;

const QString kTextoNovaRodada =
    QStringLiteral("Você já jogou todas as perguntas do banco! Começa uma nova rodada: as "
                   "perguntas voltam a ser sorteadas desde o início.");

namespace {

const QColor kLima{0, 255, 0};
const QColor kMarinho{0, 0, 128};
const QColor kCeleste{166, 202, 240};
const QColor kCinza{128, 128, 128};

// Revelação: 25 tiques de 150 ms.
constexpr int kIntervaloRevelacao = 150;
constexpr int kTiquesRevelacao = 25;
// Esquerda da bola azul, a mais à esquerda das quatro da revelação, no painel da opção.
constexpr int kMarcadorMaisEsquerda = 352;
// Menor fonte a que um texto variável pode descer para caber: abaixo de 11 pixels já não se lê
// bem em tela nenhuma.
constexpr int kMenorFonte = 11;

const char* const kLetras[] = {"", "A", "B", "C"};

TImage* NovaFigura(QWidget* pai, int x, int y, int l, int a, const char* recurso) {
    auto* im = new TImage(pai);
    im->setGeometry(x, y, l, a);
    im->Stretch = true;
    if (recurso) im->CarregarRecurso(QString::fromLatin1(recurso));
    return im;
}

TLabel* NovoRotulo(QWidget* pai, const QRect& r, const QColor& cor, const QFont& fonte) {
    auto* lb = new TLabel(pai);
    lb->setGeometry(r);
    lb->Transparent = true;
    lb->CorFonte = cor;
    lb->setFont(fonte);
    return lb;
}

QColor CorFontePainel(const TPanel* p) { return p->palette().color(QPalette::WindowText); }

void DefinirCorFontePainel(TPanel* p, const QColor& c) {
    QPalette pal = p->palette();
    pal.setColor(QPalette::WindowText, c);
    p->setPalette(pal);
}

void Riscar(TLabel* lb, bool riscado) {
    QFont f = lb->font();
    f.setStrikeOut(riscado);
    lb->setFont(f);
}

void CorDoRotulo(TLabel* lb, const QColor& c) {
    lb->CorFonte = c;
    lb->update();
}

// Tamanho de fonte com que o rótulo foi projetado (já na escala da janela).
constexpr const char* kFonteCheia = "quiqueta_fonte_cheia";

void GuardarFonteCheia(TLabel* lb) { lb->setProperty(kFonteCheia, lb->font().pixelSize()); }

// As fontes livres que substituem as do projeto são mais largas: um texto longo diminui a
// fonte até caber no rótulo, em vez de sair cortado.
void CaberNoRotulo(TLabel* lb) {
    QFont f = lb->font();
    int px = lb->property(kFonteCheia).toInt();
    if (px <= 0) px = f.pixelSize();
    const int bandeiras = static_cast<int>(lb->Alignment) | (lb->WordWrap ? Qt::TextWordWrap : 0);
    for (; px > kMenorFonte; --px) {
        f.setPixelSize(px);
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, lb->width(), lb->height()),
                                                     bandeiras, lb->Caption());
        if (r.width() <= lb->width() && r.height() <= lb->height()) break;
    }
    f.setPixelSize(px);
    lb->setFont(f);
}

// Rótulo de tamanho automático numa linha: diminui a fonte até o texto caber na largura.
void CaberNaLargura(TLabel* lb, int largura) {
    QFont f = lb->font();
    int px = lb->property(kFonteCheia).toInt();
    if (px <= 0) px = f.pixelSize();
    for (; px > kMenorFonte; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(lb->Caption()) <= largura) break;
    }
    f.setPixelSize(px);
    lb->setFont(f);
    lb->AjustarAoTexto();
    // No piso e ainda largo: o rótulo para no limite e o texto termina em reticências.
    if (lb->width() > largura) lb->resize(largura, lb->height());
}

void HabilitarPaineis(bool sim) {
    for (int k = 1; k <= 3; ++k) fJogo->Painel(k)->setEnabled(sim);
}

// Descrição para o leitor de tela: em que estado está cada opção.
void DescreverOpcoes() {
    for (int k = 1; k <= 3; ++k) {
        QString estado;
        if (k == OpcaoEliminada) estado = QStringLiteral("eliminada");
        else if (fJogo->Painel(k)->BevelOuter == Chanfro::Alto) estado = QStringLiteral("escolhida");
        fJogo->Painel(k)->setAccessibleDescription(estado);
    }
}

void AparenciaNormal(TPanel* p) {
    p->BevelOuter = Chanfro::Baixo;
    p->BevelWidth = 1;
    p->Color = kLima;
    DefinirCorFontePainel(p, kMarinho);
}

void AparenciaEscolhida(TPanel* p) {
    p->BevelOuter = Chanfro::Alto;
    p->BevelWidth = 2;
    p->Color = kMarinho;
    DefinirCorFontePainel(p, cor::Branco);
}

} // namespace

// ---- janela

TfJogo::TfJogo() : TForm(QStringLiteral("fJogo")) {
    // O sistema de janelas acrescenta o nome do programa ("Partida — Quiqueta 2018").
    setWindowTitle(QStringLiteral("Partida"));
    setToolTipDuration(-1);
    setFocusPolicy(Qt::StrongFocus);

    Panel1 = new TPanel(this);
    Panel1->Align = Alinhamento::Cliente;
    Panel1->BevelInner = Chanfro::Baixo;
    Panel1->BevelWidth = 2;
    Panel1->BorderWidth = 2;
    Panel1->BordaSimples = true;
    Panel1->setGeometry(0, 0, 916, 652);

    Image1 = new TImage(Panel1);
    Image1->Align = Alinhamento::Cliente;
    Image1->Stretch = true;
    Image1->CarregarRecurso(QStringLiteral(":/arte/estadio.svg"));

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
            TImage* im = NovaFigura(p, esquerdaMarcador[f], 4, 73, 69, bolas[f]);
            im->hide();
            *marcadores[k][f] = im;
        }
    }

    auto novoBotao = [&](int x, const QString& texto) {
        auto* bb = new TBitBtn(Panel1);
        bb->setGeometry(x, 420, 237, 45);
        bb->setFont(Fonte(automatic, 23));
        bb->SetCaption(texto);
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

    imNao = NovaFigura(Panel1, 392, 476, 60, 113, ":/arte/desistir.svg");
    imNao->setToolTip(QStringLiteral("Clique aqui para ignorar a opção escolhida e escolher outra"));
    TornarBotao(imNao, QStringLiteral("Desistir da opção escolhida"));
    imNao->hide();
    imSim = NovaFigura(Panel1, 460, 476, 60, 113, ":/arte/confirmar.svg");
    imSim->setToolTip(QStringLiteral(
        "Clique aqui para confirmar a opção que você escolheu e conferir se está certa"));
    TornarBotao(imSim, QStringLiteral("Confirmar resposta"));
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
    Imagem = new TImage(Panel2);
    Imagem->Align = Alinhamento::Cliente;
    Imagem->Stretch = true;
    Imagem->setAccessibleName(QStringLiteral("Figurinha da partida"));

    Panel3 = new TPanel(Panel1);
    Panel3->setGeometry(528, 512, 365, 61);
    // Uma folga dentro da moldura: a legenda não encosta nas bordas do painel.
    lbLegenda = NovoRotulo(Panel3, {10, 4, 345, 53}, cor::TextoJanela, Fonte(automatic, 17, true));
    lbLegenda->Alignment = Qt::AlignCenter;
    lbLegenda->WordWrap = true;

    // O "sem som" fica atrás do "com som", no mesmo lugar.
    imSemSom = NovaFigura(Panel1, 16, 584, 45, 45, ":/arte/semsom.svg");
    imComSom = NovaFigura(Panel1, 16, 584, 45, 45, ":/arte/comsom.svg");
    for (TImage* im : {imSemSom, imComSom}) {
        im->Stretch = false;
        im->Proportional = im->Center = true;
    }
    RegistrarFigurasDeSom(imComSom, imSemSom);
    imComSom->OnClick = [this] { imComSomClick(); };
    imSemSom->OnClick = [this] { imSemSomClick(); };

    TImage** pro[] = {&imBolaPt1, &imBolaPt2, &imBolaPt3, &imBolaPt4, &imBolaPt5, &imBolaPt6};
    for (int i = 0; i < 6; ++i) {
        *pro[i] = NovaFigura(Panel1, 72 + 28 * i, 592, 26, 26, ":/arte/bola.svg");
        (*pro[i])->hide();
    }
    TImage** contra[] = {&imBolaPerd1, &imBolaPerd2, &imBolaPerd3, &imBolaPerd4,
                         &imBolaPerd5, &imBolaPerd6, &imBolaPerd7, &imBolaPerd8};
    for (int i = 0; i < 8; ++i) {
        *contra[i] = NovaFigura(Panel1, 808 - 28 * i, 592, 26, 26, ":/arte/bolasofrida.svg");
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

    imSair = NovaFigura(Panel1, 840, 588, 49, 49, ":/arte/fim.svg");
    imSair->setCursor(Qt::ForbiddenCursor);
    imSair->setToolTip(QStringLiteral("Fim de Jogo"));
    TornarBotao(imSair, QStringLiteral("Fim de Jogo"));
    imSair->setAccessibleDescription(QStringLiteral("Sair da partida"));
    imSair->OnClick = [this] { imSairClick(); };

    lbAviso = NovoRotulo(Panel1, {0, 0, 1, 1}, cor::Amarelo, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos da partida"));

    // As opções se escolhem pelas teclas (1, 2, 3 ou A, B, C); para o leitor de tela cada
    // texto de opção é um botão que a escolhe.
    for (int k = 1; k <= 3; ++k) {
        TornarBotao(TextoOpcao(k), QStringLiteral("Opção %1").arg(QLatin1String(kLetras[k])));
        TextoOpcao(k)->setFocusPolicy(Qt::NoFocus);
    }
    Image1->setAccessibleName(QStringLiteral("Estádio"));
    // Ordem de leitura: ajudas, desistir, confirmar, som, sair.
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

TImage* TfJogo::BolaPro(int i) const {
    TImage* const b[] = {imBolaPt1, imBolaPt2, imBolaPt3, imBolaPt4, imBolaPt5, imBolaPt6};
    return b[std::clamp(i, 1, 6) - 1];
}

TImage* TfJogo::BolaContra(int i) const {
    TImage* const b[] = {imBolaPerd1, imBolaPerd2, imBolaPerd3, imBolaPerd4,
                         imBolaPerd5, imBolaPerd6, imBolaPerd7, imBolaPerd8};
    return b[std::clamp(i, 1, 8) - 1];
}

void TfJogo::MostrarPergunta(const QString& texto) {
    lbPergunta->SetCaption(texto);
    CaberNoRotulo(lbPergunta);
    lbPergunta->setAccessibleName(QStringLiteral("Pergunta: ") + texto);
}

void TfJogo::MostrarOpcao(int k, const QString& texto) {
    TLabel* lb = TextoOpcao(k);
    lb->SetCaption(texto);
    CaberNoRotulo(lb);
    const QString nome = QStringLiteral("Opção %1: %2").arg(QLatin1String(kLetras[k]), texto);
    Painel(k)->setAccessibleName(nome);
    lb->setAccessibleName(nome);
    Letra(k)->setAccessibleName(nome);
}

void TfJogo::MostrarComplemento(const QString& texto) {
    dbtComplemento->SetCaption(texto);
    CaberNoRotulo(dbtComplemento);
    dbtComplemento->setAccessibleName(texto);
}

void TfJogo::PosicionarJogador(int x) {
    lbJogador->move(x, lbJogador->y());
    DefinirTextoJogador(lbJogador->Caption());
}

void TfJogo::DefinirTextoJogador(const QString& texto) {
    lbJogador->SetCaption(texto);
    // Até a última bolinha dos gols sofridos, com uma folga.
    const int limite = imBolaPerd8->x() - imBolaPt1->width() / 3;
    CaberNaLargura(lbJogador, std::max(1, limite - lbJogador->x()));
    lbJogador->setAccessibleName(texto);
}

void TfJogo::FormCreate() {
    AjustaForm(this);
    for (TLabel* lb : {lbPergunta, lbOp1, lbOp2, lbOp3, dbtComplemento, lbLegenda, lbJogador, lbBonus})
        GuardarFonteCheia(lb);
    QuestoesPorJogo = 4;
    FimDeJogo = false;
    NumQuestao = 1;
    OpcaoEscolhida = 0;
    OpcaoEliminada = 0;
    ContaPiscadas = 0;
    fPrin->GolsPro = 0;
    fPrin->GolsContra = 0;
    lbBonus->hide();
    BonusJulgado = 0;
    CarregaQuestoes();
}

void TfJogo::FormDestroy() { GravaQuestoes(); }

// A revelação não segue numa janela que já saiu da tela.
void TfJogo::FormClose() { tmBolas->SetEnabled(false); }

bool TfJogo::PartidaPodeComecar() {
    const int utilizaveis = QtdQuestoesUtilizaveis();
    const Abertura abertura = AberturaDaPartida(QtdQuestoes, utilizaveis, QtdQuestoesSorteaveis());
    // Com a rodada nova já aqui, as quatro questões vêm todas dela.
    if (abertura == Abertura::ComecaComRodadaNova) NovaRodada();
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
    QuestoesDaPartida.clear();
    // Sem questões para uma partida inteira ela nem começa: nenhuma figurinha é gasta.
    if (!PartidaPodeComecar()) {
        Close();
        return;
    }
    MostrarSomNasFiguras();
    if (SomLigado)
        TocarSomEmLaco(QStringLiteral("Estadio2.wav"));
    else
        PararSom();
    AjudaUsada = false;
    lbJogador->SetCaption(QStringLiteral("Jogador: ") + NomeJogador);
    PosicionarJogador(imBolaPt1->x());
    // Os sorteios processam mensagens: um clique nesse meio escolheria uma opção que ainda
    // não é a da primeira questão. Os painéis só atendem com ela na tela.
    HabilitarPaineis(false);
    // Uma figura que não abre não impede a partida: o erro aparece e o jogo segue sem ela.
    Guardar([this] { SortearFigurinha(true, Imagem, lbLegenda); });
    CaberNoRotulo(lbLegenda);
    SorteiaQuestao();
    PosCerta = MostraOpcoes();
    HabilitarPaineis(true);
    lbNumQuestao->setAccessibleName(QStringLiteral("Questão %1").arg(NumQuestao));
    setFocus();
    AnunciarQuestao();
}

void TfJogo::Avisar(const QString& texto) { Anunciar(lbAviso, texto); }

void TfJogo::AnunciarQuestao() {
    QString t = QStringLiteral("Questão %1. %2").arg(NumQuestao).arg(lbPergunta->Caption());
    for (int k = 1; k <= 3; ++k)
        t += QStringLiteral(" %1. %2").arg(QLatin1String(kLetras[k]), TextoOpcao(k)->Caption());
    Avisar(t);
}

void TfJogo::lbOp1Click(int tag) {
    if (tag < 1 || tag > 3) return;
    if (tag == OpcaoEliminada) {
        MostrarMensagem(QStringLiteral("Não escolha a opção que já foi eliminada"));
        return;
    }
    imSim->show();
    imNao->show();
    MarcaPainel(Painel(tag));
    OpcaoEscolhida = tag;
    HabilitarPaineis(false);
    // O Enter seguinte confirma: o foco vai para a confirmação (se estava nesta janela).
    if (isActiveWindow() || focusWidget()) imSim->setFocus();
    Avisar(QStringLiteral("Escolhida a opção %1: %2. Enter confirma, Esc desiste.")
               .arg(QLatin1String(kLetras[tag]), TextoOpcao(tag)->Caption()));
}

void TfJogo::imNaoClick() {
    // O foco não pode cair, com as figuras escondidas, num botão que o próximo Enter apertaria.
    if (focusWidget() == imNao || focusWidget() == imSim) setFocus();
    imNao->hide();
    imSim->hide();
    if (OpcaoEscolhida >= 1 && OpcaoEscolhida <= 3) MarcaPainel(Painel(OpcaoEscolhida));
    HabilitarPaineis(true);
    OpcaoEscolhida = 0;
}

void TfJogo::imSimClick() {
    if (focusWidget() == imNao || focusWidget() == imSim) setFocus();
    imSim->hide();
    imNao->hide();
    if (QuestaoAtual >= 1 && QuestaoAtual <= QtdQuestoes)
        MostrarComplemento(TabQuestoes[QuestaoAtual].Complemento.Texto());
    dbtComplemento->show();
    TfPrin* placar = fPrin;
    const bool certa = OpcaoEscolhida == PosCerta;
    {
        const int k = std::clamp(PosCerta, 1, 3);
        QString aviso = certa ? QStringLiteral("Certo! Gol!")
                              : QStringLiteral("Errado. A resposta certa é a %1: %2.")
                                    .arg(QLatin1String(kLetras[k]), TextoOpcao(k)->Caption());
        aviso += QLatin1Char(' ') + dbtComplemento->Caption();
        aviso += QStringLiteral(" Placar: %1 x %2.")
                     .arg(placar->GolsPro + (certa ? 1 : 0))
                     .arg(placar->GolsContra + (certa ? 0 : 1));
        Avisar(aviso);
    }
    if (certa) {
        if (SomLigado) TocarSom(QStringLiteral("acerto.wav"));
        ++placar->GolsPro;
        MostraGols(placar->GolsPro);
    } else {
        ++placar->GolsContra;
        if (SomLigado) {
            const int r = Random(10);
            if (r >= 1 && r <= 5) TocarSom(QStringLiteral("errada1.wav"));
            else if (r >= 6) TocarSom(QStringLiteral("errada2.wav"));
        }
        MostraGolsSofridos(placar->GolsContra);
    }
    LimpaOpcoes();
    if (NumQuestao == 4) {
        const BonusPartida julgado = JulgarBonus(placar->GolsPro, placar->GolsContra, AjudaUsada);
        BonusJulgado = julgado.Figurinhas();
        const Premio premio = PremioFinal(placar->GolsPro, placar->GolsContra, BonusJulgado);
        // Numa derrota as figurinhas ficam como estavam: o placar final é que as zera.
        if (premio.Resultado != ResultadoPartida::Derrota) FigurinhasGanhas = premio.Figurinhas;
        QString bonus;
        if (julgado.SemGolSofrido)
            bonus += QStringLiteral(
                " Você ganhou uma figurinha bônus por não ter tomado nenhum gol.");
        if (julgado.SemAjuda)
            bonus += QStringLiteral(" Você ganhou uma figurinha bônus por não ter usado ajuda.");
        lbBonus->SetCaption(bonus);
        CaberNoRotulo(lbBonus);
        lbBonus->setAccessibleName(bonus);
        lbBonus->show();
    }
    if (NumQuestao >= QuestoesPorJogo) FimDeJogo = true;
    Revelar();
    bbAuxilio->setEnabled(true);
}

void TfJogo::Revelar() {
    tmBolas->SetEnabled(true);
    for (int k = 1; k <= 3; ++k)
        if (k == PosCerta)
            Painel(k)->setAccessibleDescription(QStringLiteral("resposta certa"));
}

void TfJogo::tmBolasTimer() {
    const int k = std::clamp(PosCerta, 1, 3);
    if (FaseBandeira >= 1 && FaseBandeira <= 4)
        for (int f = 1; f <= 4; ++f) Marcador(k, f)->setVisible(f == FaseBandeira);
    FaseBandeira = FaseBandeira >= 4 ? 1 : FaseBandeira + 1;
    if (++ContaPiscadas >= kTiquesRevelacao) EncerrarRevelacao();
}

void TfJogo::EncerrarRevelacao() {
    ContaPiscadas = 0;
    for (int k = 1; k <= 3; ++k)
        for (int f = 1; f <= 4; ++f) Marcador(k, f)->hide();
    if (OpcaoEscolhida >= 1 && OpcaoEscolhida <= 3) MarcaPainel(Painel(OpcaoEscolhida));
    for (int k = 1; k <= 3; ++k) {
        DefinirCorFontePainel(Painel(k), kMarinho);
        QFont f = Painel(k)->font();
        f.setStrikeOut(false);
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        Painel(k)->setFont(f);
    }
    tmBolas->SetEnabled(false);
    dbtComplemento->hide();
    MostrarComplemento(QString());
    // Sem questão nova para sortear começa uma rodada nova; só um banco sem nenhuma questão
    // utilizável acabaria a partida aqui.
    const bool fim = FimDeJogo || !GarantirQuestao();
    if (!fim) {
        SorteiaQuestao();
        PosCerta = MostraOpcoes();
        OpcaoEscolhida = 0;
        ++NumQuestao;
        lbNumQuestao->SetCaption(QString::number(NumQuestao));
        lbNumQuestao->setAccessibleName(QStringLiteral("Questão %1").arg(NumQuestao));
        AnunciarQuestao();
    }
    // As opções só voltam a responder depois da questão nova no lugar: o sorteio trata as
    // mensagens pendentes, e um clique ali escolheria uma opção da questão anterior.
    HabilitarPaineis(true);
    DescreverOpcoes();
    if (fim) {
        FimDaPartida();
        Close();
        FimDeJogo = false;
        QuestoesPorJogo = 4;
        tmBolas->SetEnabled(false);
    }
}

void TfJogo::imSairClick() {
    TocarSom(QStringLiteral("apito.wav"));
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
    TocarSom(QStringLiteral("Saida.wav"));
    const int passos = height() / 4;
    for (int i = 0; i < passos; ++i) {
        move(x() + dx * d, y() + dy);
        if (x() >= esquerda + 50 || x() <= esquerda - 50) d = -d;
        Repintar();
        EsperarRepintando(20);
    }
    Close();
    move(x(), topo);
}

void TfJogo::imComSomClick() {
    DefinirSomLigado(false);
    PararSom();
}

void TfJogo::imSemSomClick() {
    DefinirSomLigado(true);
    TocarSomEmLaco(QStringLiteral("estadio2.wav"));
}

// Fechar pelo gerenciador de janelas pergunta como a figura de sair, e obedece à resposta.
void TfJogo::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (EmModal() && !FimPedido()) Guardar([this] { imSairClick(); });
}

// Auxílio Técnico: a cobrança de pênalti, com a partida escondida enquanto ela dura.
void TfJogo::bbAuxilioClick() {
    // Durante a revelação a questão já acabou: a ajuda não vale para ela, e a revelação, que
    // seguiria por trás da cobrança, poderia encerrar a partida com o pênalti na tela.
    if (tmBolas->Enabled()) return;
    if (!fAjudaGol) CriarForm(fAjudaGol);
    imNaoClick();
    Hide();
    {
        // A partida volta à tela mesmo se a cobrança parar num erro: escondida, ninguém a
        // fecharia.
        struct Reaparece {
            TfJogo* f;
            ~Reaparece() { f->Show(); }
        } reaparece{this};
        fAjudaGol->ShowModal();
    }
    // A cobrança calou o estádio: com o som ligado, ele volta.
    RetomarAmbiente(QStringLiteral("Estadio2.wav"));
    TfPrin* placar = fPrin;
    const DesfechoPenalti desfecho = DesfechoDoPenalti(fAjudaGol->QtdChutes, fAjudaGol->FezGol);
    if (desfecho.EliminaOpcao) {
        const int eliminada = SorteiaOpcaoErrada();
        EliminaOpcao(eliminada);
        Avisar(QStringLiteral("Gol de pênalti! A opção %1 foi eliminada.")
                   .arg(QLatin1String(kLetras[std::clamp(eliminada, 1, 3)])));
    } else if (desfecho.GolsSofridos > 0) {
        // A questão acaba como numa resposta confirmada.
        placar->GolsContra += desfecho.GolsSofridos;
        Avisar(QStringLiteral("O goleiro defendeu o pênalti. Placar: %1 x %2.")
                   .arg(placar->GolsPro)
                   .arg(placar->GolsContra));
        MostraGolsSofridos(placar->GolsContra);
        if (QuestaoAtual >= 1 && QuestaoAtual <= QtdQuestoes)
            MostrarComplemento(TabQuestoes[QuestaoAtual].Complemento.Texto());
        dbtComplemento->show();
        HabilitarPaineis(false);
        Revelar();
    }
    if (desfecho.GastaAjuda) {
        bbAuxilio->setEnabled(false);
        AjudaUsada = true;
    }
}

// Substituição: troca a questão na tela por outra, depois do "SIM" no diálogo.
void TfJogo::bbSubstClick() {
    if (tmBolas->Enabled()) return; // a questão já acabou: nada a trocar
    imNaoClick();
    if (!fMensagens) CriarForm(fMensagens);
    TfMensagens* dialogo = fMensagens;
    dialogo->bbCancelar->hide();
    try {
        dialogo->Image2->CarregarArquivo(
            CaminhoPrograma(QStringLiteral(".\\PastaImgHelp\\ImagemPgt1.jpg")));
    } catch (...) {
        // Sem a figura o diálogo não abre; o botão volta para os próximos que o usam.
        dialogo->bbCancelar->show();
        throw;
    }
    // A resposta guardada pode ser de uma exibição anterior (o diálogo fechado sem botão a
    // deixa como estava): só troca quem disse "SIM" agora.
    bool disseSim = false;
    const auto conexao = connect(dialogo->bbSim, &QPushButton::clicked, this,
                                 [&disseSim] { disseSim = true; });
    dialogo->ShowModal();
    disconnect(conexao);
    RetomarAmbiente(QStringLiteral("Estadio2.wav"));
    if (disseSim && dialogo->Resposta == QLatin1String("S")) {
        if (!GarantirQuestao()) {
            // Sem questão para pôr no lugar a troca não acontece e a ajuda não é gasta.
            MostrarMensagem(QStringLiteral(
                "Não há outra questão para a substituição. Responda a questão que está na "
                "tela."));
        } else {
            SorteiaQuestao();
            PosCerta = MostraOpcoes();
            AjudaUsada = true;
            LimpaOpcoes();
            bbAuxilio->setEnabled(true);
            AnunciarQuestao();
        }
    }
    dialogo->bbCancelar->show();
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

// ---- opções

bool SorteiaQuestao() {
    std::vector<int> candidatas;
    for (int i = 1; i <= QtdQuestoes; ++i) {
        ProcessarMensagens();
        if (QuestaoSorteavel(i)) candidatas.push_back(TabQuestoes[i].NumRegistro);
    }
    if (candidatas.empty()) return false;
    QuestaoAtual = candidatas[static_cast<std::size_t>(Random(static_cast<int>(candidatas.size())))];
    MarcaQuestaoFeita(QuestaoAtual);
    QuestoesDaPartida.push_back(QuestaoAtual);
    if (fJogo) fJogo->MostrarPergunta(TabQuestoes[QuestaoAtual].Pergunta.Texto());
    return true;
}

int MostraOpcoes() {
    const bool valida = QuestaoAtual >= 1 && QuestaoAtual <= QtdQuestoes;
    const TRegQuestao& q = TabQuestoes[valida ? QuestaoAtual : 0];
    bool livre[4] = {false, true, true, true};
    // A n-ésima posição livre (n a partir de 0).
    auto livreNumero = [&](int n) {
        for (int k = 1; k <= 3; ++k)
            if (livre[k] && n-- == 0) return k;
        return 0;
    };
    auto por = [&](int k, const QString& texto) {
        livre[k] = false;
        if (fJogo) fJogo->MostrarOpcao(k, texto);
    };
    const int certa = livreNumero(Random(3));
    por(certa, q.OpCerta.Texto());
    por(livreNumero(Random(2)), q.OpErrada1.Texto());
    por(livreNumero(0), q.OpErrada2.Texto());
    return certa;
}

void MarcaPainel(TPanel* painel) {
    if (!painel || !fJogo) return;
    if (painel->BevelOuter == Chanfro::Alto) AparenciaNormal(painel);
    else AparenciaEscolhida(painel);
    AplicarAlinhamento(painel); // a largura do chanfro mudou a área dos rótulos
    for (int k = 1; k <= 3; ++k) {
        if (k == OpcaoEliminada) continue;
        const QColor c = CorFontePainel(fJogo->Painel(k));
        CorDoRotulo(fJogo->Letra(k), c);
        CorDoRotulo(fJogo->TextoOpcao(k), c);
    }
    DescreverOpcoes();
    for (int k = 1; k <= 3; ++k) fJogo->Painel(k)->repaint();
}

int SorteiaOpcaoErrada() { return SortearOpcaoAEliminar(PosCerta); }

void LimpaOpcoes() {
    if (!fJogo) return;
    for (int k = 1; k <= 3; ++k) {
        for (TLabel* lb : {fJogo->TextoOpcao(k), fJogo->Letra(k)}) {
            CorDoRotulo(lb, kMarinho);
            Riscar(lb, false);
        }
        fJogo->Painel(k)->Color = kLima;
        fJogo->Painel(k)->update();
    }
    OpcaoEliminada = 0;
    DescreverOpcoes();
}

void EliminaOpcao(int k) {
    if (!fJogo || k < 1 || k > 3) return;
    LimpaOpcoes();
    for (TLabel* lb : {fJogo->TextoOpcao(k), fJogo->Letra(k)}) {
        CorDoRotulo(lb, kCinza);
        Riscar(lb, true);
    }
    fJogo->Painel(k)->Color = kCeleste;
    fJogo->Painel(k)->update();
    OpcaoEliminada = k;
    DescreverOpcoes();
}

// ---- placar em bolinhas

void CresceBola(TImage* imagem) {
    if (!imagem) return;
    ProcessarMensagens();
    const int largura = imagem->width(), altura = imagem->height();
    imagem->resize(5, 5);
    imagem->show();
    Esperar(100);
    for (int i = 1; i <= 5; ++i) {
        imagem->resize(imagem->width() + 3 * i, imagem->height() + 3 * i);
        Esperar(100);
        imagem->repaint();
    }
    imagem->resize(largura, altura);
    imagem->repaint();
    if (fJogo) fJogo->Repintar();
}

void MostraGols(int n) {
    if (!fJogo) return;
    for (int i = 1; i <= 6; ++i) fJogo->BolaPro(i)->hide();
    fJogo->lbJogador->hide();
    fJogo->Repintar();
    // Torcida de cada fila; cada uma termina com um espaço antes do nome.
    static const char* const torcida[] = {"",          "Muito bem ",       "Graaaaaande ",
                                          "Mais um gol ", "Gooooooolll, do ", "Goleada ",
                                          "Goooooolll "};
    if (n >= 1 && n <= 6) {
        for (int i = 1; i <= n; ++i) CresceBola(fJogo->BolaPro(i));
        TImage* ultima = fJogo->BolaPro(n);
        fJogo->PosicionarJogador(n < 6 ? fJogo->BolaPro(n + 1)->x()
                                       : ultima->x() + ultima->width() + 5);
        const int r = Random(3);
        if (r == 1)
            fJogo->DefinirTextoJogador(QStringLiteral("Parabéns ") + fJogo->NomeJogador);
        else if (r == 2)
            fJogo->DefinirTextoJogador(QString::fromUtf8(torcida[n]) + fJogo->NomeJogador);
    }
    fJogo->lbJogador->show();
}

void MostraGolsSofridos(int n) {
    if (!fJogo) return;
    for (int i = 1; i <= 8; ++i) fJogo->BolaContra(i)->hide();
    fJogo->Repintar();
    fJogo->imSair->repaint();
    if (n >= 1 && n <= 8)
        for (int i = 1; i <= n; ++i) CresceBola(fJogo->BolaContra(i));
}

void NovaRodada() {
    MostrarMensagem(kTextoNovaRodada);
    // As questões que esta partida já mostrou continuam feitas: não voltam na mesma partida.
    // Só num banco tão pequeno que a partida usou todas elas volta uma delas (nunca a que
    // está na tela).
    LimpaMarcasFeitas(QuestoesDaPartida);
    if (QtdQuestoesSorteaveis() == 0) {
        std::vector<int> naTela;
        if (QuestaoAtual >= 1) naTela.push_back(QuestaoAtual);
        LimpaMarcasFeitas(naTela);
    }
    // Uma regravação só, atômica: o arquivo passa a ter as marcas da rodada nova.
    GravaQuestoes();
}

bool GarantirQuestao() {
    switch (AntesDoSorteio(QtdQuestoesUtilizaveis(), QtdQuestoesSorteaveis())) {
    case ProximaQuestao::Pronta: return true;
    case ProximaQuestao::Nenhuma: return false;
    case ProximaQuestao::RodadaNova: break;
    }
    NovaRodada();
    return QtdQuestoesSorteaveis() > 0;
}

void ZerarEstadoPartida() {
    QuestoesDaPartida.clear();
    QuestaoAtual = PosCerta = OpcaoEscolhida = OpcaoEliminada = 0;
    NumQuestao = QuestoesPorJogo = 0;
    AjudaUsada = FimDeJogo = false;
    FaseBandeira = ContaPiscadas = 0;
    BonusJulgado = 0;
}
