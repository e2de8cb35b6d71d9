// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O placar em bolinhas: as bolas que crescem a cada gol e a torcida junto ao nome.
#include "match/uJogo.h"

#include "plataforma/aleatorio.h"
#include "plataforma/espera.h"
#include "comum/estado.h"

#include <algorithm>

using namespace plataforma;

// Draws the score as two rows of balls, goals scored and goals conceded, with the player's name
// after the first. MostraGols and MostraGolsSofridos hide their whole row and then let CresceBola
// grow balls 1 to n in order, so earlier goals are animated again on each call. The free functions
// reach the controls through fJogo, and the two row functions do nothing without it.
TImage* TfJogo::BolaPro(int i) const {
    TImage* const b[] = {imBolaPt1, imBolaPt2, imBolaPt3, imBolaPt4, imBolaPt5, imBolaPt6};
    return b[std::clamp(i, 1, 6) - 1];
}

TImage* TfJogo::BolaContra(int i) const {
    TImage* const b[] = {imBolaPerd1, imBolaPerd2, imBolaPerd3, imBolaPerd4,
                         imBolaPerd5, imBolaPerd6, imBolaPerd7, imBolaPerd8};
    return b[std::clamp(i, 1, 8) - 1];
}

void TfJogo::PosicionarJogador(int x) {
    // Move first: DefinirTextoJogador measures the free width from the label's current x.
    lbJogador->move(x, lbJogador->y());
    DefinirTextoJogador(lbJogador->Caption());
}

void TfJogo::DefinirTextoJogador(const QString& texto) {
    lbJogador->SetCaption(texto);
    // Até a última bolinha dos gols sofridos, com uma folga.
    const int limite = imBolaPerd8->x() - imBolaPt1->width() / 3;
    // A label starting at or past the limit would give zero or less; max keeps the width at 1 or
    // more.
    lbJogador->CaberNaLargura(std::max(1, limite - lbJogador->x()));
    lbJogador->setAccessibleName(texto);
}

void CresceBola(TImage* imagem) {
    if (!imagem) return;
    ProcessarMensagens();
    const int largura = imagem->width(), altura = imagem->height();
    imagem->resize(5, 5);
    imagem->show();
    Esperar(100);
    for (int i = 1; i <= 5; ++i) {
        // The side goes from 5 to 8, 14, 23, 35 and 50 pixels; the size saved above is then
        // restored.
        imagem->resize(imagem->width() + 3 * i, imagem->height() + 3 * i);
        Esperar(100);
        imagem->repaint();
    }
    imagem->resize(largura, altura);
    imagem->repaint();
    if (fJogo) fJogo->Repintar();
}

void MostraGols(int n) {
    if (!fJogo) return;
    for (int i = 1; i <= 6; ++i) fJogo->BolaPro(i)->hide();
    fJogo->lbJogador->hide();
    fJogo->Repintar();
    // Torcida de cada fila; cada uma termina com um espaço antes do nome.
    static const char* const torcida[] = {"",          "Muito bem ",       "Graaaaaande ",
                                          "Mais um gol ", "Gooooooolll, do ", "Goleada ",
                                          "Goooooolll "};
    if (n >= 1 && n <= 6) {
        for (int i = 1; i <= n; ++i) CresceBola(fJogo->BolaPro(i));
        TImage* ultima = fJogo->BolaPro(n);
        // The sixth ball has no next one to line up with, so the name goes 5 pixels past it.
        fJogo->PosicionarJogador(n < 6 ? fJogo->BolaPro(n + 1)->x()
                                       : ultima->x() + ultima->width() + 5);
        // Any other draw leaves the label's previous text standing.
        const int r = Random(3);
        if (r == 1)
            fJogo->DefinirTextoJogador(QStringLiteral("Parabéns ") + fJogo->NomeJogador);
        else if (r == 2)
            fJogo->DefinirTextoJogador(QString::fromUtf8(torcida[n]) + fJogo->NomeJogador);
    }
    fJogo->lbJogador->show();
}

void MostraGolsSofridos(int n) {
    if (!fJogo) return;
    for (int i = 1; i <= 8; ++i) fJogo->BolaContra(i)->hide();
    fJogo->Repintar();
    fJogo->imSair->repaint();
    if (n >= 1 && n <= 8)
        for (int i = 1; i <= n; ++i) CresceBola(fJogo->BolaContra(i));
}
