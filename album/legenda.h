#pragma once
// Registro de legenda das figurinhas (160 bytes), o mesmo no arquivo e na tabela em memória.
#include "plataforma/textocurto.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TLegenda {
    std::uint8_t Livre1[4];                // sem uso; regravado como veio
    plataforma::TextoCurto<150> Legenda;   // legenda da figurinha
    std::uint8_t Sorteada;                 // 1 = já sorteada
    std::uint8_t Livre2[4];                // sem uso; regravado como veio
};
#pragma pack(pop)

static_assert(sizeof(TLegenda) == 160);
static_assert(offsetof(TLegenda, Legenda) == 4);
static_assert(offsetof(TLegenda, Sorteada) == 155);
static_assert(offsetof(TLegenda, Livre2) == 156);

constexpr int kMaxLegendas = 2000;
