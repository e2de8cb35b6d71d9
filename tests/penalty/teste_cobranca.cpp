// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A cobrança sem janela, em tabelas, com as medidas da janela no tamanho de projeto e um
// gerador roteirizado ou de semente fixa.
#include "penalty/cobranca.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const Cobranca::Campo kCampo{312, {24, 24, 261, 105}, {64, 76, 45, 53}, {144, 356, 45, 57},
                             {134, 380, 20, 20}};

// Primeiro os valores do roteiro, depois a semente fixa; anota cada faixa pedida.
struct Sorteios {
    std::deque<int> Roteiro;
    std::vector<int> Faixas;
    std::mt19937 Gerador{20260};
    int operator()(int n) {
        Faixas.push_back(n);
        if (Roteiro.empty()) return std::uniform_int_distribution<int>(0, n - 1)(Gerador);
        const int v = Roteiro.front();
        Roteiro.pop_front();
        return v;
    }
};

class CobrancaSemJanela : public ::testing::Test {
protected:
    std::shared_ptr<Sorteios> sorteios_ = std::make_shared<Sorteios>();
    Cobranca::Sorteio Sorteio() {
        return [s = sorteios_](int n) { return (*s)(n); };
    }
    std::unique_ptr<Cobranca> Nova() { return std::make_unique<Cobranca>(kCampo, Sorteio()); }
    // Passos da bola até a decisão; devolve quantos foram.
    static int VoarAteDecidir(Cobranca& c) {
        int passos = 0;
        while (!c.Decidida() && passos < 2000) {
            c.PassoDaBola();
            ++passos;
        }
        return passos;
    }
};

TEST_F(CobrancaSemJanela, ComecoEGoleiroQuePassaParaAProxima) {
    auto c = Nova();
    EXPECT_EQ(c->PosGoleiro(), 142);
    EXPECT_EQ(c->EsquerdaGoleiro(), 142);
    EXPECT_FALSE(c->GoleiroDireita());
    EXPECT_EQ(c->EsquerdaBatedor(), 134);
    EXPECT_EQ(c->Bola(), QPoint(128, 380));
    EXPECT_EQ(c->PosBola(), 380);
    EXPECT_EQ(c->TopoBolaInicial(), 380);

    // Uma cobrança jogada pela metade: tudo muda, menos o que a próxima herda.
    sorteios_->Roteiro = {7};
    c->PassoDoGoleiro();
    c->MirarDireita();
    c->DefinirForca(3);
    c->Chutar();
    for (int i = 0; i < 10; ++i) c->PassoDaBola();
    const Cobranca::Goleiro g = c->GoleiroAtual();
    EXPECT_EQ(g.Esquerda, 142);
    EXPECT_EQ(g.Pos, 135);

    Cobranca proxima(c->Medidas(), g, Sorteio());
    EXPECT_EQ(proxima.EsquerdaGoleiro(), 142); // o goleiro não se move na abertura
    EXPECT_EQ(proxima.PosGoleiro(), 135);
    EXPECT_EQ(proxima.GoleiroDireita(), g.Direita);
    EXPECT_EQ(proxima.EsquerdaBatedor(), 134);
    EXPECT_EQ(proxima.Bola(), QPoint(128, 380));
    EXPECT_EQ(proxima.PosBola(), 380);
    EXPECT_EQ(proxima.Forca(), 0);
    EXPECT_EQ(proxima.QtdChutes(), 0);
    EXPECT_FALSE(proxima.FezGol());
    EXPECT_FALSE(proxima.Decidida());
}

// Limites do passeio no tamanho de projeto: 27 (esquerda do gol + 3) e 240 (direita menos o
// goleiro). O teste vem antes do passo, então ele passa até 24 de um limite antes de voltar.
TEST_F(CobrancaSemJanela, PassoDoGoleiroVoltaNosLimites) {
    struct Caso {
        int Pos;
        bool Direita;
        int Sorteio, Faixa;
        int NovaPos;
        bool NovaDireita;
    };
    const Caso casos[] = {
        {26, false, 59, 60, 85, true},   // além do limite esquerdo: volta para a direita
        {26, true, 0, 60, 26, true},     // o passo pode ser zero, e ele segue virado
        {27, false, 24, 25, 3, false},   // no limite ainda anda para fora
        {240, true, 59, 60, 181, false}, // no limite direito: volta para a esquerda
        {239, true, 24, 25, 263, true},  // um antes: passa do limite
        {150, false, 13, 25, 137, false},
        {150, true, 13, 25, 163, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Pos) + (c.Direita ? " à direita" : " à esquerda"));
        auto cob = Nova();
        cob->ColocarGoleiro(c.Pos, c.Direita);
        sorteios_->Roteiro = {c.Sorteio};
        sorteios_->Faixas.clear();
        std::vector<int> visto;
        QObject::connect(cob.get(), &Cobranca::GoleiroMudou, [&](int x) { visto.push_back(x); });
        cob->PassoDoGoleiro();
        EXPECT_EQ(sorteios_->Faixas, std::vector<int>{c.Faixa});
        EXPECT_EQ(cob->PosGoleiro(), c.NovaPos);
        EXPECT_EQ(cob->GoleiroDireita(), c.NovaDireita);
        // O passo mostra onde o anterior mandou; o novo lugar aparece no passo seguinte.
        cob->PassoDoGoleiro();
        EXPECT_EQ(visto, (std::vector<int>{c.Pos, c.NovaPos}));
    }
}

