// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/bancos.h"
#include "match/questoes.h"
#include "plataforma/dialogos.h"
#include "plataforma/registros.h"
#include "match/decodifica.h"
#include "match/partida.h"
#include "plataforma/aleatorio.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <algorithm>
#include <random>

namespace {

// Puts the loading and saving of the question bank through a real file in the program folder. Each
// test writes bank bytes with Gravar, calls CarregaQuestoes, may mark questions or play a match,
// then calls GravaQuestoes and checks what is on disk. Loading and saving share global state: the
// decoded TabQuestoes, the raw TabQuestoesArq and the count QtdQuestoes, so a save depends on the
// load before it. Questions count from 1, so the record of question q starts at byte (q - 1) * R.
class Questoes : public apoio::AmbienteDadosBanco {
protected:
    QString Banco() const { return Programa(QStringLiteral("Quest1.Dat")); }
    void Gravar(const QByteArray& b) const { CriarNoPrograma(QStringLiteral("Quest1.Dat"), b); }
    QByteArray NoDisco() const { return apoio::LerArquivo(Banco()); }
    // Gives the whole text of the box, native path and cause included, so tests can compare it
    // exactly.
    QString ErroAbrir(plataforma::Causa causa) const {
        return plataforma::TextoErroAbrir(QStringLiteral("NomeArqQuest"),
                                          QDir::toNativeSeparators(Banco()),
                                          plataforma::TextoCausaAbertura(causa));
    }
};

// Posições de bytes em que dois arquivos diferem.
std::vector<qsizetype> Diferencas(const QByteArray& a, const QByteArray& b) {
    std::vector<qsizetype> d;
    // Runs to the longer length, so a missing or extra tail counts as a difference: "abc" against
    // "abcde" gives 3 and 4. The size checks come before the indexing and keep it in range.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) d.push_back(i);
    return d;
}

TEST_F(Questoes, CarregaOsRegistrosInteirosERegravaTudoComoVeio) {
    QByteArray b = apoio::BancoDe(3);
    // A record is longer than 572 bytes, since its mark sits at that offset, so these 100 bytes
    // are only a partial record and the count stays at 3.
    Gravar(b + QByteArray(100, 'z'));
    CarregaQuestoes();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    ASSERT_EQ(QtdQuestoes, 3);
    EXPECT_EQ(QDir::cleanPath(NomeArqQuest), QDir::cleanPath(Banco()));
    for (int i = 1; i <= 3; ++i) {
        const banco::Questao q = apoio::QuestaoSimples(i);
        EXPECT_EQ(TabQuestoes[i].Pergunta.Texto(), q.Textos[0]);
        EXPECT_EQ(TabQuestoes[i].OpCerta.Texto(), q.Textos[1]);
        EXPECT_EQ(TabQuestoes[i].OpErrada1.Texto(), q.Textos[2]);
        EXPECT_EQ(TabQuestoes[i].OpErrada2.Texto(), q.Textos[3]);
        EXPECT_EQ(TabQuestoes[i].Complemento.Texto(), q.Textos[4]);
        // The raw table starts at index 1 and the file at byte 0: for i = 2 the comparison begins
        // at byte R.
        EXPECT_EQ(0, std::memcmp(&TabQuestoesArq[i], b.constData() + (i - 1) * R, R));
        EXPECT_TRUE(QuestaoSorteavel(i));
    }
    // 0 and 4 lie just outside 1..3.
    EXPECT_FALSE(QuestaoSorteavel(0));
    EXPECT_FALSE(QuestaoSorteavel(4));
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), b + QByteArray(100, 'z')); // a cauda parcial volta igual
}

// Repeatable draws in 0..n-1: the seed is fixed and Randomize leaves it alone. n must be at least
// 1, because the distribution does not accept the range 0..-1.
class Semente : public plataforma::Gerador {
public:
    void Randomize() override {}
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

private:
    std::mt19937 g_{45};
};

