// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Textos curtos dos registros: um byte de tamanho e uma área fixa de N bytes em Windows-1252.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace plataforma {

// Conversões Windows-1252 <-> QString. O que a página de código não representa vira '?'.
QByteArray ParaWin1252(const QString& texto);
QString DeWin1252(const QByteArray& bytes);
// Diz se o texto cabe inteiro em Windows-1252 (sem trocar nada por '?').
bool RepresentavelWin1252(const QString& texto);

template <std::size_t N> struct TextoCurto {
    static_assert(N >= 1 && N <= 255, "o byte de tamanho só conta até 255");
    std::uint8_t Tamanho;
    char Dados[N];

    // Um byte de tamanho maior que a área é lido como a área: nunca se lê além do campo.
    std::size_t TamanhoValido() const { return Tamanho > N ? N : Tamanho; }

    QByteArray Bytes() const { return QByteArray(Dados, static_cast<qsizetype>(TamanhoValido())); }
    QString Texto() const { return DeWin1252(Bytes()); }

    // Grava os bytes cortados na capacidade; o resto da área fica como estava.
    void DefinirBytes(const QByteArray& b) {
        const std::size_t n = std::min<std::size_t>(N, static_cast<std::size_t>(b.size()));
        if (n > 0) std::memcpy(Dados, b.constData(), n);
        Tamanho = static_cast<std::uint8_t>(n);
    }
    void DefinirTexto(const QString& t) { DefinirBytes(ParaWin1252(t)); }
};

} // namespace plataforma