TEST_F(CobrancaSemJanela, GoleiroAoAcasoFicaPertoDoGolEAndaParaOsDoisLados) {
    auto c = Nova();
    int menor = 1000, maior = -1000, viradas = 0;
    bool direita = c->GoleiroDireita();
    for (int i = 0; i < 5000; ++i) {
        c->PassoDoGoleiro();
        menor = std::min(menor, c->EsquerdaGoleiro());
        maior = std::max(maior, c->EsquerdaGoleiro());
        viradas += c->GoleiroDireita() != direita;
        direita = c->GoleiroDireita();
    }
    EXPECT_GE(menor, 27 - 24);
    EXPECT_LE(maior, 240 + 24);
    EXPECT_LT(menor, 27);
    EXPECT_GT(maior, 240);
    EXPECT_GT(viradas, 10);
}

// Limites da mira com a janela de 312: 104 (312/3) e 198 (208 - 10); o limite é conferido
// antes do passo de 5. A bola fica sempre 6 à esquerda do batedor.
TEST_F(CobrancaSemJanela, MiraEntreOsLimites) {
    using Ato = void (Cobranca::*)();
    const Ato e = &Cobranca::MirarEsquerda, d = &Cobranca::MirarDireita;
    const Ato le = &Cobranca::MirarNoLimiteEsquerdo, ld = &Cobranca::MirarNoLimiteDireito;
    struct Caso {
        const char* Nome;
        std::vector<Ato> Atos;
        int Batedor;
    };
    const Caso casos[] = {
        {"esquerda até parar", std::vector<Ato>(10, e), 99},
        {"direita até parar", std::vector<Ato>(20, d), 199},
        {"limite esquerdo", {le}, 104},
        {"limite esquerdo e mais um", {le, e}, 99},
        {"limite esquerdo e mais dois", {le, e, e}, 99},
        {"limite direito", {ld}, 198},
        {"limite direito e mais um", {ld, d}, 203},
        {"limite direito e mais dois", {ld, d, d}, 203},
        {"vai e volta", {e, e, d}, 129},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto cob = Nova();
        int ultimoBatedor = -1;
        QPoint ultimaBola;
        QObject::connect(cob.get(), &Cobranca::BatedorMudou, [&](int x) { ultimoBatedor = x; });
        QObject::connect(cob.get(), &Cobranca::BolaMudou, [&](QPoint p) { ultimaBola = p; });
        for (Ato a : c.Atos) (cob.get()->*a)();
        EXPECT_EQ(cob->EsquerdaBatedor(), c.Batedor);
        EXPECT_EQ(cob->Bola(), QPoint(c.Batedor - 6, 380));
        EXPECT_EQ(ultimoBatedor, c.Batedor);
        EXPECT_EQ(ultimaBola, cob->Bola());
    }
}

TEST_F(CobrancaSemJanela, ForcaDe0A5) {
    auto c = Nova();
    std::vector<int> vistas;
    QObject::connect(c.get(), &Cobranca::ForcaMudou, [&](int f) { vistas.push_back(f); });
    c->MudarForca(-1);
    EXPECT_EQ(c->Forca(), 0);
    for (int i = 0; i < 6; ++i) c->MudarForca(+1);
    EXPECT_EQ(c->Forca(), 5);
    EXPECT_EQ(vistas, (std::vector<int>{0, 1, 2, 3, 4, 5, 5}));
    struct Caso {
        int Pedida, Fica;
    };
    for (const Caso k : {Caso{3, 3}, Caso{1, 1}, Caso{9, 5}, Caso{-2, 0}}) {
        c->DefinirForca(k.Pedida);
        EXPECT_EQ(c->Forca(), k.Fica) << k.Pedida;
    }
}

// A força vale no passo em que está: trocada no meio do voo, muda o resto dele.
TEST_F(CobrancaSemJanela, BolaSobeComAForcaDeCadaPasso) {
    auto c = Nova();
    c->PassoDaBola(); // sem chute a bola não sai
    EXPECT_EQ(c->PosBola(), 380);
    ASSERT_TRUE(c->Chutar());
    c->PassoDaBola();
    EXPECT_EQ(c->PosBola(), 379);
    EXPECT_EQ(c->Bola().y(), 380); // mostra onde o passo anterior mandou
    c->DefinirForca(5);
    c->PassoDaBola();
    EXPECT_EQ(c->PosBola(), 368);
    EXPECT_EQ(c->Bola().y(), 379);
    // Mirar no voo leva a bola junto, na altura em que ela está.
    c->MirarEsquerda();
    EXPECT_EQ(c->Bola(), QPoint(123, 379));
}

