// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/bancos.h"
#include "match/questoes.h"
#include "match/decodifica.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture for the question bank tool. Most tests write source files or banks into the working
// folder, call Rodar, and check the exit code, the two texts and the files left behind. The codes
// they rely on are 0 for success, 1 for bad content or an unreadable file, 2 for a wrong command
// line, and 3 for record sets that differ. Banks are also edited in place through apoio::Registro,
// whose record numbers start at 1.
class Ferramenta : public apoio::AmbienteDadosBanco {
protected:
    // Roda o bancoquest na pasta de trabalho do teste.
    int Rodar(const QStringList& args) {
        // Both texts are emptied first, so a message found after a run belongs to that run and not
        // to an earlier one.
        saida_.clear();
        erros_.clear();
        // Calls the tool's entry point inside the test process. Only the last two tests start the
        // real executable.
        return banco::Principal(args, saida_, erros_);
    }
    static void Escrever(const QString& nome, const QByteArray& bytes) {
        apoio::GravarArquivo(QDir::current().filePath(nome), bytes);
    }
    static QByteArray Ler(const QString& nome) {
        return apoio::LerArquivo(QDir::current().filePath(nome));
    }
    QString saida_, erros_;
};

// Irregular on purpose: spaces around an answer, one CRLF among LF endings, an empty X:, two blank
// lines between blocks and a capital letter in the level. The theme line comes after the first
// question, so that question counts as having no theme and the second one as "placar".
const QByteArray kFonte1 = "# primeira fonte\n"
                           "P: Quem marcou o gol?\n"
                           "C:   Pelé  \r\n"
                           "E: Garrincha\n"
                           "E: Didi\n"
                           "X:\n"
                           "N: fácil\n"
                           "\n\n"
                           "# tema: placar\n"
                           "P: Quanto vale um gol?\n"
                           "C: Um ponto no placar\n"
                           "E: Dois\n"
                           "E: Três\n"
                           "X: Sempre um.\n"
                           "N: Difícil\n";
// Begins with a UTF-8 byte order mark and ends without a line break. The mark must not hide the
// first "P:", and the last line must still be read.
const QByteArray kFonte2 = "\xEF\xBB\xBFP: Qual é a cor do cartão de expulsão?\n"
                           "C: Vermelho\nE: Amarelo\nE: Azul\nX: Vermelho expulsa; amarelo "
                           "adverte.\nN: médio";

