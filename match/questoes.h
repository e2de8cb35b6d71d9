// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Banco de questões Quest1.Dat: registros de 576 bytes com textos embaralhados. A carga lê o
// arquivo em duas tabelas (uma decodificada, uma como veio); a regravação só devolve ao
// arquivo as marcas de questão já feita.
#include "plataforma/textocurto.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct TRegQuestao {
    plataforma::TextoCurto<10> Chave;     // chave do registro; nunca aparece ao jogador
    plataforma::TextoCurto<150> Pergunta; // embaralhados no arquivo
    plataforma::TextoCurto<100> OpCerta;
    plataforma::TextoCurto<100> OpErrada1;
    plataforma::TextoCurto<100> OpErrada2;
    plataforma::TextoCurto<100> Complemento; // explicação mostrada depois da resposta
    std::uint8_t Nivel;                      // kNivel*; 0 num banco sem níveis (regravado como veio)
    std::uint8_t Livre1;                     // sem uso; regravado como veio
    std::int32_t NumRegistro;                // posição do próprio registro, contando de 1
    std::uint8_t JaFeita;                    // 1 = já perguntada; outro valor = ainda não
    std::uint8_t Livre2[3];                  // sem uso; regravado como veio
};
#pragma pack(pop)

static_assert(sizeof(TRegQuestao) == 576);
static_assert(offsetof(TRegQuestao, Chave) == 0);
static_assert(offsetof(TRegQuestao, Pergunta) == 11);
static_assert(offsetof(TRegQuestao, OpCerta) == 162);
static_assert(offsetof(TRegQuestao, OpErrada1) == 263);
static_assert(offsetof(TRegQuestao, OpErrada2) == 364);
static_assert(offsetof(TRegQuestao, Complemento) == 465);
static_assert(offsetof(TRegQuestao, Nivel) == 566);
static_assert(offsetof(TRegQuestao, Livre1) == 567);
static_assert(offsetof(TRegQuestao, NumRegistro) == 568);
static_assert(offsetof(TRegQuestao, JaFeita) == 572);
static_assert(offsetof(TRegQuestao, Livre2) == 573);

// Nível da questão, no byte que os bancos antigos deixavam zerado. Sem nível (0, ou um valor
// que não é nível) a questão serve para qualquer passo da partida, como sempre serviu.
constexpr std::uint8_t kNivelNenhum = 0;
constexpr std::uint8_t kNivelFacil = 1;
constexpr std::uint8_t kNivelMedio = 2;
constexpr std::uint8_t kNivelDificil = 3;
constexpr int NivelValido(std::uint8_t b) { return b <= kNivelDificil ? b : kNivelNenhum; }

// Quantas questões as tabelas comportam. Um arquivo maior tem só as primeiras carregadas; as
// demais voltam intactas ao arquivo na regravação.
constexpr int kMaxQuestoes = 2500;

// Tabelas numeradas de 1 a kMaxQuestoes (a posição 0 não é usada).
// TabQuestoes: textos já decodificados, cortados na capacidade de cada campo.
// TabQuestoesArq: registros exatamente como vieram do arquivo; é o que se regrava.
// Só JaFeita muda durante a partida, nas duas tabelas (ver MarcaQuestaoFeita).
extern TRegQuestao TabQuestoes[kMaxQuestoes + 1];
extern TRegQuestao TabQuestoesArq[kMaxQuestoes + 1];
extern std::int32_t QtdQuestoes; // registros carregados (0 a kMaxQuestoes)
extern QString NomeArqQuest;     // pasta do programa + Quest1.Dat

// Lê Quest1.Dat nas duas tabelas e decodifica TabQuestoes. Arquivo ausente ou sem permissão
// de escrita: caixa de erro e QtdQuestoes = 0. Registros com chave inutilizável: uma só caixa
// de erro para a carga; eles ficam fora do sorteio.
void CarregaQuestoes();
// Regrava Quest1.Dat de forma atômica a partir de TabQuestoesArq (mais os registros além de
// kMaxQuestoes e um registro incompleto do fim, intactos). Não faz nada se a última carga não
// abriu o arquivo.
void GravaQuestoes();

// Diz se a questão i pode ser sorteada: carregada (1 <= i <= QtdQuestoes), NumRegistro == i,
// chave utilizável e JaFeita != 1. O sorteio da partida deve escolher só entre estas.
bool QuestaoSorteavel(int i);
// Quantas questões ainda podem ser sorteadas.
int QtdQuestoesSorteaveis();
// Quantas questões o banco tem em condição de uso, feitas ou não (número de registro no lugar
// e chave utilizável): uma nova rodada não passa disso.
int QtdQuestoesUtilizaveis();
// Nova rodada: as questões utilizáveis marcadas como feitas voltam a ser sorteáveis, menos as
// de `manter` (as que a partida em curso já mostrou), nas duas tabelas. Outras marcas ficam
// como vieram. Devolve quantas marcas limpou. Não grava o arquivo (ver GravaQuestoes).
int LimpaMarcasFeitas(const std::vector<int>& manter);
// Marca a questão i como já feita nas duas tabelas (i fora de 1..QtdQuestoes: nada).
void MarcaQuestaoFeita(int i);
// Nível da questão i (kNivelNenhum fora de 1..QtdQuestoes ou sem nível).
int NivelDaQuestao(int i);

// Decodifica os cinco textos de um registro do arquivo, cortados na capacidade. Chave
// inutilizável: lança plataforma::ErroConversao e `destino` fica como estava.
void DecodificaRegistro(const TRegQuestao& arquivo, TRegQuestao& destino);

// Volta as tabelas ao estado do início do programa (para os testes).
void ZerarQuestoes();
