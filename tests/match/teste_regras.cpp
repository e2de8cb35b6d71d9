// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Regras da partida em tabelas: sem janela, sem laço de eventos, sem relógio.
#include "match/regras.h"
#include "plataforma/aleatorio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both flags hold only in rows where the match is won, so 2 x 2 and 0 x 0 without help give
// nothing. They are judged apart and Figurinhas() adds them up: 4 x 0 without help gives 2, the
// same score with help gives 1.
TEST(RegrasPartida, BonusDaQuartaQuestao) {
    struct Caso {
        int pro, contra;
        bool ajudaUsada;
        bool semGol, semAjuda;
        int figurinhas;
    };
    const Caso casos[] = {
        {4, 0, false, true, true, 2},
        {4, 0, true, true, false, 1},
        {3, 0, false, false, true, 1}, // sem gol sofrido, mas só 4 x 0 vale o bônus
        {3, 1, false, false, true, 1},
        {3, 1, true, false, false, 0},
        {1, 0, false, false, true, 1},
        {2, 2, false, false, false, 0}, // empate não tem bônus
        {0, 0, false, false, false, 0},
        {0, 4, false, false, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pro) + " x " + std::to_string(c.contra) +
                     (c.ajudaUsada ? " com ajuda" : " sem ajuda"));
        const BonusPartida b = JulgarBonus(c.pro, c.contra, c.ajudaUsada);
        EXPECT_EQ(b.SemGolSofrido, c.semGol);
        EXPECT_EQ(b.SemAjuda, c.semAjuda);
        EXPECT_EQ(b.Figurinhas(), c.figurinhas);
    }
}

// A win is worth 3 plus the bonus passed in, so 3 x 1 with 1 gives 4. A draw stays at 1 and a loss
// at 0 even when the row passes a bonus.
TEST(RegrasPartida, PremioFinal) {
    using R = ResultadoPartida;
    struct Caso {
        int pro, contra, bonus;
        R resultado;
        int figurinhas;
    };
    const Caso casos[] = {
        {3, 1, 1, R::Vitoria, 4}, {4, 0, 2, R::Vitoria, 5},
        {4, 2, 0, R::Vitoria, 3}, // decidida sem bônus julgado
        {2, 2, 2, R::Empate, 1},  // o bônus só conta na vitória
        {0, 0, 0, R::Empate, 1},  {1, 3, 1, R::Derrota, 0},
        {0, 6, 0, R::Derrota, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pro) + " x " + std::to_string(c.contra));
        const Premio p = PremioFinal(c.pro, c.contra, c.bonus);
        EXPECT_EQ(p.Resultado, c.resultado);
        EXPECT_EQ(p.Figurinhas, c.figurinhas);
    }
}

// Only a single kick spends the help: a goal eliminates an option, a miss costs 2 goals. With 0, 3
// or 7 kicks nothing changes, whatever the goal flag says.
TEST(RegrasPartida, DesfechoDoPenalti) {
    struct Caso {
        int chutes;
        bool gol;
        bool elimina;
        int golsSofridos;
        bool gasta;
    };
    const Caso casos[] = {
        {1, true, true, 0, true},   {1, false, false, 2, true},
        {2, false, false, 1, false}, // dois chutes: castigo menor, a ajuda continua
        {2, true, false, 0, false},  {0, false, false, 0, false}, // saiu sem chutar
        {0, true, false, 0, false},  {3, false, false, 0, false},
        {3, true, false, 0, false},  {7, false, false, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.chutes) + (c.gol ? " chute(s), gol" : " chute(s), defesa"));
        const DesfechoPenalti d = DesfechoDoPenalti(c.chutes, c.gol);
        EXPECT_EQ(d.EliminaOpcao, c.elimina);
        EXPECT_EQ(d.GolsSofridos, c.golsSofridos);
        EXPECT_EQ(d.GastaAjuda, c.gasta);
    }
}

