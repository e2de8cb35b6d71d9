// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A questão na tela e as suas opções: sorteio, escolha, confirmação e revelação da certa.
#include "match/uJogo.h"

#include "match/questoes.h"
#include "match/uJogo_partes.h"
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/kit.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "comum/pedidos.h"

#include <algorithm>
#include <vector>

using namespace plataforma;
using namespace partida;

namespace {

// Puts the question and its three options on screen and carries a turn from choice to reveal.
// lbOp1Click marks a panel and waits for imSimClick or imNaoClick; a confirmed answer is judged by
// the Partida, shown in the score and handed to Revelar, whose timer ticks until EncerrarRevelacao
// brings the next question or closes the window. A panel's outer bevel doubles as its chosen mark:
// MarcaPainel flips it and DescreverOpcoes reads it. The rules stay in Modelo(), and the free
// functions work on the window in fJogo.
QColor CorFontePainel(const TPanel* p) { return p->palette().color(QPalette::WindowText); }

void DefinirCorFontePainel(TPanel* p, const QColor& c) { DefinirCor(p, QPalette::WindowText, c); }

void Riscar(TLabel* lb, bool riscado) {
    QFont f = lb->font();
    f.setStrikeOut(riscado);
    lb->setFont(f);
}

void CorDoRotulo(TLabel* lb, const QColor& c) {
    lb->CorFonte = c;
    lb->update();
}

void AparenciaEscolhida(TPanel* p) {
    // This bevel is what MarcaPainel and DescreverOpcoes test to know that the option is chosen,
    // so it is state as well as looks.
    p->BevelOuter = Chanfro::Alto;
    p->BevelWidth = 2;
    p->Color = kMarinho;
    DefinirCorFontePainel(p, cor::Branco);
}

} // namespace