TEST_F(Ferramenta, CompilaFontesQueOJogoLeDeVolta) {
    Escrever("a.txt", kFonte1);
    Escrever("b.txt", kFonte2);
    ASSERT_EQ(Rodar({"compilar", "-o", "Q.Dat", "a.txt", "b.txt"}), 0) << erros_.toStdString();
    QByteArray banco = Ler("Q.Dat");
    ASSERT_EQ(banco.size(), 3 * R);
    // Numbering runs on across the sources: a.txt gives records 1 and 2, b.txt gives record 3.
    for (int i = 1; i <= 3; ++i) {
        const TRegQuestao& r = apoio::Registro(banco, i);
        EXPECT_EQ(r.NumRegistro, i);
        EXPECT_EQ(r.JaFeita, 0);
        // The OR of the four spare bytes is zero only if each of them is zero.
        EXPECT_EQ(r.Livre1 | r.Livre2[0] | r.Livre2[1] | r.Livre2[2], 0);
        EXPECT_TRUE(ChaveUtilizavel(r.Chave.Bytes()));
    }
    // O nível vai no byte que era enchimento (maiúsculas não importam na fonte).
    EXPECT_EQ(apoio::Registro(banco, 1).Nivel, kNivelFacil);
    EXPECT_EQ(apoio::Registro(banco, 2).Nivel, kNivelDificil);
    EXPECT_EQ(apoio::Registro(banco, 3).Nivel, kNivelMedio);
    // A contagem: total, por arquivo e por tema (o da última linha "# tema:" do arquivo).
    for (const char* linha :
         {"Níveis: 3 questões: fácil 1 (33 %), médio 1 (33 %), difícil 1 (33 %).\n",
          "  a.txt: 2 questões: fácil 1 (50 %), médio 0 (0 %), difícil 1 (50 %)\n",
          "  b.txt: 1 questão: fácil 0 (0 %), médio 1 (100 %), difícil 0 (0 %)\n",
          "  (sem tema): 2 questões: fácil 1 (50 %), médio 1 (50 %), difícil 0 (0 %)\n",
          "  placar: 1 questão: fácil 0 (0 %), médio 0 (0 %), difícil 1 (100 %)\n"})
        EXPECT_TRUE(saida_.contains(QString::fromUtf8(linha))) << linha << saida_.toStdString();
    ASSERT_EQ(Rodar({"verificar", "a.txt", "b.txt"}), 0) << erros_.toStdString();
    EXPECT_TRUE(saida_.contains(QString::fromUtf8("Níveis: 3 questões: fácil 1")))
        << saida_.toStdString();
    // An empty X: is stored as an explicit marker rather than as nothing, and the game reads it
    // back as an empty text further down.
    EXPECT_EQ(apoio::Registro(banco, 1).Complemento.Bytes(), MarcaVazio.toByteArray());
    // The question must not sit in the file as plain text.
    EXPECT_NE(apoio::Registro(banco, 1).Pergunta.Bytes(), QByteArray("Quem marcou o gol?"));

    // O jogo carrega o banco e vê os textos da fonte.
    CriarNoPrograma(QStringLiteral("Quest1.Dat"), banco);
    // The round trip: the game's own loader reads the compiled bytes, so the tool and the game
    // have to agree on layout, keys and character set. The CRLF and the spaces around "Pelé" must
    // be gone by then.
    CarregaQuestoes();
    ASSERT_EQ(QtdQuestoes, 3);
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(TabQuestoes[1].OpCerta.Texto(), QStringLiteral("Pelé"));
    EXPECT_EQ(TabQuestoes[1].Complemento.Texto(), QString());
    EXPECT_EQ(TabQuestoes[3].Pergunta.Texto(),
              QStringLiteral("Qual é a cor do cartão de expulsão?"));
    EXPECT_EQ(QtdQuestoesSorteaveis(), 3);

    // Mesma fonte, mesmos bytes; outra semente, outras chaves.
    ASSERT_EQ(Rodar({"compilar", "-o", "Q2.Dat", "a.txt", "b.txt"}), 0);
    // Without --semente the keys come out the same on each run, so the same sources give the same
    // file byte for byte. Seed 8 changes the content but not the size.
    EXPECT_EQ(Ler("Q2.Dat"), banco);
    ASSERT_EQ(Rodar({"compilar", "--semente", "8", "-o", "Q3.Dat", "a.txt", "b.txt"}), 0);
    EXPECT_NE(Ler("Q3.Dat"), banco);
    EXPECT_EQ(Ler("Q3.Dat").size(), banco.size());
}

