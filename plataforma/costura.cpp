// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/costura.h"

#include "plataforma/dialogos.h"
#include "plataforma/zeragem.h"

namespace plataforma {

std::vector<std::function<void()>>& detalhe::Restauradores() {
    static std::vector<std::function<void()>> v;
    return v;
}

void RestaurarServicos() {
    for (const auto& r : detalhe::Restauradores()) r();
    NovaExibicao();
}

} // namespace plataforma

// Zerada junto com todo o estado global.
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Servicos, "plataforma/costura",
                                   &plataforma::RestaurarServicos);
}
