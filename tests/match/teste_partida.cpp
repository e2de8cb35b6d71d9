// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A partida sem janela: um banco pequeno na memória e sorteios de semente fixa (ou
// roteirizados), sem aplicação do Qt.
#include "match/partida.h"
#include "plataforma/aleatorio.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Banco de n questões utilizáveis, numeradas de 1 a n; `feitas` já marcadas. Sem níveis, como
// um banco antigo, ou com o nível de cada uma (niveis[i - 1]).
class BancoPequeno : public BancoDaPartida {
public:
    explicit BancoPequeno(int n, std::set<int> feitas = {}) : n_(n), feitas_(std::move(feitas)) {}
    explicit BancoPequeno(std::vector<int> niveis)
        : n_(static_cast<int>(niveis.size())), niveis_(std::move(niveis)) {}
    int Nivel(int i) const override {
        return niveis_.empty() ? 0 : niveis_[static_cast<std::size_t>(i - 1)];
    }
    int Quantas() const override { return n_; }
    int Utilizaveis() const override { return n_; }
    int Sorteaveis() const override { return n_ - static_cast<int>(feitas_.size()); }
    bool Sorteavel(int i) const override { return i >= 1 && i <= n_ && !feitas_.count(i); }
    int NumRegistro(int i) const override { return i; }
    void MarcarFeita(int q) override { feitas_.insert(q); }
    void LimparMarcas(const std::vector<int>& manter) override {
        std::set<int> f;
        for (int q : manter)
            if (feitas_.count(q)) f.insert(q);
        feitas_ = f;
    }
    void Gravar() override { ++gravacoes; }
    bool Feita(int q) const { return feitas_.count(q) > 0; }
    int gravacoes = 0;

private:
    int n_;
    std::set<int> feitas_;
    std::vector<int> niveis_;
};

