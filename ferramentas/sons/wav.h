// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arquivo WAV: PCM de 16 bits, mono, na taxa da síntese.
#include "sintese.h"

#include <filesystem>
#include <string>

namespace sons {

// Cabeçalho RIFF/WAVE com o bloco "fmt " (PCM) e o bloco "data", em little-endian.
std::vector<unsigned char> MontarWav(const Sinal& s);

// Grava inteiro ou não grava: escreve num arquivo ao lado e renomeia por cima.
bool GravarArquivo(const std::filesystem::path& caminho, const std::vector<unsigned char>& bytes,
                   std::string& erro);

} // namespace sons