// O nível vem do byte 566 do registro para o sorteio da partida. Um banco do programa antigo
// (byte zerado) carrega, joga a partida inteira e volta ao disco só com as marcas mudadas.
TEST_F(Questoes, NivelDoRegistroNoSorteio) {
    for (const bool antigo : {false, true}) {
        SCOPED_TRACE(antigo ? "banco antigo" : "banco com níveis");
        QByteArray b = apoio::BancoComNiveis(12);
        if (antigo)
            for (int i = 1; i <= 12; ++i) apoio::Registro(b, i).Nivel = 0;
        Gravar(b);
        CarregaQuestoes();
        ASSERT_EQ(QtdQuestoes, 12);
        // In the bank with levels they go round 1, 2, 3: question 3 has 1 + 2 % 3 = 3 and question
        // 4 is back at 1.
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(NivelDaQuestao(i), antigo ? kNivelNenhum : 1 + (i - 1) % 3) << i;
        Semente sorteios;
        Partida p(BancoDoJogo(), sorteios);
        ASSERT_EQ(p.Abrir(), Abertura::Comeca);
        ASSERT_TRUE(p.SorteiaQuestao());
        if (!antigo) EXPECT_EQ(NivelDaQuestao(p.QuestaoAtual), kNivelFacil);
        // Three right answers, each followed by Seguir, leave the fourth question as the current
        // one; by then the draw must have left the easy level.
        for (int q = 2; q <= 4; ++q) {
            p.MostraOpcoes();
            p.Escolher(p.PosCerta);
            p.Confirmar();
            ASSERT_TRUE(p.Seguir());
        }
        if (!antigo) EXPECT_NE(NivelDaQuestao(p.QuestaoAtual), kNivelFacil);
        GravaQuestoes();
        std::vector<qsizetype> esperadas;
        // The mark of question q is at offset 572 of its record, so question 3 gives 2 * R + 572.
        // The list is sorted because Diferencas returns ascending positions, while the questions
        // of a match can come in another order.
        for (int q : p.QuestoesDaPartida) esperadas.push_back((q - 1) * R + 572);
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(Diferencas(b, NoDisco()), esperadas);
    }
}

TEST_F(Questoes, ArquivoVazioNaoEErroEVoltaVazio) {
    Gravar({});
    CarregaQuestoes();
    EXPECT_EQ(QtdQuestoes, 0);
    EXPECT_TRUE(dialogos_->Caixas.empty());
    GravaQuestoes();
    // Saving zero records must leave an empty file in place, not remove it, so existence is
    // checked as well as size.
    EXPECT_TRUE(QFile::exists(Banco()));
    EXPECT_EQ(NoDisco().size(), 0);
}

TEST_F(Questoes, SoAsMarcasDasSorteadasMudamNoArquivo) {
    QByteArray b = apoio::BancoDe(15);
    // Enchimento com lixo e uma marca 2 (não feita): tudo deve voltar como estava.
    for (int i = 1; i <= 15; ++i) {
        // A reference into b: what is written here goes to disk with Gravar and is also the
        // baseline for Diferencas.
        TRegQuestao& r = apoio::Registro(b, i);
        r.Nivel = char(0xA0 + i); // nenhum nível válido: volta igual
        r.Livre1 = 0x5A;
        r.Livre2[0] = 1;
        r.Livre2[1] = char(i);
        r.Livre2[2] = char(0xFF);
    }
    apoio::Registro(b, 12).JaFeita = 2;
    apoio::Registro(b, 4).JaFeita = 1;
    Gravar(b);
    CarregaQuestoes();
    EXPECT_TRUE(QuestaoSorteavel(12)); // 2 conta como não feita
    EXPECT_FALSE(QuestaoSorteavel(4));
    // Of 15 questions only number 4 is out; number 12, marked 2, still counts.
    EXPECT_EQ(QtdQuestoesSorteaveis(), 14);
    EXPECT_EQ(NivelDaQuestao(3), kNivelNenhum); // byte que não é nível: questão sem nível
    MarcaQuestaoFeita(7);
    MarcaQuestaoFeita(12);
    EXPECT_FALSE(QuestaoSorteavel(7));
    EXPECT_EQ(TabQuestoes[12].JaFeita, 1);
    GravaQuestoes();
    // Questions 7 and 12 start at 6 * R and 11 * R. Question 4 is not listed because its mark was
    // already 1 in the file.
    EXPECT_EQ(Diferencas(b, NoDisco()), (std::vector<qsizetype>{6 * R + 572, 11 * R + 572}));
    const QByteArray depois = NoDisco();
    EXPECT_EQ(depois[6 * R + 572], 1);
    EXPECT_EQ(depois[11 * R + 572], 1);

    // Segunda partida: mesma carga, com as marcas da primeira.
    CarregaQuestoes();
    // The mark now comes from the file, since the tables have just been loaded again.
    EXPECT_FALSE(QuestaoSorteavel(12));
    EXPECT_EQ(TabQuestoes[1].Pergunta.Texto(), apoio::QuestaoSimples(1).Textos[0]);
}

