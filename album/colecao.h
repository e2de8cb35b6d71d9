// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O álbum de figurinhas de um jogador e o pacotinho que uma partida ganhou, sem janela: as
// janelas do álbum e do pacotinho só mostram o que estes dizem e mandam os gestos do jogador.
// Trabalham direto no registro do jogador (o mesmo que vai ao arquivo da lista).
#include "album/jogadores.h"
#include "album/legenda.h"

#include <array>
#include <cstdint>
#include <functional>

constexpr int kFigurinhasPorPagina = 12;

// Página do álbum em que a figurinha n aparece.
constexpr int PaginaDaFigurinha(int n) {
    return (n - 1) / kFigurinhasPorPagina + 1;
}
// Páginas de um álbum com as figurinhas 1 a `figurinhas` (ao menos uma).
constexpr int PaginasDoAlbum(int figurinhas) {
    return figurinhas < 1 ? 1 : PaginaDaFigurinha(figurinhas);
}

// Páginas de 12, tantas quantas a coleção (figurinhas 1 a QtdFigurinhas) enche, a última com
// as que sobram. A página aberta fica sempre entre a primeira e a última.
class Album {
public:
    static constexpr int kPorPagina = kFigurinhasPorPagina;
    // O contador de cada figurinha é um byte.
    static constexpr int kMaxCopias = 255;

    explicit Album(TJogador& jogador, int figurinhas = kFigurinhas);

    TJogador& Jogador() const { return *jogador_; }

    // Figurinhas da coleção que o álbum mostra; o registro tem contadores para 1200, e uma
    // coleção maior só aumenta o álbum.
    int QtdFigurinhas() const { return figurinhas_; }
    void DefinirColecao(int figurinhas);
    // A última figurinha da coleção nunca sai no sorteio.
    int Sorteaveis() const;

    // ---- páginas
    std::int32_t Pagina() const { return pagina_; }
    int UltimaPagina() const { return PaginasDoAlbum(figurinhas_); }
    // Vai à página p, presa entre a primeira e a última.
    void IrPara(int p);
    void Anterior();
    // Na última página, fica nela.
    void Proxima();
    // Home e End: a primeira e a última página que têm figurinha (a 1 num álbum vazio).
    void IrParaPrimeira() { IrPara(PrimeiraPaginaComFigurinha()); }
    void IrParaUltima() { IrPara(UltimaPaginaComFigurinha()); }
    // Contadores além da coleção não contam: não há página para eles.
    int PrimeiraPaginaComFigurinha() const;
    int UltimaPaginaComFigurinha() const;

    // ---- vagas
    // Figurinha que a vaga kk (1 a 12, linha a linha) da página p mostra.
    static int FigurinhaDaVaga(int p, int kk) { return (p - 1) * kPorPagina + kk; }
    // Cópias da figurinha n que o álbum mostra: além da coleção (ou dos contadores), nenhuma.
    int Copias(int n) const;
    bool Tem(int n) const { return Copias(n) >= 1; }
    // Quantas figurinhas da página p o jogador tem.
    int TemNaPagina(int p) const;

    // ---- contagens
    // Cópias além da primeira, somadas em todos os contadores do registro.
    std::int32_t ContarRepetidas() const;
    // Figurinhas diferentes que o jogador tem, entre as que saem no sorteio.
    int ContarDiferentes() const;

    // Cola uma cópia da figurinha n (1 a 1200); o contador para em 255, e quem tem a
    // figurinha continua tendo. Devolve as cópias que o jogador tem agora.
    int Colar(int n);

private:
    // Contador do registro, 0 fora de 1..1200.
    int Contador(int n) const;
    TJogador* jogador_;
    int figurinhas_;
    std::int32_t pagina_ = 1;
};

// O pacotinho de uma partida: aberto uma vez só, com tantas figurinhas quantas a partida ganhou
// (até dez, uma por vaga), cada uma colada no álbum ao sair.
class Pacotinho {
public:
    static constexpr int kVagas = 10;
    // Fonte das figurinhas: um número de 1 a kFigurinhasSorteaveis a cada chamada.
    using Sorteio = std::function<int()>;

    Pacotinho(Album& album, Sorteio sortear);

    // Uma partida ganhou `ganhas` figurinhas: há um pacotinho fechado, se ganhou alguma.
    void Novo(int ganhas);
    bool Fechado() const { return fechado_; }
    int Ganhas() const { return ganhas_; }
    // Cada exibição começa com as vagas vazias: figurinhas de outra partida não passam por
    // novas.
    void EsvaziarVagas();

    // Abre o pacotinho fechado (aberto, não faz nada e devolve 0). Para cada vaga: sorteia,
    // chama mostrar(vaga, n), cola a figurinha no álbum e chama colada(vaga, n, cópias).
    // Se mostrar lança, a abertura para ali: as vagas anteriores ficam coladas, essa e as
    // seguintes não. Devolve quantas foram coladas.
    int Abrir(const std::function<void(int, int)>& mostrar = {},
              const std::function<void(int, int, int)>& colada = {});

    // Figurinha na vaga k (1 a 10); 0 se vazia.
    int FigurinhaDaVaga(int k) const { return vagas_[k - 1]; }
    // Primeira figurinha da abertura desta exibição (0: nenhuma). O álbum abre na página dela.
    int PrimeiraNova() const { return vagas_[0]; }

private:
    Album* album_;
    Sorteio sortear_;
    int ganhas_ = 0;
    bool fechado_ = false;
    std::array<int, kVagas> vagas_{};
};
