// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace sons {

namespace {
// Appends the low 16 bits of v, least significant byte first, and drops anything above them.
// Shifting instead of copying memory gives the same file on any host: 0x1234 goes out as 34 12.
void Poe16(std::vector<unsigned char>& b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
// The low half goes first, so the whole 32-bit value stays little-endian.
void Poe32(std::vector<unsigned char>& b, uint32_t v) {
    Poe16(b, v & 0xFFFF);
    Poe16(b, v >> 16);
}
void Poe(std::vector<unsigned char>& b, const char (&marca)[5]) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(marca[i]));
}
} // namespace

std::vector<unsigned char> MontarWav(const Sinal& s) {
    const uint32_t dados = static_cast<uint32_t>(s.size() * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + dados);
    Poe(b, "RIFF");
    // The RIFF size leaves out the tag and this field, 8 of the 44 header bytes: 100 samples give
    // dados = 200, 236 here and a 244-byte file.
    Poe32(b, 36 + dados);
    Poe(b, "WAVE");
    Poe(b, "fmt ");
    Poe32(b, 16);
    Poe16(b, 1); // PCM
    Poe16(b, 1); // mono
    Poe32(b, TAXA);
    Poe32(b, TAXA * 2);
    Poe16(b, 2);
    Poe16(b, 16);
    Poe(b, "data");
    Poe32(b, dados);
    for (double v : s) {
        // Out-of-range samples saturate: 1.5 would become about 49151, which wraps to a negative
        // value in 16 bits.
        const long q = std::clamp(std::lround(v * 32767.0), -32768L, 32767L);
        Poe16(b, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))));
    }
    return b;
}

bool GravarArquivo(const std::filesystem::path& caminho, const std::vector<unsigned char>& bytes,
                   std::string& erro) {
    std::filesystem::path temporario = caminho;
    temporario += ".tmp";
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error shows up in the test below; a failed
        // open ends there too.
        f.close();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(temporario, ec);
            erro = "não gravou " + temporario.string();
            return false;
        }
    }
    std::error_code ec;
    // The destination is touched only now, with the new content complete in the temporary.
    std::filesystem::rename(temporario, caminho, ec);
    if (ec) {
        std::filesystem::remove(temporario, ec);
        erro = "não substituiu " + caminho.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace sons
