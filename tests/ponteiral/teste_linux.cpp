// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Ponteiral no Linux: o lançador .desktop que ele escreve, lido e executado por ferramentas do
// próprio sistema (desktop-file-validate e gio launch).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// Mensagens de falha legíveis.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString NomeLancador = QStringLiteral("Quiqueta 2022.desktop");

// The code stays -1 when the process crashes or runs out of time, so a check for 0 cannot pass by
// accident.
struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

// A file that cannot be opened reads as empty text, which lets a test poll for the mark before it
// exists.
QString Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The ASSERT leaves only this function: the failure is recorded, but the caller carries on. The
// folder must already exist.
void Grava(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(dados);
}

// Each test gets its own temporary tree: "casa" stands in for HOME, "outra" is the working
// directory of the processes and "marca" is the file the fake game writes. Instala prepares a game
// folder and Roda starts programs inside this environment.
class PonteiralLinux : public testing::Test {
protected:
    QTemporaryDir tmp;
    QString casa, outra, marca;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        casa = tmp.filePath("casa");
        outra = tmp.filePath("outra pasta");
        marca = tmp.filePath("marca.txt");
        // Creates "casa" as well. The desktop folder is deliberately left out here, so the first
        // run finds none.
        QDir().mkpath(casa + "/.config");
        QDir().mkpath(outra);
        DefineArea("Área de Trabalho");
    }

    // A área de trabalho como o usuário a configurou (user-dirs.dirs), relativa à casa.
    void DefineArea(const QString& relativa) {
        // $HOME goes into the file literally, for the reader of the file to resolve: "Mesa/Nova"
        // gives XDG_DESKTOP_DIR="$HOME/Mesa/Nova".
        Grava(casa + "/.config/user-dirs.dirs",
              ("XDG_DESKTOP_DIR=\"$HOME/" + relativa + "\"\n").toUtf8());
    }
    // Fixed to the folder SetUp configures; it does not follow a later DefineArea with another
    // name.
    QString Area() const { return casa + "/Área de Trabalho"; }

    // Monta a pasta do jogo: o Ponteiral e um Quiqueta falso que anota como foi iniciado.
    QString Instala(const QString& nome) {
        const QString pasta = tmp.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(pasta));
        EXPECT_TRUE(QFile::copy(PONTEIRAL, pasta + "/Ponteiral"));
        // The script writes two lines to the mark: the path it was started by and its working
        // directory with symbolic links resolved.
        Grava(pasta + "/Quiqueta",
              "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$(pwd -P)\" > \"$QUIQUETA_MARCA\"\n");
        // A file written through QFile gets no execute permission, so without this the script
        // could not be started.
        const auto exe = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(pasta + "/Ponteiral", exe);
        QFile::setPermissions(pasta + "/Quiqueta", exe);
        return pasta;
    }

    Execucao Roda(const QString& programa, const QStringList& args = {}) {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("HOME", casa);
        amb.insert("XDG_CONFIG_HOME", casa + "/.config");
        amb.insert("QUIQUETA_MARCA", marca);
        p.setProcessEnvironment(amb);
        p.setWorkingDirectory(outra); // nunca a pasta do jogo
        p.start(programa, args);
        Execucao r;
        // After the kill, the second wait lets the process end before QProcess is destroyed. The
        // failure is recorded here, so callers need not tell a timeout from another error.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "não terminou: " << programa.toStdString();
            return r;
        }
        // exitCode means nothing after a crash, hence the -1.
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.saida = QString::fromUtf8(p.readAllStandardOutput());
        r.erros = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QStringList ConteudoArea() const {
        // Hidden entries count too, so a leftover temporary file with a leading dot would be
        // noticed.
        return QDir(Area()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(PonteiralLinux, LancadorAbreOJogoNaPastaDoJogoMesmoComNomesDificeis) {
    struct Caso {
        QString nome;
        bool peloGio;
    };
    // Com % o lançador é válido (vira %%), mas o GLib procura o programa sem desfazer o %%.
    const Caso casos[] = {
        {"Pasta do Jogo", true},
        {"Copa \"São João\" $HOME \\d", true},
        {"'certo' `já` ; & | <> * ? # ( ) ~", true},
        {"100% certo", false},
    };
    for (const auto& [nome, peloGio] : casos) {
        SCOPED_TRACE(nome.toStdString());
        // A mark left by the previous case would hide a game started too early or one not started
        // at all.
        QFile::remove(marca);
        const QString pasta = Instala(nome);

        Execucao r = Roda(pasta + "/Ponteiral");
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.saida + r.erros, "") << "sucesso é silencioso";
        EXPECT_FALSE(QFile::exists(marca)) << "o Ponteiral não pode iniciar o jogo";

        const QString lancador = Area() + "/" + NomeLancador;
        ASSERT_TRUE(QFileInfo(lancador).isFile());
        EXPECT_TRUE(QFileInfo(lancador).permissions() & QFile::ExeOwner);
        const QString texto = Le(lancador);
        EXPECT_TRUE(texto.contains("\nName=Quiqueta 2022\n")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("\nIcon=")) << texto.toStdString();

        Execucao v = Roda(DESKTOP_VALIDATE, {lancador});
        EXPECT_EQ(v.codigo, 0) << (v.saida + v.erros).toStdString() << texto.toStdString();

        if (!peloGio) continue;
        // O gio lê Exec e Path como qualquer ambiente GNOME: aspas, escapes e pasta de trabalho.
        Execucao g = Roda(GIO, {"launch", lancador});
        EXPECT_EQ(g.codigo, 0) << g.erros.toStdString();
        QElapsedTimer relogio;
        relogio.start();
        // gio may return before the game has written its mark, so wait for both lines, for at most
        // 10 seconds.
        while (Le(marca).count('\n') < 2 && relogio.elapsed() < 10000)
            QThread::msleep(20);
        // The script reports its folder through pwd -P, so the expected path must have its links
        // resolved too, in case the temporary folder is reached through one.
        const QString pastaReal = QFileInfo(pasta).canonicalFilePath();
        EXPECT_EQ(Le(marca), pastaReal + "/Quiqueta\n" + pastaReal + "\n") << texto.toStdString();
    }
}

TEST_F(PonteiralLinux, SegundaExecucaoReescreveOMesmoLancador) {
    const QString pasta = Instala("Jogo");
    ASSERT_EQ(Roda(pasta + "/Ponteiral").codigo, 0);
    const QString lancador = Area() + "/" + NomeLancador;
    const QString primeiro = Le(lancador);
    // Spoiling the content proves that the second run really writes, instead of keeping a launcher
    // it finds in place.
    Grava(lancador, "estragado");

    // Roda reads this member, so the second run starts from another folder; equal text then shows
    // that the launcher does not depend on the working directory.
    outra = tmp.filePath("terceira");
    QDir().mkpath(outra);
    ASSERT_EQ(Roda(pasta + "/Ponteiral").codigo, 0);
    EXPECT_EQ(ConteudoArea(), QStringList{NomeLancador}); // nenhum temporário sobrando
    EXPECT_EQ(Le(lancador), primeiro);
    EXPECT_TRUE(QFileInfo(lancador).permissions() & QFile::ExeOwner);
}

TEST_F(PonteiralLinux, AreaDeTrabalhoQueAindaNaoExisteECriada) {
    // Neither "Mesa" nor "Nova" exists, so both levels have to be created.
    DefineArea("Mesa/Nova");
    const QString pasta = Instala("Jogo");
    ASSERT_EQ(Roda(pasta + "/Ponteiral").codigo, 0);
    EXPECT_TRUE(QFileInfo(casa + "/Mesa/Nova/" + NomeLancador).isFile());
}

// Falhas que valem também para root: caminhos que passam por um arquivo comum.
TEST_F(PonteiralLinux, LancadorQueNaoPodeSerGravadoEAvisadoComCodigoDeErro) {
    struct Caso {
        const char* descricao;
        const char* area;    // relativa à casa
        const char* prepara; // arquivo comum a criar, ou pasta no lugar do lançador
    };
    const Caso casos[] = {
        {"área de trabalho é um arquivo", "mesa", "mesa"},
        {"área de trabalho dentro de um arquivo", "mesa/dentro", "mesa"},
        {"lançador é uma pasta", "Área de Trabalho", nullptr},
    };
    const QString pasta = Instala("Jogo");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Undoes the previous case, whatever it left: "mesa" may be a file, which
        // removeRecursively does not delete, and the desktop may hold the folder from the last
        // case.
        QDir(casa + "/mesa").removeRecursively();
        QFile::remove(casa + "/mesa");
        QDir(Area()).removeRecursively();
        DefineArea(c.area);
        // With "mesa/dentro" the plain file is the parent, so the desktop cannot be created under
        // it. Without a file to prepare, a folder takes the launcher's own name.
        if (c.prepara)
            Grava(casa + "/" + c.prepara, "um arquivo comum");
        else
            QDir().mkpath(Area() + "/" + NomeLancador);

        Execucao r = Roda(pasta + "/Ponteiral");
        // A crash would also give a nonzero code (-1); the message checked next tells an orderly
        // failure from it.
        EXPECT_NE(r.codigo, 0);
        EXPECT_TRUE(r.erros.contains("Não foi possível")) << r.erros.toStdString();
        // The obstacle must survive the failed attempt: the file keeps its content, or the folder
        // stays alone on the desktop with no temporary file beside it.
        if (c.prepara)
            EXPECT_EQ(Le(casa + "/" + c.prepara), "um arquivo comum");
        else
            EXPECT_EQ(ConteudoArea(), QStringList{NomeLancador});
    }
}

} // namespace
