// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Os sons do jogo: nome do arquivo (o do catálogo que o jogo toca), se toca em laço e a
// receita que o sintetiza.
#include "plataforma/catalogosons.h"
#include "sintese.h"

#include <string>

namespace sons {

struct Som {
    plataforma::Som som;
    std::string nome;
    bool laco;
    Sinal (*receita)();
};

const std::vector<Som>& Catalogo();

// Sintetiza e deixa pronto para gravar: sem graves inaudíveis, sem estalo nas pontas (só
// os que tocam uma vez) e com o pico em -1 dBFS.
Sinal Produzir(const Som& som);

} // namespace sons