// Primeiro os valores roteirizados (cada um reduzido a 0..n-1), depois a semente fixa.
class Sorteios : public plataforma::Gerador {
public:
    std::deque<int> Roteiro;
    void Randomize() override {}
    int Random(int n) override {
        if (!Roteiro.empty()) {
            const int v = Roteiro.front();
            Roteiro.pop_front();
            return v % n;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(g_);
    }

private:
    std::mt19937 g_{20260};
};

// Uma opção errada que não seja a eliminada.
int Errada(const Partida& p) {
    for (int k = 1; k <= 3; ++k)
        if (k != p.PosCerta && k != p.OpcaoEliminada) return k;
    return 0;
}

void Comecar(Partida& p) {
    ASSERT_EQ(p.Abrir(), Abertura::Comeca);
    ASSERT_TRUE(p.SorteiaQuestao());
    p.MostraOpcoes();
}

TEST(Partida, UmaPartidaInteira) {
    enum class Ajuda { Nenhuma, GolDePenalti, Troca };
    struct Caso {
        const char* nome;
        std::vector<bool> respostas; // uma por questão confirmada
        Ajuda ajuda;                 // na segunda questão
        int pro, contra, bonus, figurinhas;
        ResultadoPartida resultado;
    };
    const std::vector<Caso> casos = {
        {"4 x 0 sem ajuda", {true, true, true, true}, Ajuda::Nenhuma, 4, 0, 2, 5,
         ResultadoPartida::Vitoria},
        {"4 x 0 com troca", {true, true, true, true}, Ajuda::Troca, 4, 0, 1, 4,
         ResultadoPartida::Vitoria},
        {"3 x 1 sem ajuda", {true, false, true, true}, Ajuda::Nenhuma, 3, 1, 1, 4,
         ResultadoPartida::Vitoria},
        {"3 x 1 com pênalti", {true, true, false, true}, Ajuda::GolDePenalti, 3, 1, 0, 3,
         ResultadoPartida::Vitoria},
        {"2 x 2", {true, false, true, false}, Ajuda::Nenhuma, 2, 2, 0, 1, ResultadoPartida::Empate},
        {"1 x 3", {false, false, true, false}, Ajuda::Nenhuma, 1, 3, 0, 0,
         ResultadoPartida::Derrota},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoPequeno banco(12);
        Sorteios sorteios;
        Partida p(banco, sorteios);
        int fins = 0, placares = 0;
        QObject::connect(&p, &Partida::partidaAcabou, [&] { ++fins; });
        QObject::connect(&p, &Partida::placarMudou, [&](int, int) { ++placares; });
        Comecar(p);
        for (std::size_t q = 0; q < c.respostas.size(); ++q) {
            EXPECT_EQ(p.NumQuestao, static_cast<int>(q) + 1);
            if (q == 1 && c.ajuda == Ajuda::Troca) {
                const int antes = p.QuestaoAtual;
                ASSERT_TRUE(p.Substituir());
                EXPECT_NE(p.QuestaoAtual, antes);
                EXPECT_TRUE(banco.Feita(antes)); // a trocada conta como feita
                EXPECT_EQ(p.NumQuestao, 2);      // a troca não avança a partida
            }
            if (q == 1 && c.ajuda == Ajuda::GolDePenalti) {
                const Partida::Penalti pen = p.AplicarPenalti(1, true);
                EXPECT_TRUE(pen.Desfecho.EliminaOpcao);
                EXPECT_NE(pen.Eliminada, p.PosCerta);
                EXPECT_GE(pen.Eliminada, 1);
                EXPECT_LE(pen.Eliminada, 3);
                EXPECT_EQ(p.Escolher(pen.Eliminada), Partida::Escolha::Eliminada);
                EXPECT_EQ(p.OpcaoEscolhida, 0);
            }
            EXPECT_EQ(p.AjudaUsada, q >= 1 && c.ajuda != Ajuda::Nenhuma);
            const bool certa = c.respostas[q];
            ASSERT_EQ(p.Escolher(certa ? p.PosCerta : Errada(p)), Partida::Escolha::Feita);
            const Partida::Confirmacao conf = p.Confirmar();
            EXPECT_EQ(conf.Certa, certa);
            EXPECT_EQ(p.OpcaoEliminada, 0);
            EXPECT_EQ(conf.JulgouBonus, q == 3);
            EXPECT_EQ(p.FimDeJogo, q == 3);
            if (q < 3) {
                EXPECT_TRUE(p.Seguir());
                EXPECT_EQ(p.OpcaoEscolhida, 0);
            }
        }
        EXPECT_EQ(p.GolsPro, c.pro);
        EXPECT_EQ(p.GolsContra, c.contra);
        EXPECT_EQ(p.BonusJulgado, c.bonus);
        EXPECT_EQ(placares, 4);
        EXPECT_FALSE(p.Seguir());
        EXPECT_EQ(fins, 1);
        const Premio premio = p.PremioDaPartida();
        EXPECT_EQ(premio.Resultado, c.resultado);
        EXPECT_EQ(premio.Figurinhas, c.figurinhas);
        // Questões diferentes, todas marcadas feitas no banco.
        const std::set<int> vistas(p.QuestoesDaPartida.begin(), p.QuestoesDaPartida.end());
        EXPECT_EQ(vistas.size(), p.QuestoesDaPartida.size());
        EXPECT_EQ(p.QuestoesDaPartida.size(), c.ajuda == Ajuda::Troca ? 5u : 4u);
        for (int q : vistas) EXPECT_TRUE(banco.Feita(q)) << q;
        // O fim volta o que a próxima partida não herda; o placar fica até o placar final.
        p.Encerrar();
        EXPECT_EQ(p.NumQuestao, 1);
        EXPECT_EQ(p.BonusJulgado, 0);
        EXPECT_FALSE(p.AjudaUsada);
        EXPECT_FALSE(p.FimDeJogo);
        EXPECT_EQ(p.GolsPro + p.GolsContra, 4);
        p.ZerarPlacar();
        EXPECT_EQ(p.GolsPro + p.GolsContra, 0);
    }
}

// O pênalti na partida: o placar, a ajuda gasta e a questão que acaba.
TEST(Partida, Penaltis) {
    struct Caso {
        int chutes;
        bool gol;
        int contra;
        bool ajuda, eliminou;
    };
    const Caso casos[] = {
        {1, true, 0, true, true},   {1, false, 2, true, false}, {2, false, 1, false, false},
        {2, true, 0, false, false}, {0, false, 0, false, false}, {3, false, 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.chutes) + (c.gol ? " gol" : " defesa"));
        BancoPequeno banco(6);
        Sorteios sorteios;
        Partida p(banco, sorteios);
        Comecar(p);
        const Partida::Penalti pen = p.AplicarPenalti(c.chutes, c.gol);
        EXPECT_EQ(p.GolsContra, c.contra);
        EXPECT_EQ(p.AjudaUsada, c.ajuda);
        EXPECT_EQ(p.OpcaoEliminada != 0, c.eliminou);
        EXPECT_EQ(pen.Eliminada, p.OpcaoEliminada);
        EXPECT_EQ(pen.Desfecho.GolsSofridos, c.contra);
    }
}

