// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/decodifica.h"

#include "plataforma/erros.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Dígito da posição `pos` (contando de 1), ou -1 se não houver dígito ali.
int Digito(QByteArrayView chave, qsizetype pos) {
    // Checked before indexing, so callers may pass any position, even with a short or empty key.
    if (pos < 1 || pos > chave.size()) return -1;
    const char c = chave[pos - 1];
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

[[noreturn]] void ChaveInvalida(const QString& motivo) {
    throw plataforma::ErroConversao(QStringLiteral("Chave de embaralhamento inválida: ") + motivo);
}

} // namespace

// Position 7 says where the amount is, and position 6 gives its sign: odd adds, even subtracts.
// With the key "0050013", position 7 holds 3, position 3 holds 5 and position 6 holds 1, so the
// result is +5; a 2 in position 6 would give -5.
int DeslocamentoChave(QByteArrayView chave) {
    const int sentido = Digito(chave, 6);
    if (sentido < 0) ChaveInvalida(QStringLiteral("a posição 6 não tem um dígito."));
    const int p = Digito(chave, 7);
    if (p < 0) ChaveInvalida(QStringLiteral("a posição 7 não tem um dígito."));
    if (p == 0) ChaveInvalida(QStringLiteral("a posição 7 aponta para a posição 0."));
    // The key has at least 7 bytes by now, so only an 8 or a 9 can point past its end.
    if (p > chave.size())
        ChaveInvalida(QStringLiteral("a posição 7 aponta além do fim da chave (%1).").arg(p));
    const int n = Digito(chave, p);
    if (n < 0) ChaveInvalida(QStringLiteral("a posição %1 não tem um dígito.").arg(p));
    return (sentido % 2 != 0) ? n : -n;
}

// Runs the real reading, so the two cannot disagree about which keys serve.
bool ChaveUtilizavel(QByteArrayView chave) {
    try {
        DeslocamentoChave(chave);
        return true;
    } catch (const plataforma::ErroConversao&) {
        return false;
    }
}

qsizetype DecodificaEm(QByteArrayView texto, int k, char* destino) {
    if (texto == MarcaVazio) return 0;
    const qsizetype n = texto.size();
    const char* origem = texto.data();
    // Cada par troca de lugar e soma k, com volta em 256; o último de tamanho ímpar fica.
    // Oito bytes (quatro pares) de cada vez: a carga do banco cheio decodifica ~1,4 MB.
    static_assert(std::endian::native == std::endian::little);
    // Copies k into all eight bytes. A negative k becomes its value modulo 256: -2 turns into
    // 0xFE, and adding that wraps to the same byte as subtracting 2.
    const std::uint64_t kk = 0x0101010101010101ULL * static_cast<std::uint8_t>(k);
    // With the top bit of each byte masked off, two bytes add up to at most 0xFE, so no carry
    // leaves the byte; the XOR then puts the top bits in.
    constexpr std::uint64_t pares = 0x00FF00FF00FF00FFULL, baixos = 0x7F7F7F7F7F7F7F7FULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, origem + i, 8);
        x = ((x & pares) << 8) | ((x >> 8) & pares);
        // Soma byte a byte, sem vai-um de um byte para o outro.
        x = ((x & baixos) + (kk & baixos)) ^ ((x ^ kk) & ~baixos);
        std::memcpy(destino + i, &x, 8);
    }
    // Takes the pairs left after the blocks. With 13 bytes, the block loop does 0 to 7, this one 8
    // to 11, and byte 12 is copied unchanged. For k = 3, "AB" becomes "ED".
    for (; i + 1 < n; i += 2) {
        const auto a = static_cast<unsigned char>(origem[i]);
        const auto b = static_cast<unsigned char>(origem[i + 1]);
        destino[i] = static_cast<char>(static_cast<unsigned char>(b + k));
        destino[i + 1] = static_cast<char>(static_cast<unsigned char>(a + k));
    }
    if (n % 2 != 0) destino[n - 1] = origem[n - 1];
    return n;
}

QByteArray DecodificaCampo(QByteArrayView texto, QByteArrayView chave) {
    const int k = DeslocamentoChave(chave);
    QByteArray saida(texto.size(), Qt::Uninitialized);
    // The buffer starts uninitialized at full size; cutting it to the returned length leaves
    // nothing unwritten, and gives an empty result for the marker.
    saida.truncate(DecodificaEm(texto, k, saida.data()));
    return saida;
}

QByteArray Embaralhar(QByteArrayView texto, int k) {
    // Starting from a copy keeps the last byte of an odd-sized text as it is, matching the
    // decoder.
    QByteArray saida(texto.data(), texto.size());
    for (qsizetype i = 0; i + 1 < saida.size(); i += 2) {
        const auto a = static_cast<unsigned char>(texto[i]);
        const auto b = static_cast<unsigned char>(texto[i + 1]);
        saida[i] = static_cast<char>(static_cast<unsigned char>(b - k));
        saida[i + 1] = static_cast<char>(static_cast<unsigned char>(a - k));
    }
    return saida;
}

QByteArray EmbaralharCampo(QByteArrayView texto, int k) {
    if (texto.isEmpty()) return MarcaVazio.toByteArray();
    return Embaralhar(texto, k);
}
