// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entrada do jogo: trava as pastas, abre o menu, pede ao condutor as outras janelas e roda o
// laço de mensagens.
#include "shell/condutor.h"

#include <QString>

class QApplication;

// Título, fontes e as oito janelas (o menu primeiro: é a janela principal).
void IniciarQuiqueta(QApplication& app);
// Só o título e o menu; as outras janelas vêm com CriarJanelasQueFaltam.
void IniciarMenu(QApplication& app);
// Trava as pastas do jogo (outra cópia aberta: avisa e devolve 1 sem tocar em arquivo nenhum),
// depois abre o menu e roda o laço até ele fechar; as demais janelas são criadas logo depois
// da primeira pintura do menu. Devolve o código de saída.
int ExecutarQuiqueta(QApplication& app);
// O aviso de quando a pasta do programa não pode ser achada pelo nome.

QString TextoPastaInutilizavel();
