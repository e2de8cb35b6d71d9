// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/colecao.h"

#include <algorithm>
#include <utility>

// Tracks the open page and sticker counts of one player's album, and opens the packet won in a
// match. Album points at the player record and reads its counters on each call, so the record must
// outlive it. Page moves go through IrPara, which does the clamping. A packet goes from Novo to
// Abrir, which passes each drawn number to Album::Colar.
Album::Album(TJogador& jogador, int figurinhas) : jogador_(&jogador), figurinhas_(figurinhas) {}

void Album::DefinirColecao(int figurinhas) {
    figurinhas_ = figurinhas;
    // Uma coleção menor não deixa a página aberta além da última.
    IrPara(pagina_);
}

int Album::Sorteaveis() const {
    return std::max(figurinhas_ - 1, 0);
}

void Album::IrPara(int p) {
    // UltimaPagina is at least 1 even for an empty collection, so the bounds given to clamp are
    // never inverted.
    pagina_ = std::clamp(p, 1, UltimaPagina());
}

void Album::Anterior() {
    IrPara(pagina_ - 1);
}

void Album::Proxima() {
    IrPara(pagina_ + 1);
}

int Album::PrimeiraPaginaComFigurinha() const {
    for (int n = 1; n <= figurinhas_; ++n)
        if (Tem(n)) return PaginaDaFigurinha(n);
    return 1;
}

int Album::UltimaPaginaComFigurinha() const {
    for (int n = figurinhas_; n >= 1; --n)
        if (Tem(n)) return PaginaDaFigurinha(n);
    return 1;
}

int Album::Contador(int n) const {
    // TJogador::Figurinhas throws outside 1 to 1200; returning 0 here lets a larger collection
    // still be shown.
    return n >= 1 && n <= kFigurinhasAlbum ? jogador_->Figurinhas(n) : 0;
}

int Album::Copias(int n) const {
    return n <= figurinhas_ ? Contador(n) : 0;
}

int Album::TemNaPagina(int p) const {
    int tem = 0;
    for (int kk = 1; kk <= kPorPagina; ++kk) tem += Tem(FigurinhaDaVaga(p, kk));
    return tem;
}

std::int32_t Album::ContarRepetidas() const {
    std::int32_t total = 0;
    // Counters of 3, 1 and 0 add 2, 0 and 0; without max, a missing sticker would subtract one.
    for (int n = 1; n <= kFigurinhasAlbum; ++n) total += std::max(Contador(n) - 1, 0);
    return total;
}

int Album::ContarDiferentes() const {
    int total = 0;
    for (int n = 1; n <= Sorteaveis(); ++n) total += Tem(n);
    return total;
}

int Album::Colar(int n) {
    std::uint8_t& copias = jogador_->Figurinhas(n);
    // Incrementing a byte at 255 would wrap to 0 and the player would lose the sticker.
    if (copias < kMaxCopias) ++copias;
    return copias;
}

Pacotinho::Pacotinho(Album& album, Sorteio sortear)
    : album_(&album), sortear_(std::move(sortear)) {}

void Pacotinho::Novo(int ganhas) {
    ganhas_ = std::max(ganhas, 0);
    fechado_ = ganhas_ > 0;
}

void Pacotinho::EsvaziarVagas() {
    vagas_.fill(0);
}

int Pacotinho::Abrir(const std::function<void(int, int)>& mostrar,
                     const std::function<void(int, int, int)>& colada) {
    // Um pacotinho por partida: aberto, só volta a abrir com o próximo que uma partida ganhar.
    if (!fechado_) return 0;
    // Cleared before the loop, so a packet interrupted by an exception still counts as opened.
    fechado_ = false;
    const int qtd = std::min(ganhas_, kVagas);
    int coladas = 0;
    for (int k = 1; k <= qtd; ++k) {
        const int n = sortear_();
        if (mostrar) mostrar(k, n);
        const int copias = album_->Colar(n);
        vagas_[k - 1] = n;
        ++coladas;
        if (colada) colada(k, n, copias);
    }
    return coladas;
}