// Um pênalti perdido na quarta questão leva a uma quinta, que acaba a partida sem bônus.
TEST(Partida, PenaltiPerdidoNaQuartaLevaAQuinta) {
    BancoPequeno banco(8);
    Sorteios sorteios;
    Partida p(banco, sorteios);
    Comecar(p);
    for (int q = 1; q <= 3; ++q) {
        p.Escolher(p.PosCerta);
        p.Confirmar();
        ASSERT_TRUE(p.Seguir());
    }
    p.AplicarPenalti(1, false); // 3 x 2, a questão acaba sem confirmação
    EXPECT_FALSE(p.FimDeJogo);
    ASSERT_TRUE(p.Seguir());
    EXPECT_EQ(p.NumQuestao, 5);
    p.Escolher(p.PosCerta);
    const Partida::Confirmacao conf = p.Confirmar();
    EXPECT_FALSE(conf.JulgouBonus);
    EXPECT_TRUE(p.FimDeJogo);
    EXPECT_EQ(p.BonusJulgado, 0);
    const Premio premio = p.PremioDaPartida();
    EXPECT_EQ(premio.Resultado, ResultadoPartida::Vitoria);
    EXPECT_EQ(premio.Figurinhas, 3); // 4 x 2 sem bônus
}

// As posições das opções vêm dos sorteios: certa em 1 de 3 livres, a primeira errada numa
// das 2 que sobram.
TEST(Partida, PosicoesDasOpcoes) {
    struct Caso {
        int r3, r2;
        int certa, errada1, errada2;
    };
    const Caso casos[] = {{0, 0, 1, 2, 3}, {0, 1, 1, 3, 2}, {1, 0, 2, 1, 3},
                          {1, 1, 2, 3, 1}, {2, 0, 3, 1, 2}, {2, 1, 3, 2, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.r3) + "," + std::to_string(c.r2));
        BancoPequeno banco(4);
        Sorteios sorteios;
        Partida p(banco, sorteios);
        int postas[3] = {};
        QObject::connect(&p, &Partida::opcoesPostas, [&](int a, int b, int d) {
            postas[0] = a, postas[1] = b, postas[2] = d;
        });
        sorteios.Roteiro = {c.r3, c.r2};
        EXPECT_EQ(p.MostraOpcoes(), c.certa);
        EXPECT_EQ(p.PosCerta, c.certa);
        EXPECT_EQ(postas[0], c.certa);
        EXPECT_EQ(postas[1], c.errada1);
        EXPECT_EQ(postas[2], c.errada2);
    }
}

TEST(Partida, EscolherEDesistir) {
    BancoPequeno banco(4);
    Sorteios sorteios;
    Partida p(banco, sorteios);
    Comecar(p);
    for (int k : {0, 4, -1}) EXPECT_EQ(p.Escolher(k), Partida::Escolha::Recusada) << k;
    EXPECT_EQ(p.OpcaoEscolhida, 0);
    EXPECT_EQ(p.Escolher(2), Partida::Escolha::Feita);
    EXPECT_EQ(p.OpcaoEscolhida, 2);
    p.Desistir();
    EXPECT_EQ(p.OpcaoEscolhida, 0);
    p.Eliminar(3);
    EXPECT_EQ(p.Escolher(3), Partida::Escolha::Eliminada);
    p.LimparEliminada();
    EXPECT_EQ(p.Escolher(3), Partida::Escolha::Feita);
}

// Sem questões novas para a partida inteira a rodada recomeça já na abertura: uma gravação
// só, e as questões da partida continuam feitas durante ela.
TEST(Partida, RodadaNova) {
    BancoPequeno banco(5, {1, 2, 3});
    Sorteios sorteios;
    Partida p(banco, sorteios);
    int avisos = 0;
    QObject::connect(&p, &Partida::rodadaNova, [&] { ++avisos; });
    EXPECT_EQ(p.Abrir(), Abertura::ComecaComRodadaNova);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(banco.gravacoes, 1);
    EXPECT_EQ(banco.Sorteaveis(), 5);
    // Com o banco gasto no meio da partida, a próxima questão abre outra rodada, sem
    // devolver as desta partida.
    ASSERT_TRUE(p.SorteiaQuestao());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(p.SorteiaQuestao());
    EXPECT_EQ(banco.Sorteaveis(), 0);
    EXPECT_TRUE(p.GarantirQuestao());
    EXPECT_EQ(avisos, 2);
    // A partida mostrou todas: só a que está na tela fica feita.
    EXPECT_EQ(banco.Sorteaveis(), 4);
    EXPECT_TRUE(banco.Feita(p.QuestaoAtual));
}

// Níveis: 1 fácil, 2 médio, 3 difícil, 0 sem nível.
std::vector<int> Niveis(int faceis, int medios, int dificeis, int semNivel = 0) {
    std::vector<int> v;
    v.insert(v.end(), static_cast<std::size_t>(faceis), 1);
    v.insert(v.end(), static_cast<std::size_t>(medios), 2);
    v.insert(v.end(), static_cast<std::size_t>(dificeis), 3);
    v.insert(v.end(), static_cast<std::size_t>(semNivel), 0);
    return v;
}