TEST_F(Questoes, ArquivoQueNaoAbreNaoEReescrito) {
    // Uma carga boa antes: as tabelas ficam como estavam após a falha.
    Gravar(apoio::BancoDe(2));
    CarregaQuestoes();
    ASSERT_TRUE(QFile::remove(Banco()));
    CarregaQuestoes();
    EXPECT_EQ(dialogos_->Erros(), std::vector<QString>{ErroAbrir(plataforma::Causa::Ausente)});
    EXPECT_EQ(QtdQuestoes, 0);
    EXPECT_EQ(TabQuestoes[1].Pergunta.Texto(), apoio::QuestaoSimples(1).Textos[0]);
    // The table still holds the text of question 1, so the answer has to follow the count, which
    // is 0, and not the table's contents.
    EXPECT_FALSE(QuestaoSorteavel(1));

    const QByteArray depois = apoio::BancoDe(5); // aparece entre a carga e a regravação
    Gravar(depois);
    // After a failed load the save must write nothing; otherwise the five new records would be
    // lost.
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), depois);
}

TEST_F(Questoes, ArquivoSemPermissaoDeEscrita) {
    const QByteArray b = apoio::BancoDe(3);
    Gravar(b);
    QFile::setPermissions(Banco(), QFile::ReadOwner | QFile::ReadUser);
    CarregaQuestoes();
    // The file can still be read, yet the load refuses it: a bank that could not take the marks
    // back is not used.
    EXPECT_EQ(dialogos_->Erros(), std::vector<QString>{ErroAbrir(plataforma::Causa::SemPermissao)});
    EXPECT_EQ(QtdQuestoes, 0);
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), b);
    QFile::setPermissions(Banco(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(Questoes, FalhaAoRegravarAvisaENaoPerdeOArquivo) {
    const QByteArray b = apoio::BancoDe(4);
    Gravar(b);
    CarregaQuestoes();
    MarcaQuestaoFeita(2);
    // Set after the load, so it affects only the save. With four records, the failure from record
    // 2 on falls in the middle of the writing.
    plataforma::teste::FalharGravacaoApos(2);
    GravaQuestoes();
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].startsWith(
        QStringLiteral("O disco está cheio: não foi possível gravar\r") +
        QDir::toNativeSeparators(Banco()) + u'\r'))
        << dialogos_->Erros()[0].toStdString();
    // The old file stays whole, without even the mark of question 2.
    EXPECT_EQ(NoDisco(), b);
}

