// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/textocurto.h"

#include <gtest/gtest.h>

using plataforma::DeWin1252;
using plataforma::ParaWin1252;
using plataforma::TextoCurto;

// Checks the conversion between QString and Windows-1252 bytes, and the fixed-capacity text built
// on it, which keeps one length byte beside its character area. The later tests write those fields
// directly.
TEST(TextoCurto, AcentosEEuroVoltamIguais) {
    const QString t = QStringLiteral("Ação, pênalti, €10 – “ótimo” Ñ ü ß");
    EXPECT_EQ(DeWin1252(ParaWin1252(t)), t);
    EXPECT_EQ(ParaWin1252(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(ParaWin1252(QStringLiteral("ç")), QByteArray("\xe7"));
}

TEST(TextoCurto, CaractereForaDaPaginaViraInterrogacao) {
    EXPECT_EQ(ParaWin1252(QStringLiteral("a☺b")), QByteArray("a?b"));
    // These four UTF-8 bytes become a surrogate pair in the QString; the pair must give one '?',
    // not two.
    EXPECT_EQ(ParaWin1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // emoji
    EXPECT_FALSE(plataforma::RepresentavelWin1252(QStringLiteral("日本")));
    EXPECT_TRUE(plataforma::RepresentavelWin1252(QStringLiteral("Seleção")));
}

TEST(TextoCurto, TodoByteFazIdaEVolta) {
    QByteArray todos;
    // Includes zero and the five bytes Windows-1252 leaves unassigned.
    for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
    EXPECT_EQ(ParaWin1252(DeWin1252(todos)), todos);
}

TEST(TextoCurto, TamanhoMaiorQueAAreaLeSoAArea) {
    TextoCurto<4> t;
    std::memcpy(t.Dados, "abcd", 4);
    t.Tamanho = 200;
    EXPECT_EQ(t.Texto(), QStringLiteral("abcd"));
    t.Tamanho = 2;
    EXPECT_EQ(t.Texto(), QStringLiteral("ab"));
}

TEST(TextoCurto, DefinirCortaNaCapacidadeESemMexerNoResto) {
    TextoCurto<5> t;
    std::memset(t.Dados, 'z', 5);
    t.DefinirTexto(QStringLiteral("éa"));
    EXPECT_EQ(t.Tamanho, 2);
    // The literal is split because "\xe9a" would be read as one longer hex escape. The three 'z'
    // show that bytes past the length stay untouched.
    EXPECT_EQ(QByteArray(t.Dados, 5), QByteArray("\xe9" "azzz"));
    t.DefinirTexto(QStringLiteral("1234567"));
    EXPECT_EQ(t.Tamanho, 5);
    EXPECT_EQ(t.Texto(), QStringLiteral("12345"));
    static_assert(sizeof(TextoCurto<150>) == 151);
}
