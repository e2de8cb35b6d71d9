// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registro de legenda das figurinhas (160 bytes), o mesmo no arquivo e na tabela em memória.
#include "plataforma/textocurto.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// Quantas figurinhas há: números de 1 a kFigurinhas. O arquivo de legendas é regravado com
// exatamente kFigurinhas registros a cada sorteio; a última nunca sai (o sorteio vai de 1 a
// kFigurinhasSorteaveis). O número fica no CMakeLists.txt da raiz (QUIQUETA_FIGURINHAS), que
// também diz à compilação quantas figuras desenhar.
constexpr int kFigurinhas = QUIQUETA_FIGURINHAS;
constexpr int kFigurinhasSorteaveis = kFigurinhas - 1;
// Contadores de figurinhas do álbum de cada jogador.
constexpr int kFigurinhasAlbum = 1200;
// Vagas da tabela de legendas em memória; um arquivo maior tem só as primeiras carregadas.
constexpr int kMaxLegendas = 2000;
static_assert(kFigurinhas <= kMaxLegendas);

constexpr int kCapLegenda = 150; // caracteres de uma legenda

#pragma pack(push, 1)
struct TLegenda {
    std::uint8_t Livre1[4];                // sem uso; regravado como veio
    plataforma::TextoCurto<kCapLegenda> Legenda; // legenda da figurinha
    std::uint8_t Sorteada;                 // 1 = já sorteada
    std::uint8_t Livre2[4];                // sem uso; regravado como veio
};
#pragma pack(pop)

static_assert(sizeof(TLegenda) == 160);
static_assert(offsetof(TLegenda, Legenda) == 4);
static_assert(offsetof(TLegenda, Sorteada) == 155);
static_assert(offsetof(TLegenda, Livre2) == 156);


// Tabela de legendas (vagas 0..kMaxLegendas-1; a figurinha d fica na vaga d-1) e o caminho do
// arquivo: pasta do programa + PastaImg\LegendasImg.Dat.
extern TLegenda TabLegendas[kMaxLegendas];
extern QString NomeArqLegenda;

// Carrega a tabela do arquivo. Arquivo que não abre: caixa de erro e tabela zerada. Um
// registro incompleto no fim ocupa a sua vaga com o resto zerado.
void CarregaLegendas();
// Carrega a tabela se ainda não foi carregada (nem tentada) neste jogo.
void CarregaLegendasSeFaltam();

// Sorteia um número de 1 a kFigurinhasSorteaveis (só os não sorteados quando SemRepetir),
// marca-o na tabela e regrava o arquivo. Com 20 ou menos ainda não sorteados, começa um ciclo
// novo (todos desmarcados). Falha ao gravar: caixa de erro e plataforma::ErroES (a marca fica
// na memória).
int SorteiaLegenda(bool SemRepetir);

// Leva um número escrito como texto a uma largura fixa (Lado 'E' preenche à esquerda, 'D' à
// direita; Separador ' ' = sem parte decimal separada). Ex.: ("7", 5, 0, 'E', '0', ' ')
// dá "00007".
QString FormatarNumero(QString Valor, std::uint8_t Tamanho, std::uint8_t Decimais, QChar Lado,
                       QChar Preenche, QChar Separador);

// Troca, sem diferenciar maiúsculas, cada ocorrência de De por Para em Texto, quando De e
// Para diferem. De vazio não troca nada.
void TrocarTexto(QString& Texto, const QString& De, const QString& Para);

// Volta a tabela ao estado do início do programa (para os testes).
void ZerarLegendas();
