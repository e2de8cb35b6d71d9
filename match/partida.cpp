// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/partida.h"

#include "match/questoes.h"
#include "plataforma/aleatorio.h"

namespace {

class BancoDasTabelas : public BancoDaPartida {
public:
    int Quantas() const override { return QtdQuestoes; }
    int Utilizaveis() const override { return QtdQuestoesUtilizaveis(); }
    int Sorteaveis() const override { return QtdQuestoesSorteaveis(); }
    bool Sorteavel(int i) const override { return QuestaoSorteavel(i); }
    int NumRegistro(int i) const override { return TabQuestoes[i].NumRegistro; }
    int Nivel(int i) const override { return NivelDaQuestao(i); }
    void MarcarFeita(int questao) override { MarcaQuestaoFeita(questao); }
    void LimparMarcas(const std::vector<int>& manter) override { LimpaMarcasFeitas(manter); }
    void Gravar() override { GravaQuestoes(); }
};

} // namespace

BancoDaPartida& BancoDoJogo() {
    static BancoDasTabelas banco;
    return banco;
}

Partida::Partida(BancoDaPartida& banco, plataforma::Gerador& gerador, QObject* pai)
    : QObject(pai), banco_(banco), gerador_(gerador) {}

Abertura Partida::Abrir() {
    QuestoesDaPartida.clear();
    AjudaUsada = false;
    const Abertura a = AberturaDaPartida(banco_.Quantas(), banco_.Utilizaveis(), banco_.Sorteaveis());
    // Com a rodada nova já aqui, as quatro questões vêm todas dela.
    if (a == Abertura::ComecaComRodadaNova) NovaRodada();
    return a;
}

bool Partida::Sortear(int numQuestao) {
    // Degrau a degrau: o primeiro com alguma questão sorteável dá as candidatas. Num banco sem
    // níveis todas servem já no primeiro, e o sorteio é o de sempre.
    const Escada escada = NiveisDaQuestao(numQuestao);
    std::vector<int> candidatas;
    for (int d = 0; d < escada.Quantos && candidatas.empty(); ++d)
        for (int i = 1; i <= banco_.Quantas(); ++i)
            if (banco_.Sorteavel(i) && NivelServe(banco_.Nivel(i), escada.Degraus[d]))
                candidatas.push_back(banco_.NumRegistro(i));
    if (candidatas.empty()) return false;
    QuestaoAtual = candidatas[static_cast<std::size_t>(gerador_.Random(static_cast<int>(candidatas.size())))];
    banco_.MarcarFeita(QuestaoAtual);
    QuestoesDaPartida.push_back(QuestaoAtual);
    emit questaoSorteada(QuestaoAtual);
    return true;
}

int Partida::MostraOpcoes() {
    bool livre[4] = {false, true, true, true};
    // A n-ésima posição livre (n a partir de 0).
    auto tomar = [&](int n) {
        for (int k = 1; k <= 3; ++k)
            if (livre[k] && n-- == 0) {
                livre[k] = false;
                return k;
            }
        return 0;
    };
    const int certa = tomar(gerador_.Random(3));
    const int errada1 = tomar(gerador_.Random(2));
    const int errada2 = tomar(0);
    PosCerta = certa;
    emit opcoesPostas(certa, errada1, errada2);
    return certa;
}

void Partida::NovaRodada() {
    emit rodadaNova();
    // As questões que esta partida já mostrou continuam feitas: não voltam na mesma partida.
    // Só num banco tão pequeno que a partida usou todas elas volta uma delas (nunca a que
    // está na tela).
    banco_.LimparMarcas(QuestoesDaPartida);
    if (banco_.Sorteaveis() == 0) {
        std::vector<int> naTela;
        if (QuestaoAtual >= 1) naTela.push_back(QuestaoAtual);
        banco_.LimparMarcas(naTela);
    }
    // Uma regravação só: o arquivo passa a ter as marcas da rodada nova.
    banco_.Gravar();
}

bool Partida::GarantirQuestao() {
    switch (AntesDoSorteio(banco_.Utilizaveis(), banco_.Sorteaveis())) {
    case ProximaQuestao::Pronta: return true;
    case ProximaQuestao::Nenhuma: return false;
    case ProximaQuestao::RodadaNova: break;
    }
    NovaRodada();
    return banco_.Sorteaveis() > 0;
}

Partida::Escolha Partida::Escolher(int k) {
    if (k < 1 || k > 3) return Escolha::Recusada;
    if (k == OpcaoEliminada) return Escolha::Eliminada;
    OpcaoEscolhida = k;
    return Escolha::Feita;
}

Partida::Confirmacao Partida::Confirmar() {
    Confirmacao c;
    c.Certa = OpcaoEscolhida == PosCerta;
    if (c.Certa) ++GolsPro;
    else ++GolsContra;
    OpcaoEliminada = 0;
    // O bônus é só da quarta questão; uma quinta (depois de um pênalti perdido) não o julga.
    if (NumQuestao == kQuestoesPorPartida) {
        c.JulgouBonus = true;
        c.Bonus = JulgarBonus(GolsPro, GolsContra, AjudaUsada);
        BonusJulgado = c.Bonus.Figurinhas();
    }
    if (NumQuestao >= QuestoesPorJogo) FimDeJogo = true;
    emit placarMudou(GolsPro, GolsContra);
    return c;
}

void Partida::Eliminar(int k) {
    if (k >= 1 && k <= 3) OpcaoEliminada = k;
}

Partida::Penalti Partida::AplicarPenalti(int qtdChutes, bool fezGol) {
    Penalti p;
    p.Desfecho = DesfechoDoPenalti(qtdChutes, fezGol);
    if (p.Desfecho.EliminaOpcao) {
        p.Eliminada = SortearOpcaoAEliminar(PosCerta, gerador_);
        OpcaoEliminada = p.Eliminada;
    } else if (p.Desfecho.GolsSofridos > 0) {
        GolsContra += p.Desfecho.GolsSofridos;
        emit placarMudou(GolsPro, GolsContra);
    }
    if (p.Desfecho.GastaAjuda) AjudaUsada = true;
    return p;
}

bool Partida::Substituir() {
    if (!GarantirQuestao()) return false;
    SorteiaQuestao();
    MostraOpcoes();
    AjudaUsada = true;
    OpcaoEliminada = 0;
    return true;
}

bool Partida::Seguir() {
    // Sem questão nova para sortear começa uma rodada nova; só um banco sem nenhuma questão
    // utilizável acabaria a partida aqui.
    if (FimDeJogo || !GarantirQuestao()) {
        emit partidaAcabou();
        return false;
    }
    Sortear(NumQuestao + 1); // o nível é o da questão que vem
    MostraOpcoes();
    OpcaoEscolhida = 0;
    ++NumQuestao;
    return true;
}

Premio Partida::PremioDaPartida() const { return PremioFinal(GolsPro, GolsContra, BonusJulgado); }

void Partida::Encerrar() {
    QuestoesPorJogo = kQuestoesPorPartida;
    NumQuestao = 1;
    AjudaUsada = false;
    OpcaoEliminada = 0;
    BonusJulgado = 0;
    FimDeJogo = false;
}

void Partida::ZerarPlacar() {
    GolsPro = GolsContra = 0;
    emit placarMudou(GolsPro, GolsContra);
}
