// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/textocurto.h"

#include <QList>
#include <array>

namespace plataforma {
namespace {

// 0x80..0x9F da página 1252; 0 marca posição sem caractere.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ByteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // Posições vazias da página voltam ao próprio byte (ida e volta sem perda).
    if (c >= 0x80 && c < 0xA0 && kFaixa80[c - 0x80] == 0) return c;
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QByteArray ParaWin1252(const QString& texto) {
    QByteArray saida;
    saida.reserve(texto.size());
    // Percorre por ponto de código: um par substituto vira um único '?'.
    const auto u32 = texto.toUcs4();
    for (char32_t c : u32) {
        const int b = c > 0xFFFF ? -1 : ByteDe(static_cast<char16_t>(c));
        saida.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return saida;
}

QString DeWin1252(const QByteArray& bytes) {
    QString saida;
    saida.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char16_t c = b;
        // Posições vazias da página ficam com o valor do próprio byte, como faz o Windows.
        if (b >= 0x80 && b < 0xA0 && kFaixa80[b - 0x80] != 0) c = kFaixa80[b - 0x80];
        saida.append(QChar(c));
    }
    return saida;
}

bool RepresentavelWin1252(const QString& texto) {
    for (char32_t c : texto.toUcs4())
        if (c > 0xFFFF || ByteDe(static_cast<char16_t>(c)) < 0) return false;
    return true;
}

} // namespace plataforma