// Joga uma partida inteira (sempre acertando); devolve o nível de cada questão mostrada, na
// ordem da partida, e a da troca pedida na questão `trocarNa` (0: nenhuma).
std::vector<int> JogarPartida(BancoPequeno& banco, Sorteios& sorteios, int trocarNa = 0) {
    Partida p(banco, sorteios);
    std::vector<int> niveis;
    p.Abrir();
    EXPECT_TRUE(p.SorteiaQuestao());
    p.MostraOpcoes();
    for (int q = 1; q <= 4; ++q) {
        if (q == trocarNa) EXPECT_TRUE(p.Substituir());
        niveis.push_back(banco.Nivel(p.QuestaoAtual));
        p.Escolher(p.PosCerta);
        p.Confirmar();
        if (q < 4) EXPECT_TRUE(p.Seguir()) << "a partida parou na questão " << q;
    }
    EXPECT_TRUE(p.FimDeJogo);
    return niveis;
}

// A partida sobe: 1ª fácil, 2ª fácil ou média, 3ª média, 4ª média ou difícil, enquanto o banco
// tiver desses; a troca vem do nível da questão trocada.
TEST(Partida, SobeDeNivel) {
    BancoPequeno banco(Niveis(20, 30, 12));
    Sorteios sorteios;
    for (int partida = 1; partida <= 6; ++partida) {
        SCOPED_TRACE(partida);
        const std::vector<int> n = JogarPartida(banco, sorteios, partida % 4 + 1);
        EXPECT_EQ(n[0], 1);
        EXPECT_TRUE(n[1] == 1 || n[1] == 2) << n[1];
        EXPECT_EQ(n[2], 2);
        EXPECT_TRUE(n[3] == 2 || n[3] == 3) << n[3];
    }
}

// Quando um nível acaba, vale o degrau seguinte; num banco de um nível só (ou sem níveis, como
// os antigos) as partidas seguem inteiras, rodada após rodada.
TEST(Partida, NivelQueAcabaNaoParaAPartida) {
    struct Caso {
        const char* nome;
        std::vector<int> niveis;
        std::vector<int> esperados; // nível de cada questão da primeira partida; -1: qualquer
    };
    const Caso casos[] = {
        {"só fáceis", Niveis(6, 0, 0), {1, 1, 1, 1}},
        {"só difíceis", Niveis(0, 0, 6), {3, 3, 3, 3}},
        {"sem níveis", Niveis(0, 0, 0, 6), {0, 0, 0, 0}},
        // Sem fácil, a 1ª é média antes de ser difícil.
        {"sem fáceis", Niveis(0, 1, 9), {2, 3, 3, 3}},
        // Sem média, a 3ª vem do que sobrou.
        {"sem médias", Niveis(2, 0, 2), {1, 1, 3, 3}},
        // Sem nível serve em qualquer degrau.
        {"mistura com sem nível", {0, 0, 0, 0, 3}, {-1, -1, -1, -1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoPequeno banco(c.niveis);
        Sorteios sorteios;
        const std::vector<int> n = JogarPartida(banco, sorteios);
        for (std::size_t q = 0; q < 4; ++q)
            if (c.esperados[q] >= 0) EXPECT_EQ(n[q], c.esperados[q]) << "questão " << q + 1;
        for (int partida = 2; partida <= 5; ++partida) JogarPartida(banco, sorteios);
    }
}

// Banco sem níveis: o sorteio é o de antes, um valor uniforme entre todas as sorteáveis.
TEST(Partida, BancoSemNiveisSorteiaComoAntes) {
    BancoPequeno banco(Niveis(0, 0, 0, 10));
    Sorteios sorteios;
    sorteios.Roteiro = {7, 0, 0, 4};
    Partida p(banco, sorteios);
    ASSERT_TRUE(p.SorteiaQuestao());
    EXPECT_EQ(p.QuestaoAtual, 8);
    p.MostraOpcoes();
    ASSERT_TRUE(p.Seguir());
    EXPECT_EQ(p.QuestaoAtual, 5);
}

// Banco vazio: nada para sortear nem para trocar, e nada muda.
TEST(Partida, SemQuestoes) {
    BancoPequeno banco(0);
    Sorteios sorteios;
    Partida p(banco, sorteios);
    EXPECT_EQ(p.Abrir(), Abertura::BancoVazio);
    EXPECT_FALSE(p.SorteiaQuestao());
    EXPECT_FALSE(p.Substituir());
    EXPECT_FALSE(p.AjudaUsada);
    EXPECT_EQ(p.QuestaoAtual, 0);
    EXPECT_FALSE(p.Seguir()); // sem questão a partida acaba
}

} // namespace