// Chutes e desfecho. A bola começa com a esquerda em 128 e tem 20 de largura; o goleiro, 45.
TEST_F(CobrancaSemJanela, ChutesEDesfecho) {
    struct Caso {
        const char* Nome;
        int Goleiro, Chutes, Forca;
        bool Gol;
        int Sofridos;
        bool Elimina;
    };
    const Caso casos[] = {
        {"gol com um chute", 200, 1, 0, true, 0, true},
        {"defesa com um chute", 128, 1, 5, false, 2, false},
        {"defesa com dois chutes", 120, 2, 2, false, 1, false},
        {"gol com dois chutes", 30, 2, 5, true, 0, false},
        {"defesa com três chutes", 128, 3, 1, false, 0, false},
        {"meio da bola na borda esquerda do goleiro", 138, 1, 4, true, 0, true},
        {"um pixel para dentro", 137, 1, 4, false, 2, false},
        {"bola começando na borda direita do goleiro", 83, 1, 4, true, 0, true},
        {"um pixel para dentro da direita", 84, 1, 4, false, 2, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        auto c = Nova();
        c->ColocarGoleiro(k.Goleiro, false);
        c->DefinirForca(k.Forca);
        std::vector<bool> decisoes;
        QObject::connect(c.get(), &Cobranca::Decidiu, [&](bool gol) { decisoes.push_back(gol); });
        for (int i = 0; i < k.Chutes; ++i) ASSERT_TRUE(c->Chutar());
        EXPECT_EQ(c->QtdChutes(), k.Chutes);
        EXPECT_FALSE(c->FezGol()); // até a decisão
        VoarAteDecidir(*c);
        ASSERT_TRUE(c->Decidida());
        EXPECT_EQ(decisoes, std::vector<bool>{k.Gol});
        EXPECT_EQ(c->FezGol(), k.Gol);
        // A bola fica na rede, 30 acima do último passo, ou no meio do goleiro.
        EXPECT_EQ(c->Bola(), k.Gol ? QPoint(128, c->PosBola() - 30) : QPoint(k.Goleiro + 12, 92));
        const DesfechoPenalti d = c->Desfecho();
        EXPECT_EQ(d.GolsSofridos, k.Sofridos);
        EXPECT_EQ(d.EliminaOpcao, k.Elimina);

        // Decidida, nada mais muda: nem chute, nem bola, nem goleiro.
        const QPoint bola = c->Bola();
        const int goleiro = c->PosGoleiro();
        EXPECT_FALSE(c->Chutar());
        c->PassoDaBola();
        c->PassoDoGoleiro();
        EXPECT_EQ(c->QtdChutes(), k.Chutes);
        EXPECT_EQ(c->Bola(), bola);
        EXPECT_EQ(c->PosGoleiro(), goleiro);
        EXPECT_EQ(decisoes.size(), 1u);
    }
}

// Sair com a bola no ar: sem decisão o chute conta como defesa para a partida; sair antes de
// chutar não custa nada.
TEST_F(CobrancaSemJanela, SairComABolaNoArContaComoDefesa) {
    auto c = Nova();
    c->Chutar();
    for (int i = 0; i < 50; ++i) c->PassoDaBola();
    EXPECT_FALSE(c->Decidida());
    EXPECT_EQ(c->Desfecho().GolsSofridos, 2);
    EXPECT_TRUE(c->Desfecho().GastaAjuda);
    // Sem chute nada acontece e a ajuda continua valendo.
    const DesfechoPenalti semChute = Nova()->Desfecho();
    EXPECT_EQ(semChute.GolsSofridos, 0);
    EXPECT_FALSE(semChute.GastaAjuda);
}

TEST_F(CobrancaSemJanela, LadosParaQuemNaoVe) {
    using L = Cobranca::Lado;
    struct Caso {
        int Direitas, Goleiro;
        L Batedor, LadoGoleiro;
    };
    // Um sexto da mira (312/18 = 17) para cada lado ainda é o meio; o goleiro vai de 24 a 240 e
    // muda de terço em 97 e em 169.
    const Caso casos[] = {
        {0, 142, L::Meio, L::Meio},        {3, 27, L::Meio, L::Esquerda},
        {4, 240, L::Direita, L::Direita},  {-4, 96, L::Esquerda, L::Esquerda},
        {-3, 97, L::Meio, L::Meio},        {10, 169, L::Direita, L::Direita},
        {0, 168, L::Meio, L::Meio},        {0, 3, L::Meio, L::Esquerda},
        {0, 264, L::Meio, L::Direita},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.Direitas) + " / " + std::to_string(k.Goleiro));
        auto c = Nova();
        for (int i = 0; i < k.Direitas; ++i) c->MirarDireita();
        for (int i = 0; i > k.Direitas; --i) c->MirarEsquerda();
        c->ColocarGoleiro(k.Goleiro, false);
        EXPECT_EQ(c->LadoDoBatedor(), k.Batedor);
        EXPECT_EQ(c->LadoDoGoleiro(), k.LadoGoleiro);
    }
}

} // namespace
