// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/instalacao.h"
#include "plataforma/caminhos.h"

#include <QFileInfo>

namespace plataforma {

bool ProgramaSemDadosDoJogador() {
    const QString pasta = PastaPrograma();
    return !pasta.isEmpty() && !QFileInfo::exists(pasta + QLatin1String("portatil.txt"));
}

} // namespace plataforma