TEST_F(Ferramenta, ErrosDaFonteApontamALinhaENadaEGravado) {
    struct Caso {
        QByteArray fonte;
        QString mensagem;
    };
    // One character past the limit of 150.
    const QByteArray longa(151, 'a');
    const Caso casos[] = {
        {"P: a\nC: b\nE: c\n\nP: x\n", "f.txt:1: erro: bloco incompleto: falta a linha 'E:'"},
        {"P: a\nE: b\nE: c\nE: d\nX: e\nN: fácil\n", "f.txt:2: erro: esperava a linha 'C:'"},
        // Sem nível não compila: o jogo precisa dele para a partida subir de nível.
        {"P: a\nC: b\nE: c\nE: d\nX: e\n", "f.txt:1: erro: bloco incompleto: falta a linha 'N:'"},
        {"P: a\nC: b\nE: c\nE: d\nX: e\nP: f\n", "f.txt:6: erro: esperava a linha 'N:'"},
        {"P: a\nC: b\nE: c\nE: d\nX: e\nN: fácil demais\n",
         "f.txt:6: erro: nível \"fácil demais\" desconhecido; use fácil, médio ou difícil"},
        {"P: a\nC: b\nE: c\nE: d\nX: e\nN: médio\nP: f\n", "f.txt:7: erro: bloco com mais de seis"},
        {"\n\nP: " + longa + "\nC: b\nE: c\nE: d\nX: e\nN: fácil\n",
         "f.txt:3: erro: pergunta (P:) com 151 caracteres; cabem 150"},
        {"P: a\nC: b\nE: c ⚽\nE: d\nX: e\nN: fácil\n",
         "f.txt:3: erro: primeira opção errada (E:) tem caracteres que não existem em "
         "Windows-1252: ⚽"},
        {"P: a\nC: Sim\nE: c\nE: sim\nX: e\nN: fácil\n",
         "f.txt:1: erro: a opção certa é igual a uma opção errada"},
        {"P: a\nC: b\nE: c\nE: c\nX: e\nN: fácil\n", "f.txt:1: erro: as duas opções erradas são iguais"},
        {"P: a\nC: b\xff\nE: c\nE: d\nX: e\nN: fácil\n", "f.txt:2: erro: linha não é UTF-8 válido"},
    };
    // Not a bank at all, just bytes to recognise. They must still be there after each failed
    // compilation, so the output may not be opened for writing before the sources have passed.
    Escrever("Q.Dat", "anterior");
    for (const Caso& c : casos) {
        Escrever("f.txt", c.fonte);
        EXPECT_EQ(Rodar({"compilar", "-o", "Q.Dat", "f.txt"}), 1) << c.fonte.toStdString();
        EXPECT_TRUE(erros_.contains(c.mensagem)) << erros_.toStdString();
        EXPECT_EQ(Ler("Q.Dat"), QByteArray("anterior"));
        // verificar has to reach the same verdict with the same message, without writing a bank.
        EXPECT_EQ(Rodar({"verificar", "f.txt"}), 1);
        EXPECT_TRUE(erros_.contains(c.mensagem)) << erros_.toStdString();
    }
    // Repetição é aviso: compila, mas avisa onde está a primeira.
    Escrever("f.txt", "P: Igual?\nC: b\nE: c\nE: d\nX:\nN: fácil\n\nP: igual? \nC: e\nE: f\nE: g\nX:\n"
                      "N: médio\n");
    EXPECT_EQ(Rodar({"compilar", "-o", "Q.Dat", "f.txt"}), 0);
    EXPECT_TRUE(erros_.contains("f.txt:8: aviso: pergunta repetida (igual à de f.txt:1)"))
        << erros_.toStdString();
    // Entre arquivos diferentes, a verificação também acha a repetida.
    Escrever("g.txt", "\n# outra fonte\nP: IGUAL?\nC: b\nE: c\nE: d\nX:\nN: difícil\n");
    EXPECT_EQ(Rodar({"verificar", "f.txt", "g.txt"}), 0);
    EXPECT_TRUE(erros_.contains("g.txt:3: aviso: pergunta repetida (igual à de f.txt:1)"))
        << erros_.toStdString();
}

