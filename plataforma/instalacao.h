// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// De quem é a pasta do programa numa instalação comum.

namespace plataforma {

// No Windows, a pasta do programa é só do programa (o instalador a põe entre os programas do
// usuário, onde uma atualização a troca inteira): os dados do jogador vão para a pasta de dados
// dele. A cópia portátil (o .zip) traz portatil.txt ao lado do programa e guarda tudo na própria
// pasta. No Linux, a instalação do jogador guarda tudo ao lado do programa, e o pacote do
// sistema se declara na compilação.
bool ProgramaSemDadosDoJogador();

} // namespace plataforma
