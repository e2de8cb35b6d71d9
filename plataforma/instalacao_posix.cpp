// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/instalacao.h"

namespace plataforma {

bool ProgramaSemDadosDoJogador() { return false; }

} // namespace plataforma
