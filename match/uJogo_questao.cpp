// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A questão na tela e as suas opções: sorteio, escolha, confirmação e revelação da certa.
#include "match/uJogo.h"

#include "match/questoes.h"
#include "match/uJogo_partes.h"
#include "match/uPlacar.h"
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/kit.h"
#include "plataforma/som.h"
#include "shell/estado.h"
#include "shell/uPrin.h"

#include <algorithm>
#include <vector>

using namespace plataforma;
using namespace partida;

namespace {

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
    p->BevelOuter = Chanfro::Alto;
    p->BevelWidth = 2;
    p->Color = kMarinho;
    DefinirCorFontePainel(p, cor::Branco);
}

} // namespace

namespace partida {

void HabilitarPaineis(bool sim) {
    for (int k = 1; k <= 3; ++k) fJogo->Painel(k)->setEnabled(sim);
}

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
    // O foco não pode cair, com as figuras escondidas, num botão que o próximo Enter apertaria;
    // volta para as opções, que se escolhem de novo.
    const bool focoNaResposta = focusWidget() == imNao || focusWidget() == imSim;
    if (focoNaResposta) setFocus();
    imNao->hide();
    imSim->hide();
    if (OpcaoEscolhida >= 1 && OpcaoEscolhida <= 3) MarcaPainel(Painel(OpcaoEscolhida));
    HabilitarPaineis(true);
    OpcaoEscolhida = 0;
    if (focoNaResposta) FocarPrimeiraOpcao();
}

void TfJogo::imSimClick() {
    // Durante a revelação o foco fica na explicação (o leitor de tela a lê); as opções, que
    // voltam no fim dela, o recebem de novo.
    const bool focoNaResposta = focusWidget() == imNao || focusWidget() == imSim;
    if (focoNaResposta) setFocus(); // antes de esconder as figuras: o foco não cai num botão
    imSim->hide();
    imNao->hide();
    if (QuestaoAtual >= 1 && QuestaoAtual <= QtdQuestoes)
        MostrarComplemento(TabQuestoes[QuestaoAtual].Complemento.Texto());
    dbtComplemento->show();
    if (focoNaResposta) dbtComplemento->setFocus();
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
        if (ExplicacaoAteContinuar()) aviso += QLatin1Char(' ') + kTextoContinuar;
        Avisar(aviso);
    }
    if (certa) {
        if (SomLigado) TocarSom(Som::Acerto);
        ++placar->GolsPro;
        MostraGols(placar->GolsPro);
    } else {
        ++placar->GolsContra;
        if (SomLigado) {
            const int r = Random(10);
            if (r >= 1 && r <= 5) TocarSom(Som::Errada1);
            else if (r >= 6) TocarSom(Som::Errada2);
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
        lbBonus->CaberNaArea();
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
    if (++ContaPiscadas < kTiquesRevelacao) return;
    if (!ExplicacaoAteContinuar()) {
        EncerrarRevelacao();
        return;
    }
    // A explicação fica na tela, com a bola acesa na certa, até a tecla ou o clique.
    tmBolas->SetEnabled(false);
    esperandoContinuar_ = true;
    MostrarComplemento(dbtComplemento->Caption() + QLatin1Char(' ') + kTextoContinuar);
}

bool TfJogo::Revelando() const { return tmBolas->Enabled() || esperandoContinuar_; }

void TfJogo::Continuar() {
    if (!esperandoContinuar_) return;
    esperandoContinuar_ = false;
    EncerrarRevelacao();
}

void TfJogo::EncerrarRevelacao() {
    esperandoContinuar_ = false;
    const QWidget* focoAntes = focusWidget();
    const bool focoSemLugar = !focoAntes || focoAntes == this || focoAntes == dbtComplemento;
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
    HabilitarPaineis(true);
    DescreverOpcoes();
    // O foco que estava na explicação (ou em nada à vista) vai para a primeira opção.
    if (!fim && focoSemLugar) FocarPrimeiraOpcao();
    if (fim) {
        FimDaPartida();
        Close();
        FimDeJogo = false;
        QuestoesPorJogo = 4;
        tmBolas->SetEnabled(false);
    }
}

bool SorteiaQuestao() {
    std::vector<int> candidatas;
    for (int i = 1; i <= QtdQuestoes; ++i)
        if (QuestaoSorteavel(i)) candidatas.push_back(TabQuestoes[i].NumRegistro);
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
