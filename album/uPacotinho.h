// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pacotinho de figurinhas: o pacotinho que uma partida ganhou é aberto uma vez só; a abertura
// sorteia tantas figurinhas quantas a partida ganhou (até dez), mostra cada uma numa vaga e a
// acrescenta ao álbum do jogador em jogo. Sair sem abrir abre antes: o prêmio nunca se perde.
#include "album/colecao.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <array>
#include <cstdint>

class TfPacotinho : public plataforma::TForm {
    Q_OBJECT
public:
    TfPacotinho();

    static constexpr int kVagas = Pacotinho::kVagas;
    // Quanto tempo as figurinhas de um pacotinho aberto na saída ficam à vista.
    static constexpr int kMostrarAoSair = 1500;

    plataforma::TLabel* lb01;
    plataforma::TPanel *p01, *p02, *p03, *p04, *p05, *p06, *p07, *p08, *p09, *p10;
    plataforma::TImage *im01, *im02, *im03, *im04, *im05, *im06, *im07, *im08, *im09, *im10;
    plataforma::TBitBtn* BitBtn1; // "Abrir pacotinho de figurinhas"
    plataforma::TBitBtn* BitBtn2; // "Colar no Álbum"
    plataforma::TImage* imFundo;
    plataforma::TLabel* lbGanhas; // "Você ganhou N figurinhas!"
    plataforma::TLabel* lbDica;   // o que fazer agora
    // Aviso ao leitor de tela das figurinhas novas (rótulo vazio de 1 pixel).
    plataforma::TLabel* lbAviso;

    // O pacotinho que a janela mostra, colado no álbum do jogador em jogo.
    Pacotinho& Modelo() { return pacotinho_; }
    const Pacotinho& Modelo() const { return pacotinho_; }

    // Uma partida ganhou FigurinhasGanhas figurinhas: há um pacotinho fechado para abrir.
    void NovoPacotinho();

    void FormActivate() override;
    void FormClose() override;
    void BitBtn1Click();
    void BitBtn2Click();

    // Figura da vaga k (1 a 10).
    plataforma::TImage* FiguraDaVaga(int k) const { return figuras_[k - 1]; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MostrarEstado();
    Album album_{JogadorAtual};
    Pacotinho pacotinho_{album_, [] { return SorteiaLegenda(false); }};
    std::array<plataforma::TImage*, kVagas> figuras_{};
};

// "Você ganhou 3 figurinhas!" (no singular para uma).
QString TextoFigurinhasGanhas(int n);