TEST_F(Questoes, AlemDe2500CarregaAsPrimeirasEDevolveTodas) {
    QByteArray b = apoio::BancoDe(kMaxQuestoes + 3) + "xy"; // a cauda também volta
    Gravar(b);
    CarregaQuestoes();
    EXPECT_EQ(QtdQuestoes, kMaxQuestoes);
    EXPECT_TRUE(QuestaoSorteavel(kMaxQuestoes));
    EXPECT_FALSE(QuestaoSorteavel(kMaxQuestoes + 1));
    MarcaQuestaoFeita(kMaxQuestoes + 1); // fora das tabelas: nada
    MarcaQuestaoFeita(kMaxQuestoes);
    GravaQuestoes();
    // Only the last question that fits in the tables changes; the three records beyond it and the
    // "xy" tail return untouched.
    EXPECT_EQ(Diferencas(b, NoDisco()),
              std::vector<qsizetype>{(kMaxQuestoes - 1) * qsizetype(R) + 572});
}

TEST_F(Questoes, NumeroForaDaPosicaoNaoESorteadoEVoltaIgual) {
    QByteArray b = apoio::BancoDe(4);
    // Record 2 claims to be 3 and record 4 claims -1. Both still count in QtdQuestoes but leave
    // the draw, while the real record 3 is not affected by the duplicate number.
    apoio::Registro(b, 2).NumRegistro = 3;
    apoio::Registro(b, 4).NumRegistro = -1;
    Gravar(b);
    CarregaQuestoes();
    EXPECT_EQ(QtdQuestoes, 4);
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(std::vector<bool>({QuestaoSorteavel(1), QuestaoSorteavel(2), QuestaoSorteavel(3),
                                 QuestaoSorteavel(4)}),
              std::vector<bool>({true, false, true, false}));
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), b);
}

TEST_F(Questoes, ChavesInutilizaveisUmaCaixaEForaDoSorteio) {
    QByteArray b = apoio::BancoDe(5);
    apoio::Registro(b, 2).Chave.Dados[5] = 'x'; // posição 6 sem dígito
    apoio::Registro(b, 4).Chave.Tamanho = 3;    // curta demais
    Gravar(b);
    CarregaQuestoes();
    const auto erros = dialogos_->Erros();
    ASSERT_EQ(erros.size(), 1u);
    // One box covers both bad keys: it opens with the first, question 2, and its reason, and
    // closes with the total.
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Questão 2 de "))) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains(QStringLiteral("posição 6"))) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].endsWith(QStringLiteral("\r2 questões com chave inválida ficam fora do "
                                                 "sorteio.")))
        << erros[0].toStdString();
    for (int i : {1, 3, 5}) {
        EXPECT_TRUE(QuestaoSorteavel(i));
        EXPECT_EQ(TabQuestoes[i].Pergunta.Texto(), apoio::QuestaoSimples(i).Textos[0]);
    }
    EXPECT_FALSE(QuestaoSorteavel(2));
    EXPECT_FALSE(QuestaoSorteavel(4));
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), b);
}

TEST_F(Questoes, TamanhoAlemDaCapacidadeELidoComoACapacidade) {
    QByteArray b = apoio::BancoDe(1);
    TRegQuestao& r = apoio::Registro(b, 1);
    const QByteArray chave = r.Chave.Bytes();
    // Pergunta de 150 caracteres com byte de tamanho 255: lê 150, nada além do campo.
    const QByteArray longa = QByteArray(150, 'a');
    // The text is scrambled with the shift of the record's own key, so it decodes back to longa.
    // The size byte is changed only afterwards, leaving 255 in the file.
    r.Pergunta.DefinirBytes(Embaralhar(longa, DeslocamentoChave(chave)));
    r.Pergunta.Tamanho = 255;
    // One more than the capacity of 100, the smallest excess.
    r.OpCerta.Tamanho = 101;
    Gravar(b);
    CarregaQuestoes();
    EXPECT_EQ(TabQuestoes[1].Pergunta.Tamanho, 150);
    EXPECT_EQ(TabQuestoes[1].Pergunta.Bytes(), longa);
    EXPECT_EQ(TabQuestoes[1].OpCerta.Tamanho, 100);
    GravaQuestoes();
    EXPECT_EQ(NoDisco(), b); // o byte estranho volta como veio
}

} // namespace
