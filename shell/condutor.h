// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O condutor: o topo do programa. Cria as janelas na ordem de sempre e as abre umas depois das
// outras conforme o que o jogador faz (as janelas pedem por comum/pedidos.h); cada partida tem
// o seu modelo, que ele entrega à janela da partida e ao placar.
#include "match/partida.h"

// Cria as janelas que ainda não existem, na ordem de sempre. Pode ser chamada de novo.
void CriarJanelasQueFaltam();
// A partida da última janela da partida criada (uma vazia antes da primeira): o placar dela
// fica até o placar final ser fechado.
Partida& PartidaAtual();
// Fim da partida: preenche o placar com o resultado e o prêmio da partida, volta o estado dela
// ao início, fecha a partida e mostra o placar em modal; depois que o jogador o fecha, zera o
// placar e, se a partida ganhou figurinhas, abre o pacotinho e o álbum.
void FimDaPartida();
// Depois do placar de uma partida que ganhou figurinhas: o pacotinho e, ao deixá-lo (aberto
// ou não: sair sem abrir abre antes), o álbum na página da primeira figurinha nova; sair do
// álbum grava tudo. Sem figurinhas ganhas, ou sem jogador em jogo, não abre nada.
void AbrirPacotinhoDaPartida();
