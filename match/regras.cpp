// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/regras.h"

#include "plataforma/aleatorio.h"

BonusPartida JulgarBonus(int pro, int contra, bool ajudaUsada) {
    BonusPartida b;
    if (pro <= contra) return b;
    // Needs exactly four goals, so 5 to 0 leaves this flag false. A 4 to 0 win without help sets
    // both flags, and PremioFinal then pays 3 + 2 = 5.
    b.SemGolSofrido = pro == 4 && contra == 0;
    b.SemAjuda = !ajudaUsada;
    return b;
}

Premio PremioFinal(int pro, int contra, int figurinhasBonus) {
    if (pro > contra) return {ResultadoPartida::Vitoria, 3 + figurinhasBonus};
    if (pro == contra) return {ResultadoPartida::Empate, 1};
    return {ResultadoPartida::Derrota, 0};
}

DesfechoPenalti DesfechoDoPenalti(int qtdChutes, bool fezGol) {
    DesfechoPenalti d;
    // A goal from two kicks matches neither branch and returns the defaults: nothing eliminated,
    // conceded or spent.
    if (qtdChutes == 1 && fezGol) {
        d.EliminaOpcao = true;
        d.GastaAjuda = true;
    } else if ((qtdChutes == 1 || qtdChutes == 2) && !fezGol) {
        d.GolsSofridos = qtdChutes == 1 ? 2 : 1;
        d.GastaAjuda = qtdChutes == 1;
    }
    return d;
}

int SortearOpcaoAEliminar(int posCerta) {
    return SortearOpcaoAEliminar(posCerta, plataforma::GeradorDoPrograma());
}

int SortearOpcaoAEliminar(int posCerta, plataforma::Gerador& gerador) {
    gerador.Randomize();
    int k = 0;
    // With posCerta 2, draws of 0 and 2 are thrown away and 1 or 3 ends the loop.
    do k = gerador.Random(4);
    while (k < 1 || k > 3 || k == posCerta);
    return k;
}

Abertura AberturaDaPartida(int questoes, int utilizaveis, int sorteaveis) {
    if (utilizaveis >= kQuestoesPorPartida)
        return sorteaveis < kQuestoesPorPartida ? Abertura::ComecaComRodadaNova : Abertura::Comeca;
    // Uma rodada nova não conserta um banco vazio, pequeno ou com registros danificados.
    if (questoes == 0) return Abertura::BancoVazio;
    // Only reached with fewer than kQuestoesPorPartida usable questions: 3 usable of 3 means a
    // small bank, 3 of 10 means damaged records.
    if (utilizaveis == questoes) return Abertura::BancoPequeno;
    return Abertura::QuestoesDanificadas;
}

ProximaQuestao AntesDoSorteio(int utilizaveis, int sorteaveis) {
    if (sorteaveis > 0) return ProximaQuestao::Pronta;
    return utilizaveis == 0 ? ProximaQuestao::Nenhuma : ProximaQuestao::RodadaNova;
}

Escada NiveisDaQuestao(int numQuestao) {
    // Sem o degrau de reserva do meio, a 1ª questão iria de fácil direto a difícil.
    if (numQuestao <= 1) return {{kMascaraFacil, kMascaraMedio, kQualquerNivel}, 3};
    // The unlisted third step becomes 0, not kQualquerNivel, so Quantos must stay 2 to keep it out
    // of use.
    if (numQuestao == 2) return {{kMascaraFacil | kMascaraMedio, kQualquerNivel}, 2};
    if (numQuestao == 3) return {{kMascaraMedio, kQualquerNivel}, 2};
    return {{kMascaraMedio | kMascaraDificil, kQualquerNivel}, 2};
}

bool NivelServe(int nivel, unsigned mascara) {
    if (nivel < 1 || nivel > 3) return true; // sem nível: serve em qualquer degrau
    // The range check above keeps the shift between 1 and 3. Level 2 gives bit 4, which mask 12
    // (medium or hard) accepts and mask 2 (easy) refuses.
    return (mascara & (1u << nivel)) != 0;
}
