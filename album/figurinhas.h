// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figurinha da partida: sorteio com a legenda (arquivo de legendas) e a figura na tela.
#include "album/legenda.h"

namespace plataforma {
class TImage;
class TLabel;
} // namespace plataforma

// Sorteia a figurinha (SorteiaLegenda), carrega a figura PastaImg\imagemNNNNN.bmp em Figura,
// põe o número no Tag de Figura e a legenda em Rotulo; devolve o número. Falha ao gravar o
// arquivo de legendas: caixa de erro e plataforma::ErroES, sem mexer na figura; figura que não
// abre: plataforma::ErroArquivo.
int SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo);

// A figura da figurinha n em Figura e a legenda dela em Rotulo (nada muda se a figura não
// abre: plataforma::ErroArquivo).
void MostrarFigurinha(int n, plataforma::TImage* Figura, plataforma::TLabel* Rotulo);

// O nome da figurinha n para o leitor de tela, com a legenda e as cópias do jogador:
// "Figurinha 47: Fulano (2 cópias)", "Figurinha 48: ainda não tem".
QString NomeDaFigurinha(int n, int copias);