namespace partida {

// Called with the game window already in fJogo; there is no null test here, nor in
// DescreverOpcoes.
void HabilitarPaineis(bool sim) {
    for (int k = 1; k <= 3; ++k) fJogo->Painel(k)->setEnabled(sim);
}

// Elimination wins over choice. An option in neither state gets an empty description, which also
// wipes the "resposta certa" that Revelar wrote.
void DescreverOpcoes() {
    for (int k = 1; k <= 3; ++k) {
        QString estado;
        if (k == fJogo->Modelo().OpcaoEliminada) estado = QStringLiteral("eliminada");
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

} // namespace partida

void TfJogo::MostrarPergunta(const QString& texto) {
    lbPergunta->SetCaption(texto);
    lbPergunta->CaberNaArea();
    lbPergunta->setAccessibleName(QStringLiteral("Pergunta: ") + texto);
}

void TfJogo::MostrarOpcao(int k, const QString& texto) {
    TLabel* lb = TextoOpcao(k);
    lb->SetCaption(texto);
    lb->CaberNaArea();
    // k must be 1 to 3, as it indexes kLetras. Panel, text and letter share one name, so the
    // screen reader says the whole option on whichever it lands: k = 2 gives "Opção B: " and the
    // text.
    const QString nome = QStringLiteral("Opção %1: %2").arg(QLatin1String(kLetras[k]), texto);
    Painel(k)->setAccessibleName(nome);
    lb->setAccessibleName(nome);
    Letra(k)->setAccessibleName(nome);
}

void TfJogo::MostrarComplemento(const QString& texto) {
    dbtComplemento->SetCaption(texto);
    dbtComplemento->CaberNaArea();
    dbtComplemento->setAccessibleName(texto);
}

// Reads the captions back from the labels, so the new question must already be on them.
void TfJogo::AnunciarQuestao() {
    QString t = QStringLiteral("Questão %1. %2").arg(Modelo().NumQuestao).arg(lbPergunta->Caption());
    for (int k = 1; k <= 3; ++k)
        t += QStringLiteral(" %1. %2").arg(QLatin1String(kLetras[k]), TextoOpcao(k)->Caption());
    Avisar(t);
}

void TfJogo::lbOp1Click(int tag) {
    // The model decides whether the choice stands; only Feita goes on to change the screen.
    switch (Modelo().Escolher(tag)) {
    case Partida::Escolha::Recusada: return;
    case Partida::Escolha::Eliminada:
        MostrarMensagem(QStringLiteral("Não escolha a opção que já foi eliminada"));
        return;
    case Partida::Escolha::Feita: break;
    }
    imSim->show();
    imNao->show();
    // This is a toggle: the same call in imNaoClick or EncerrarRevelacao puts the panel back to
    // normal.
    MarcaPainel(Painel(tag));
    HabilitarPaineis(false);
    // O Enter seguinte confirma: o foco vai para a confirmação (se estava nesta janela).
    if (isActiveWindow() || focusWidget()) imSim->setFocus();
    Avisar(QStringLiteral("Escolhida a opção %1: %2. Enter confirma, Esc desiste.")
               .arg(QLatin1String(kLetras[tag]), TextoOpcao(tag)->Caption()));
}

void TfJogo::imNaoClick() {
    // O foco não pode cair, com as figuras escondidas, num botão que o próximo Enter apertaria;
    // volta para as opções, que se escolhem de novo.
    const bool focoNaResposta = focusWidget() == imNao || focusWidget() == imSim;
    if (focoNaResposta) setFocus();
    imNao->hide();
    imSim->hide();
    const int escolhida = Modelo().OpcaoEscolhida;
    // The two help buttons also come through here, with or without a choice made. Toggling a panel
    // that was not chosen would mark it, hence the range test.
    if (escolhida >= 1 && escolhida <= 3) MarcaPainel(Painel(escolhida));
    HabilitarPaineis(true);
    Modelo().Desistir();
    // Only after the panels are enabled again, because a disabled widget does not take the focus.
    if (focoNaResposta) FocarPrimeiraOpcao();
}

void TfJogo::imSimClick() {
    // Durante a revelação o foco fica na explicação (o leitor de tela a lê); as opções, que
    // voltam no fim dela, o recebem de novo.
    const bool focoNaResposta = focusWidget() == imNao || focusWidget() == imSim;
    if (focoNaResposta) setFocus(); // antes de esconder as figuras: o foco não cai num botão
    imSim->hide();
    imNao->hide();
    Partida& partida = Modelo();
    if (partida.QuestaoAtual >= 1 && partida.QuestaoAtual <= QtdQuestoes)
        MostrarComplemento(TabQuestoes[partida.QuestaoAtual].Complemento.Texto());
    dbtComplemento->show();
    if (focoNaResposta) dbtComplemento->setFocus();
    // Judged before the notice and the balls, since both read the score from the model.
    const Partida::Confirmacao confirmada = partida.Confirmar();
    const bool certa = confirmada.Certa;
    {
        const int k = std::clamp(partida.PosCerta, 1, 3);
        QString aviso = certa ? QStringLiteral("Certo! Gol!")
                              : QStringLiteral("Errado. A resposta certa é a %1: %2.")
                                    .arg(QLatin1String(kLetras[k]), TextoOpcao(k)->Caption());
        aviso += QLatin1Char(' ') + dbtComplemento->Caption();
        aviso += QStringLiteral(" Placar: %1 x %2.").arg(partida.GolsPro).arg(partida.GolsContra);
        if (ExplicacaoAteContinuar()) aviso += QLatin1Char(' ') + kTextoContinuar;
        // Spoken before the balls grow: with 4 goals MostraGols holds this method for about 2.4
        // seconds.
        Avisar(aviso);
    }
    if (certa) {
        if (SomLigado) TocarSom(Som::Acerto);
        MostraGols(partida.GolsPro);
    } else {
        if (SomLigado) {
            // 1 to 5 plays one sound, 6 and up the other, and a 0 stays silent.
            const int r = Random(10);
            if (r >= 1 && r <= 5) TocarSom(Som::Errada1);
            else if (r >= 6) TocarSom(Som::Errada2);
        }
        MostraGolsSofridos(partida.GolsContra);
    }
    // Resets colours, strike-outs and the elimination but not the bevel: the chosen panel stays
    // raised until EncerrarRevelacao toggles it.
    LimpaOpcoes();
    if (confirmada.JulgouBonus) {
        const BonusPartida& julgado = confirmada.Bonus;
        const Premio premio = partida.PremioDaPartida();
        // Numa derrota as figurinhas ficam como estavam: o placar final é que as zera.
        if (premio.Resultado != ResultadoPartida::Derrota) FigurinhasGanhas = premio.Figurinhas;
        QString bonus;
        if (julgado.SemGolSofrido)
            bonus += QStringLiteral(
                " Você ganhou uma figurinha bônus por não ter tomado nenhum gol.");
        if (julgado.SemAjuda)
            bonus += QStringLiteral(" Você ganhou uma figurinha bônus por não ter usado ajuda.");
        lbBonus->SetCaption(bonus);
        lbBonus->CaberNaArea();
        lbBonus->setAccessibleName(bonus);
        lbBonus->show();
    }
    // Must follow LimpaOpcoes, whose DescreverOpcoes would erase the "resposta certa" description
    // set here.
    Revelar();
    bbAuxilio->setEnabled(true);
}

// From here until EncerrarRevelacao, Revelando() is true and both help buttons return at once. A
// confirmed answer and a defended penalty both enter the reveal this way.
void TfJogo::Revelar() {
    tmBolas->SetEnabled(true);
    for (int k = 1; k <= 3; ++k)
        if (k == Modelo().PosCerta)
            Painel(k)->setAccessibleDescription(QStringLiteral("resposta certa"));
}

void TfJogo::tmBolasTimer() {
    const int k = std::clamp(Modelo().PosCerta, 1, 3);
    // Phase 0 exists only before the first reveal, so its first tick lights nothing. Ticks 2 to 25
    // then run six times through the four colours and end on 4, green. The next reveal starts at 1
    // and, after 25 ticks, ends on 1, white.
    if (FaseBandeira >= 1 && FaseBandeira <= 4)
        for (int f = 1; f <= 4; ++f) Marcador(k, f)->setVisible(f == FaseBandeira);
    FaseBandeira = FaseBandeira >= 4 ? 1 : FaseBandeira + 1;
    if (++ContaPiscadas < kTiquesRevelacao) return;
    if (!ExplicacaoAteContinuar()) {
        EncerrarRevelacao();
        return;
    }
    // A explicação fica na tela, com a bola acesa na certa, até a tecla ou o clique.
    tmBolas->SetEnabled(false);
    // With the timer stopped, this flag alone keeps Revelando() true, so the helps stay refused
    // while the explanation waits.
    esperandoContinuar_ = true;
    MostrarComplemento(dbtComplemento->Caption() + QLatin1Char(' ') + kTextoContinuar);
}

bool TfJogo::Revelando() const { return tmBolas->Enabled() || esperandoContinuar_; }

void TfJogo::Continuar() {
    // Outside the wait a call does nothing, so a stray key or click cannot skip a question.
    if (!esperandoContinuar_) return;
    esperandoContinuar_ = false;
    EncerrarRevelacao();
}

void TfJogo::EncerrarRevelacao() {
    esperandoContinuar_ = false;
    // Read before anything is hidden, because hiding the explanation would take the focus away
    // from it.
    const QWidget* focoAntes = focusWidget();
    const bool focoSemLugar = !focoAntes || focoAntes == this || focoAntes == dbtComplemento;
    // Only the tick count restarts; FaseBandeira carries on into the next reveal.
    ContaPiscadas = 0;
    for (int k = 1; k <= 3; ++k)
        for (int f = 1; f <= 4; ++f) Marcador(k, f)->hide();
    Partida& partida = Modelo();
    // Done before Seguir, while OpcaoEscolhida still belongs to the finished question. After a
    // defended penalty imNaoClick has already dropped the choice, and the range test avoids
    // marking a panel by mistake.
    if (partida.OpcaoEscolhida >= 1 && partida.OpcaoEscolhida <= 3)
        MarcaPainel(Painel(partida.OpcaoEscolhida));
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
    // A próxima questão, ou o fim (a última questão, ou um banco sem nenhuma utilizável).
    const bool fim = !partida.Seguir();
    if (!fim) {
        lbNumQuestao->SetCaption(QString::number(partida.NumQuestao));
        lbNumQuestao->setAccessibleName(QStringLiteral("Questão %1").arg(partida.NumQuestao));
        AnunciarQuestao();
    }
    HabilitarPaineis(true);
    // Replaces the "resposta certa" left by Revelar.
    DescreverOpcoes();
    // O foco que estava na explicação (ou em nada à vista) vai para a primeira opção.
    if (!fim && focoSemLugar) FocarPrimeiraOpcao();
    if (fim) {
        PedidosDoPrograma().FimDaPartida();
        Close();
        tmBolas->SetEnabled(false);
    }
}

bool SorteiaQuestao() { return fJogo && fJogo->Modelo().SorteiaQuestao(); }

// Without a window it returns 0, which is no valid position.
int MostraOpcoes() { return fJogo ? fJogo->Modelo().MostraOpcoes() : 0; }

void MarcaPainel(TPanel* painel) {
    if (!painel || !fJogo) return;
    if (painel->BevelOuter == Chanfro::Alto) AparenciaNormal(painel);
    else AparenciaEscolhida(painel);
    AplicarAlinhamento(painel); // a largura do chanfro mudou a área dos rótulos
    for (int k = 1; k <= 3; ++k) {
        // The eliminated option keeps its grey; the others take the font colour of their own
        // panel, white on the chosen one and navy on a normal one.
        if (k == fJogo->Modelo().OpcaoEliminada) continue;
        const QColor c = CorFontePainel(fJogo->Painel(k));
        CorDoRotulo(fJogo->Letra(k), c);
        CorDoRotulo(fJogo->TextoOpcao(k), c);
    }
    DescreverOpcoes();
    for (int k = 1; k <= 3; ++k) fJogo->Painel(k)->repaint();
}

int SorteiaOpcaoErrada() {
    return fJogo ? SortearOpcaoAEliminar(fJogo->Modelo().PosCerta) : SortearOpcaoAEliminar(0);
}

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
    // Before DescreverOpcoes, which would otherwise still call the option "eliminada".
    fJogo->Modelo().LimparEliminada();
    DescreverOpcoes();
}

void EliminaOpcao(int k) {
    if (!fJogo || k < 1 || k > 3) return;
    // Clears any earlier elimination, so one option at most looks eliminated. It also clears the
    // model's record, which is why Eliminar comes after it.
    LimpaOpcoes();
    for (TLabel* lb : {fJogo->TextoOpcao(k), fJogo->Letra(k)}) {
        CorDoRotulo(lb, kCinza);
        Riscar(lb, true);
    }
    fJogo->Painel(k)->Color = kCeleste;
    fJogo->Painel(k)->update();
    fJogo->Modelo().Eliminar(k);
    DescreverOpcoes();
}
