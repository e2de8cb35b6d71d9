// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio_dados.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QFile>
#include <array>

namespace {

// Checks reading and writing of fixed-size records against real files, using three-byte records so
// that whole records and leftover bytes are easy to count. Reads go through LerRegistros, either
// directly or by way of LerTudo, which gathers the records and can hand back the read result.
// Writes go through GravarRegistros, and the raw bytes left on disk are then compared.
struct Reg {
    std::array<char, 3> b;
};
static_assert(sizeof(Reg) == 3);

class Registros : public apoio::AmbienteDados {};

std::vector<Reg> LerTudo(const QString& caminho, plataforma::LeituraRegistros* r = nullptr) {
    std::vector<Reg> v;
    auto l = plataforma::LerRegistros<Reg>(caminho, [&](qint64, const Reg& x) {
        v.push_back(x);
        // Returning true keeps the read going; false would end it at this record.
        return true;
    });
    if (r) *r = l;
    return v;
}

} // namespace

TEST_F(Registros, CaudaParcialEIgnorada) {
    struct Caso {
        QByteArray bytes;
        size_t esperados;
    };
    // Five bytes, "abcde", give one record and "de" is dropped; an empty file still counts as
    // opened, with zero records.
    for (const Caso& c : {Caso{"", 0}, Caso{"ab", 0}, Caso{"abc", 1}, Caso{"abcde", 1},
                          Caso{"abcdef", 2}, Caso{"abcdefg", 2}}) {
        const QString arq = Programa("r.dat");
        apoio::GravarArquivo(arq, c.bytes);
        plataforma::LeituraRegistros l;
        const auto v = LerTudo(arq, &l);
        EXPECT_TRUE(l.Aberto);
        ASSERT_EQ(v.size(), c.esperados) << c.bytes.toStdString();
        if (!v.empty()) {
            // For "abcdefg" two records arrive, so mid(3, 3) expects "def" as the last one.
            EXPECT_EQ(std::string(v.back().b.data(), 3), c.bytes.mid(3 * (v.size() - 1), 3).toStdString());
        }
    }
}

TEST_F(Registros, ArquivoAusenteNaoAbre) {
    plataforma::LeituraRegistros l;
    EXPECT_TRUE(LerTudo(Programa("nao-existe.dat"), &l).empty());
    EXPECT_FALSE(l.Aberto);
}

TEST_F(Registros, LeituraParaQuandoOTratadorPede) {
    apoio::GravarArquivo(Programa("r.dat"), "abcdefghi");
    int vistos = 0;
    const auto l = plataforma::LerRegistros<Reg>(Programa("r.dat"), [&](qint64 i, const Reg&) {
        ++vistos;
        // Indexes start at 0: record 0 returns true and record 1 returns false, so two are seen,
        // while Existentes still counts all three in the file.
        return i < 1;
    });
    EXPECT_EQ(vistos, 2);
    EXPECT_EQ(l.Existentes, 3);
}

TEST_F(Registros, GravacaoReescreveInteiro) {
    const QString arq = Programa("r.dat");
    // Twenty old bytes against six new ones, so any old tail left behind would show.
    apoio::GravarArquivo(arq, "xxxxxxxxxxxxxxxxxxxx");
    const std::vector<Reg> v{{{'a', 'b', 'c'}}, {{'d', 'e', 'f'}}};
    int chamadas = 0;
    ASSERT_TRUE(plataforma::GravarRegistros<Reg>(arq, v, [&](qint64) { ++chamadas; }));
    EXPECT_EQ(apoio::LerArquivo(arq), QByteArray("abcdef"));
    EXPECT_EQ(chamadas, 2);
}

TEST_F(Registros, FalhaNoMeioDaGravacaoGuardaOArquivoAntigo) {
    const QString arq = Programa("r.dat");
    apoio::GravarArquivo(arq, "antigo!!!");
    const std::vector<Reg> v{{{'a', 'b', 'c'}}, {{'d', 'e', 'f'}}, {{'g', 'h', 'i'}}};
    plataforma::teste::FalharGravacaoApos(1); // disco cheio no segundo registro
    EXPECT_FALSE(plataforma::GravarRegistros<Reg>(arq, v));
    // Lifts the simulated failure so it does not outlast this test.
    plataforma::teste::FalharGravacaoApos(-1);
    EXPECT_EQ(apoio::LerArquivo(arq), QByteArray("antigo!!!"));
    // A temporary file left in the folder would appear in this listing.
    EXPECT_EQ(QDir(Programa("")).entryList(QDir::Files), QStringList{"r.dat"}); // sem sobras
}

TEST_F(Registros, ArquivoSomenteLeituraNaoESubstituido) {
    const QString arq = Programa("r.dat");
    apoio::GravarArquivo(arq, "abc");
    QFile::setPermissions(arq, QFile::ReadOwner | QFile::ReadUser);
    const std::vector<Reg> v{{{'x', 'y', 'z'}}};
    EXPECT_FALSE(plataforma::GravarRegistros<Reg>(arq, v));
    EXPECT_EQ(apoio::LerArquivo(arq), QByteArray("abc"));
    QFile::setPermissions(arq, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(Registros, PastaInexistenteFalha) {
    const std::vector<Reg> v{{{'x', 'y', 'z'}}};
    EXPECT_FALSE(plataforma::GravarRegistros<Reg>(Programa("nao/existe/r.dat"), v));
}
