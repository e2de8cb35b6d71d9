// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/bancos.h"
#include "plataforma/erros.h"
#include "match/decodifica.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Chave de 10 caracteres com o sentido na posição 6, a posição p na 7 e a quantidade n em p.
QByteArray Chave(int sentido, int p, int n) {
    QByteArray c("ABCDE00XYZ");
    c[5] = char('0' + sentido);
    c[6] = char('0' + p);
    if (p != 6 && p != 7) c[p - 1] = char('0' + n);
    return c;
}

QByteArray Bytes(std::initializer_list<int> codigos) {
    QByteArray b;
    for (int c : codigos)
        b.append(char(c));
    return b;
}

TEST(Decodifica, CasosDeBorda) {
    struct Caso {
        const char* nome;
        QByteArray texto, chave, esperado;
    };
    const QByteArray marca = MarcaVazio.toByteArray();
    const Caso casos[] = {
        {"marca de vazio", marca, Chave(1, 3, 4), ""},
        {"texto vazio", "", Chave(1, 3, 4), ""},
        {"um caractere fica", "x", Chave(1, 3, 4), "x"},
        {"sentido par e zero só troca", "abcd", Chave(2, 1, 0), "badc"},
        {"ímpar: último fica", "abcde", Chave(3, 9, 1), "cbede"},
        {"250 + 9 dá 3", Bytes({2, 250}), Chave(1, 2, 9), Bytes({3, 11})},
        {"2 - 5 dá 253", Bytes({2, 100}), Chave(0, 4, 5), Bytes({95, 253})},
        // p = 6 e p = 7 leem a quantidade do próprio sentido ou da própria posição.
        {"p = 6", "ab", Chave(3, 6, 0), "ed"},
        {"p = 7 em chave de 7", "ab", "ABCDE17", "ih"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DecodificaCampo(c.texto, c.chave), c.esperado) << c.nome;

    // A marca com um caractere a mais, de qualquer lado, decodifica como texto comum.
    const QByteArray k = Chave(1, 3, 4);
    for (const QByteArray& t : {marca + "!", "!" + marca}) {
        QByteArray esperado = t;
        for (int i = 0; i + 1 < t.size(); i += 2) {
            esperado[i] = char(t[i + 1] + 4);
            esperado[i + 1] = char(t[i] + 4);
        }
        EXPECT_EQ(DecodificaCampo(t, k), esperado);
    }
}

TEST(Decodifica, ChaveInutilizavelLancaMesmoParaAMarca) {
    const QByteArray chaves[] = {
        "",           // curta demais
        "ABCDE",      // sem posição 6
        "ABCDEx3XYZ", // posição 6 não é dígito
        "ABCDE1xXYZ", // posição 7 não é dígito
        "ABCDE10XYZ", // posição 7 é zero
        "ABCDE19",    // aponta além do fim
        "ABCDE13XYZ", // a posição 3 não é dígito
    };
    for (const QByteArray& c : chaves) {
        EXPECT_FALSE(ChaveUtilizavel(c)) << c.constData();
        EXPECT_THROW(DecodificaCampo(MarcaVazio, c), plataforma::ErroConversao) << c.constData();
        EXPECT_THROW(DecodificaCampo("abc", c), plataforma::ErroConversao) << c.constData();
    }
}

TEST(Decodifica, IdaEVoltaComAFerramenta) {
    std::mt19937 r(7);
    banco::Gerador g(99);
    for (int tam = 0; tam <= 150; ++tam)
        for (int vez = 0; vez < 4; ++vez) {
            const QByteArray chave = banco::GerarChave(g);
            ASSERT_TRUE(ChaveUtilizavel(chave));
            ASSERT_EQ(chave.size(), 10);
            QByteArray texto(tam, '\0');
            for (char& c : texto)
                c = char(r() % 256);
            const int k = DeslocamentoChave(chave);
            EXPECT_NE(k, 0);
            EXPECT_EQ(DecodificaCampo(EmbaralharCampo(texto, k), chave), texto)
                << "tamanho " << tam;
        }
}

TEST(Decodifica, TextoQueEmbaralhariaNaMarcaGanhaOutraChave) {
    // O texto que a marca de vazio decodifica com a primeira chave da semente: com essa chave
    // ele seria gravado como a marca e voltaria vazio.
    banco::Gerador g1(5);
    const QByteArray chave1 = banco::GerarChave(g1);
    const int k = DeslocamentoChave(chave1);
    QByteArray perigoso = MarcaVazio.toByteArray();
    for (int i = 0; i + 1 < perigoso.size(); i += 2) {
        const char a = perigoso[i];
        perigoso[i] = char(perigoso[i + 1] + k);
        perigoso[i + 1] = char(a + k);
    }
    ASSERT_EQ(Embaralhar(perigoso, k), MarcaVazio.toByteArray());
    banco::Questao q = apoio::QuestaoSimples(1);
    q.Textos[4] = plataforma::DeWin1252(perigoso);

    banco::Gerador g2(5);
    const TRegQuestao r = banco::CompilarQuestao(q, 1, g2);
    EXPECT_NE(r.Chave.Bytes(), chave1);
    EXPECT_EQ(DecodificaCampo(r.Complemento.Bytes(), r.Chave.Bytes()), perigoso);
}

} // namespace