// Sorteios roteirizados, com o registro de cada chamada na ordem.
class GeradorRoteiro : public plataforma::Gerador {
public:
    explicit GeradorRoteiro(std::vector<int> sorteios) : sorteios_(std::move(sorteios)) {}
    // Only logs the call; the scripted values stay as they are.
    void Randomize() override { Chamadas += "S"; }
    // The value is returned as scripted, not reduced by n, so each script must keep to 0..n-1
    // itself. Once the script runs out every draw is 0, which the rows below show being drawn
    // again, so a script has to end on a value that is accepted.
    int Random(int n) override {
        Chamadas += "R" + std::to_string(n);
        return proximo_ < sorteios_.size() ? sorteios_[proximo_++] : 0;
    }
    // One string for both methods, so the test checks the order of the calls as well as their
    // number.
    std::string Chamadas;

private:
    std::vector<int> sorteios_;
    std::size_t proximo_ = 0;
};

// With 2 as the right option and the script 0, 2, 1: 0 is no position, 2 is the right one, 1 is
// taken. That makes one reseed and three draws, "SR4R4R4".
TEST(RegrasPartida, OpcaoAEliminarPulaACertaEOQueNaoEPosicao) {
    struct Caso {
        int posCerta;
        std::vector<int> sorteios;
        int eliminada;
        const char* chamadas; // S: ressemeia; R4: sorteia de 0 a 3
    };
    const Caso casos[] = {
        {2, {3}, 3, "SR4"},
        {2, {0, 2, 1}, 1, "SR4R4R4"},
        {1, {1, 0, 1, 2}, 2, "SR4R4R4R4"},
        {3, {3, 3, 1}, 1, "SR4R4R4"},
    };
    // The function under test takes no generator, so the script reaches it through this shared
    // seam.
    auto& costura = plataforma::CosturaGerador();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chamadas);
        auto gerador = std::make_unique<GeradorRoteiro>(c.sorteios);
        // Taken before the move, which leaves gerador null. It is valid only while the seam holds
        // the generator, so the log is read before the previous one goes back.
        GeradorRoteiro* g = gerador.get();
        auto anterior = costura.Instalar(std::move(gerador));
        EXPECT_EQ(SortearOpcaoAEliminar(c.posCerta), c.eliminada);
        EXPECT_EQ(g->Chamadas, c.chamadas);
        // Puts the previous generator back so that later rows and tests don't draw from this
        // script. The checks above are EXPECT, not ASSERT, so a failed one still gets here.
        costura.Instalar(std::move(anterior));
    }
}

// Four usable questions are the minimum. With fewer, the total decides: 3 of 3 is a small bank, 3
// of 10 a damaged one. With enough, fewer than four drawable ones start a new round.
TEST(RegrasPartida, AberturaDaPartida) {
    using A = Abertura;
    struct Caso {
        int questoes, utilizaveis, sorteaveis;
        A abertura;
    };
    const Caso casos[] = {
        {10, 10, 10, A::Comeca},
        {10, 8, 4, A::Comeca}, // danificadas não atrapalham se sobram quatro
        {10, 10, 3, A::ComecaComRodadaNova},
        {4, 4, 0, A::ComecaComRodadaNova},
        {0, 0, 0, A::BancoVazio},
        {3, 3, 3, A::BancoPequeno},
        {1, 1, 0, A::BancoPequeno},
        {10, 3, 3, A::QuestoesDanificadas},
        {5, 0, 0, A::QuestoesDanificadas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.questoes) + "/" + std::to_string(c.utilizaveis) + "/" +
                     std::to_string(c.sorteaveis));
        EXPECT_EQ(AberturaDaPartida(c.questoes, c.utilizaveis, c.sorteaveis), c.abertura);
    }
}

// Here a single drawable question is enough, unlike the four asked for at the opening. With none
// left, the first argument decides between a new round and no question at all.
TEST(RegrasPartida, AntesDoSorteio) {
    EXPECT_EQ(AntesDoSorteio(5, 1), ProximaQuestao::Pronta);
    EXPECT_EQ(AntesDoSorteio(5, 0), ProximaQuestao::RodadaNova);
    EXPECT_EQ(AntesDoSorteio(1, 0), ProximaQuestao::RodadaNova);
    EXPECT_EQ(AntesDoSorteio(0, 0), ProximaQuestao::Nenhuma);
}

} // namespace