TEST_F(Ferramenta, VerificaBancoApontandoORegistro) {
    // One bank gathers all the defects, one group for each record, so a single run also proves
    // that an error does not stop the check of the records after it.
    QByteArray b = apoio::BancoDe(5);
    // Index 6 is the position the message calls 7, since messages count from 1. For the same
    // reason a key entry of '0' points to no position.
    apoio::Registro(b, 2).Chave.Dados[6] = '0';
    apoio::Registro(b, 3).NumRegistro = 9;
    apoio::Registro(b, 3).Nivel = 7;
    // Registro 4 repete a pergunta do 1 e tem a certa igual a uma errada.
    banco::Questao q = apoio::QuestaoSimples(1);
    // Makes the second wrong answer equal to the right one. The question text stays that of record
    // 1, which brings the repetition warning too.
    q.Textos[3] = q.Textos[1];
    banco::Gerador g(3);
    apoio::Registro(b, 4) = banco::CompilarQuestao(q, 4, g);
    // Registro 5 decodificado com outra chave: texto com caracteres de controle.
    TRegQuestao& r5 = apoio::Registro(b, 5);
    // The text is scrambled with an offset 100 beyond the one this record's own key gives.
    // Decoding by the key cannot undo that, and the result is caught by its control characters.
    r5.Pergunta.DefinirBytes(
        Embaralhar("Texto comum", DeslocamentoChave(r5.Chave.Bytes()) + 100));
    // The two loose bytes do not make a record. They are reported as a warning at the end of the
    // file.
    Escrever("Q.Dat", b + "12");
    EXPECT_EQ(Rodar({"verificar", "Q.Dat"}), 1);
    for (const char* esperado :
         {"Q.Dat, registro 2: erro: Chave de embaralhamento inválida: a posição 7 aponta para a "
          "posição 0.",
          "Q.Dat, registro 3: erro: NumRegistro é 9, mas deveria ser a posição (3)",
          "Q.Dat, registro 3: aviso: nível 7 desconhecido; o jogo sorteia a questão como sem "
          "nível",
          "Q.Dat, registro 4: erro: a opção certa é igual a uma opção errada",
          "Q.Dat, registro 4: aviso: pergunta repetida (igual à de registro 1)",
          "Q.Dat, registro 5: erro: pergunta (P:) decodificada tem",
          "Q.Dat, fim do arquivo: aviso: 2 bytes a mais"})
        EXPECT_TRUE(erros_.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                  << erros_.toStdString();
    // The colon matters: record 4's warning mentions "registro 1)" and must not be taken for a
    // finding about record 1.
    EXPECT_FALSE(erros_.contains("registro 1:"));

    Escrever("Bom.Dat", apoio::BancoComNiveis(3));
    EXPECT_EQ(Rodar({"verificar", "Bom.Dat"}), 0) << erros_.toStdString();
    EXPECT_TRUE(saida_.contains("Bom.Dat: 3 registros, 0 erro(s), 0 aviso(s)."));
    EXPECT_TRUE(saida_.contains(QString::fromUtf8(
        "Bom.Dat: níveis: 3 questões: fácil 1 (33 %), médio 1 (33 %), difícil 1 (33 %).")))
        << saida_.toStdString();
}

TEST_F(Ferramenta, ListaComoOJogoMostraEContaFeitas) {
    QByteArray b = apoio::BancoComNiveis(4);
    apoio::Registro(b, 2).JaFeita = 1;
    // Only 1 marks a question as already asked. Record 3, with 2, is listed without the note and
    // counts among those still to be drawn.
    apoio::Registro(b, 3).JaFeita = 2;
    // An empty key makes the record unreadable for the game, so it is left out of the draw. The
    // total closes as 4 = 1 asked + 2 to draw + 1 out.
    apoio::Registro(b, 4).Chave.Tamanho = 0;
    Escrever("Q.Dat", b);
    ASSERT_EQ(Rodar({"listar", "Q.Dat"}), 0) << erros_.toStdString();
    EXPECT_TRUE(saida_.contains("# 1\nP: Pergunta 1: quem é o camisa 10?\nC: Certa 1\n"
                                "E: Errada A 1\nE: Errada B 1\nX: Explicação 1\nN: fácil\n"))
        << saida_.toStdString();
    EXPECT_TRUE(saida_.contains("# 2 (já feita)\n"));
    EXPECT_TRUE(saida_.contains("# 3\n"));
    EXPECT_TRUE(saida_.contains("X: Explicação 3\nN: difícil\n"));
    EXPECT_TRUE(saida_.contains("# 4 (fora do sorteio: Chave de embaralhamento inválida"));
    EXPECT_TRUE(saida_.endsWith("# 4 questões no arquivo: 1 já feitas, 2 ainda por sortear, "
                                "1 fora do sorteio\n"))
        << saida_.toStdString();

    // A listagem é uma fonte válida: compila de novo nos mesmos textos e níveis.
    Escrever("lista.txt", saida_.toUtf8());
    // Three questions come back, not four: the record with the unusable key adds no question to
    // the listing read as a source.
    EXPECT_EQ(Rodar({"verificar", "lista.txt"}), 0) << erros_.toStdString();
    EXPECT_TRUE(saida_.contains(QString::fromUtf8("Níveis: 3 questões: fácil 1 (33 %), médio 1 (33 %), "
                                                  "difícil 1 (33 %).")))
        << saida_.toStdString();

    // Um banco anterior aos níveis lista sem a linha N: e diz que falta o nível.
    for (int i = 1; i <= 3; ++i) apoio::Registro(b, i).Nivel = kNivelNenhum;
    Escrever("Q.Dat", b);
    ASSERT_EQ(Rodar({"listar", "Q.Dat"}), 0) << erros_.toStdString();
    // The blank line right after X: shows that N: was omitted, not written empty. Such a listing
    // does not compile again until the levels are filled in, and the closing line says so.
    EXPECT_TRUE(saida_.contains("X: Explicação 1\n\n")) << saida_.toStdString();
    EXPECT_TRUE(saida_.endsWith("; 3 sem nível (falta a linha N: para compilar de novo)\n"))
        << saida_.toStdString();
}

TEST_F(Ferramenta, LimparMudaSoAsMarcas) {
    QByteArray b = apoio::BancoDe(3);
    apoio::Registro(b, 1).JaFeita = 1;
    apoio::Registro(b, 2).JaFeita = 2; // não é marca de feita: fica
    apoio::Registro(b, 3).JaFeita = 1;
    // A nonzero spare byte and the loose tail below must come through untouched. The command
    // changes marks and does not rewrite whole records.
    apoio::Registro(b, 3).Livre2[1] = 9;
    b += "cauda";
    Escrever("Q.Dat", b);
    ASSERT_EQ(Rodar({"limpar", "Q.Dat"}), 0) << erros_.toStdString();
    QByteArray esperado = b;
    // Byte 572 of a record, counted from 0, holds JaFeita. The expected file differs from the
    // original in two bytes, in records 1 and 3. The 2 in record 2 stays and is not counted in "2
    // marca(s)".
    esperado[572] = 0;
    esperado[2 * R + 572] = 0;
    EXPECT_EQ(Ler("Q.Dat"), esperado);
    EXPECT_TRUE(saida_.contains("2 marca(s)"));
}

// A regra da atualização: a cópia do jogador fica só com os mesmos registros, fora as marcas
// (de questão feita no banco, de figurinha sorteada nas legendas).
TEST_F(Ferramenta, MesmosRegistrosForaAsMarcas) {
    const QByteArray b = apoio::BancoDe(3);
    // Both bank copies start equal to the original and get one changed byte each. The captions
    // file is two empty records of 160 bytes.
    QByteArray marcado = b, outroTexto = b, lMarcada(2 * 160, '\0');
    marcado[R + 572] = 1;
    // Flips a single bit outside the mark, the smallest difference that must still count as other
    // content.
    outroTexto[2 * R + 20] = char(outroTexto[2 * R + 20] ^ 1);
    lMarcada[160 + 155] = 1;
    struct Caso {
        QStringList args;
        QByteArray copia, novo;
        int saida;
    };
    // Exit code 3 says the files differ and 0 that they match apart from the marks. One extra byte
    // at the end is already a difference. The same captions pair gives 3 or 0 depending on
    // --legendas, because the mark's place depends on the kind of file.
    const Caso casos[] = {
        {{}, marcado, b, 0},
        {{}, outroTexto, b, 3},
        {{}, b + "x", b, 3},
        {{}, lMarcada, QByteArray(2 * 160, '\0'), 3}, // no banco, 155 não é marca
        {{"--legendas"}, lMarcada, QByteArray(2 * 160, '\0'), 0},
    };
    for (const Caso& c : casos) {
        Escrever("copia.dat", c.copia);
        Escrever("novo.dat", c.novo);
        EXPECT_EQ(
            Rodar(QStringList{"mesmos-registros"} + c.args + QStringList{"copia.dat", "novo.dat"}),
            c.saida)
            << c.args.join(' ').toStdString() << erros_.toStdString();
    }
    // copia.dat is still there from the last round, so the failure comes from the second file. A
    // missing file gives 1, a missing argument 2.
    EXPECT_EQ(Rodar({"mesmos-registros", "copia.dat", "falta.dat"}), 1);
    EXPECT_EQ(Rodar({"mesmos-registros", "copia.dat"}), 2);
}

TEST_F(Ferramenta, Legendas) {
    Escrever("l.txt", "# legendas\n1: Primeira figurinha\n\n2:\n3: Ção  \n");
    ASSERT_EQ(Rodar({"legendas", "-o", "L.Dat", "l.txt"}), 0) << erros_.toStdString();
    const QByteArray l = Ler("L.Dat");
    ASSERT_EQ(l.size(), 3 * 160);
    // The expected third record: byte 4 holds the length, 3 for "Ção", and the text follows from
    // byte 5 in Windows-1252, one byte a letter. The rest is zero, so the trailing spaces of the
    // source are gone. The caption's number is not stored; its place in the file gives it.
    QByteArray r3(160, '\0');
    r3[4] = 3;
    r3.replace(5, 3, "\xC7\xE3o");
    EXPECT_EQ(l.mid(320), r3);
    // Caption 2 is empty, so its length byte is 0. The record still takes its 160 bytes, which
    // keeps caption 3 in the third place.
    EXPECT_EQ(l[160 + 4], 0);

    struct Caso {
        QByteArray fonte;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1: a\n3: c\n", "l.txt:2: erro: falta a legenda 2"},
        {"1: a\n2: b\n2: c\n", "l.txt:3: erro: legenda 2 repetida (já na linha 2)"},
        {"1: a\n" + QByteArray("2: ") + QByteArray(151, 'x') + "\n",
         "l.txt:2: erro: legenda com 151 caracteres; cabem 150"},
        {"1: a\n2 b\n", "l.txt:2: erro: esperava 'N: legenda'"},
        {"1: ☺\n", "l.txt:1: erro: legenda tem caracteres que não existem em Windows-1252"},
    };
    for (const Caso& c : casos) {
        Escrever("l.txt", c.fonte);
        EXPECT_EQ(Rodar({"legendas", "-o", "L.Dat", "l.txt"}), 1);
        EXPECT_TRUE(erros_.contains(QString::fromUtf8(c.mensagem))) << erros_.toStdString();
        // As with the banks, a source with errors leaves the earlier output as it was.
        EXPECT_EQ(Ler("L.Dat"), l);
        EXPECT_EQ(Rodar({"verificar", "l.txt"}), 1);
    }
}

TEST_F(Ferramenta, AjudaEUsoErrado) {
    EXPECT_EQ(Rodar({"--help"}), 0);
    EXPECT_TRUE(saida_.contains("bancoquest compilar"));
    // No command, an unknown command, compilar without -o, -o without a name, and listar without a
    // file. Each is a wrong command line and must send the user to --help.
    for (const QStringList& args :
         {QStringList{}, QStringList{"apagar"}, QStringList{"compilar", "a.txt"},
          QStringList{"compilar", "-o"}, QStringList{"listar"}}) {
        EXPECT_EQ(Rodar(args), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(erros_.contains("--help"));
    }
    // The command line is right here and only the file is missing, so the code is 1 and not 2.
    EXPECT_EQ(Rodar({"listar", "nao-existe.Dat"}), 1);
    EXPECT_TRUE(erros_.contains("nao-existe.Dat"));
}

TEST_F(Ferramenta, ProgramaDevolveCodigoDeSaida) {
    Escrever("f.txt", "P: a\nC: b\n");
    QProcess p;
    // QProcess starts the program in the test's current folder, so the relative name finds the
    // file written above. This checks what the in-process calls cannot: the real exit status and
    // the text on standard error.
    p.start(QStringLiteral(BANCOQUEST_EXE), {"verificar", "f.txt"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardError()).contains("f.txt:1: erro: bloco incompleto"));
}

// Pastas e arquivos com nomes que não são texto (Latin-1, como um zip do Windows deixa): o jogo
// usa essas pastas, e o bancoquest também as abre, para ler e para gravar.
TEST_F(Ferramenta, CaminhosQueNaoSaoTexto) {
    // A lone byte E9 is "é" in Latin-1 but is not valid UTF-8, so a QString could not carry the
    // name faithfully. The folder and its files are therefore handled as raw bytes through the
    // POSIX calls.
    const QByteArray pasta = QFile::encodeName(QDir::currentPath()) + "/Jogos \xe9";
    ASSERT_EQ(::mkdir(pasta.constData(), 0755), 0);
    {
        // The inner block matters: when f is destroyed it writes out its buffer and closes the
        // descriptor it was given, before the tool reads the file.
        QFile f;
        const int fd = ::open((pasta + "/fonte \xe7.txt").constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write(kFonte1);
    }
    const auto rodar = [](const QString& comando) {
        QProcess p;
        // The shell builds the names because QProcess takes its arguments as QString. printf turns
        // octal 351, 347 and 363 into the bytes E9, E7 and F3. The argument after the command
        // becomes $0, which is how the program's path gets in. The commands are joined with &&, so
        // a failure in any of them gives a nonzero exit code.
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"), comando, QStringLiteral(BANCOQUEST_EXE)});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    // As duas saídas: na pasta que não é texto, e com um nome que também não é.
    rodar(QStringLiteral("d=$(printf 'Jogos \\351'); \"$0\" compilar -o \"$d/Quest1.Dat\" "
                         "\"$d/fonte $(printf '\\347').txt\" && \"$0\" compilar -o "
                         "\"$d/c$(printf '\\363')pia.Dat\" \"$d/fonte $(printf '\\347').txt\" && "
                         "\"$0\" verificar \"$d/c$(printf '\\363')pia.Dat\""));
    QFile a, b;
    const int fa = ::open((pasta + "/Quest1.Dat").constData(), O_RDONLY);
    const int fb = ::open((pasta + "/c\xf3pia.Dat").constData(), O_RDONLY);
    ASSERT_GE(fa, 0);
    ASSERT_GE(fb, 0);
    ASSERT_TRUE(a.open(fa, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    ASSERT_TRUE(b.open(fb, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray banco = a.readAll();
    // kFonte1 holds two questions, so the bank has exactly two records.
    EXPECT_EQ(banco.size(), 2 * qsizetype(sizeof(TRegQuestao)));
    // Both outputs come from the same source and the same default seed, so they must be identical
    // whatever their names are.
    EXPECT_EQ(banco, b.readAll());
}

} // namespace
