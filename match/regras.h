// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Regras da partida, sem janela: o bônus da quarta questão, o prêmio do placar final, o efeito
// de um pênalti na partida e se o banco dá para começar ou seguir. As janelas leem a entrada,
// perguntam aqui e mostram a resposta.
namespace plataforma {
class Gerador;
}

// Bônus julgado ao confirmar a quarta questão. Só uma vitória ganha bônus.
struct BonusPartida {
    bool SemGolSofrido = false; // quatro gols e nenhum sofrido
    bool SemAjuda = false;      // nenhuma ajuda usada na partida
    int Figurinhas() const { return (SemGolSofrido ? 1 : 0) + (SemAjuda ? 1 : 0); }
};
BonusPartida JulgarBonus(int pro, int contra, bool ajudaUsada);

enum class ResultadoPartida { Vitoria, Empate, Derrota };

// Prêmio do placar final: vitória vale 3 mais o bônus julgado, empate 1, derrota nada.
struct Premio {
    ResultadoPartida Resultado;
    int Figurinhas;
};
Premio PremioFinal(int pro, int contra, int figurinhasBonus);

// O que uma cobrança de pênalti faz na partida. Um gol com um chute só elimina uma opção
// errada; uma defesa custa 2 gols (1 se houve dois chutes) e encerra a questão como numa
// resposta confirmada. A ajuda só se gasta com um chute; com três ou mais nada acontece.
struct DesfechoPenalti {
    bool EliminaOpcao = false;
    int GolsSofridos = 0; // maior que zero: a questão acaba
    bool GastaAjuda = false;
};
DesfechoPenalti DesfechoDoPenalti(int qtdChutes, bool fezGol);

// Posição (1 a 3) da opção errada que o gol de pênalti elimina, com a mesma chance para as
// duas. Ressemeia o gerador e sorteia de 0 a 3 até cair numa posição errada.
int SortearOpcaoAEliminar(int posCerta);
int SortearOpcaoAEliminar(int posCerta, plataforma::Gerador& gerador);

// Uma partida precisa de tantas questões utilizáveis.
constexpr int kQuestoesPorPartida = 4;

// Se a partida começa com o banco como está. Sem questões novas para a partida inteira a
// rodada recomeça já na abertura; sem utilizáveis bastantes nem limpando as marcas ela não
// começa, e o motivo escolhe o aviso.
enum class Abertura { Comeca, ComecaComRodadaNova, BancoVazio, BancoPequeno, QuestoesDanificadas };
Abertura AberturaDaPartida(int questoes, int utilizaveis, int sorteaveis);

// A partida sobe de nível: a 1ª questão é fácil, a 2ª fácil ou média, a 3ª média, a 4ª (e uma
// 5ª, depois de um pênalti perdido) média ou difícil. A criança começa pelo que sabe e o
// desafio chega quando ela já está no jogo. Cada degrau é uma máscara de níveis (bit 1 << nível);
// quando nenhuma questão do degrau resta, vale o seguinte, e o último aceita qualquer nível:
// a partida nunca para por falta de um nível. Questões sem nível servem em todos os degraus.
constexpr unsigned kMascaraFacil = 1u << 1, kMascaraMedio = 1u << 2, kMascaraDificil = 1u << 3;
constexpr unsigned kQualquerNivel = kMascaraFacil | kMascaraMedio | kMascaraDificil;
struct Escada {
    unsigned Degraus[3] = {kQualquerNivel, kQualquerNivel, kQualquerNivel};
    int Quantos = 1;
};
Escada NiveisDaQuestao(int numQuestao);
// Se uma questão do nível dado (0 a 3; fora disso, sem nível) serve no degrau.
bool NivelServe(int nivel, unsigned mascara);

// Antes de sortear a próxima questão durante a partida: há questão nova, ou é preciso uma
// rodada nova, ou nenhuma questão do banco serve.
enum class ProximaQuestao { Pronta, RodadaNova, Nenhuma };
ProximaQuestao AntesDoSorteio(int utilizaveis, int sorteaveis);
