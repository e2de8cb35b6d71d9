// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Processo morto (SIGKILL) num momento qualquer da gravação: no disco fica o arquivo antigo
// inteiro ou o novo inteiro, nunca um pedaço. O filho (gravador) regrava em laço e anuncia o
// que vai gravar; o pai mata, confere o arquivo e recomeça a partir do que ficou no disco.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "apoio/apoio_banco.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

constexpr int kMortes = 200;

struct Caso {
    const char* Tipo;
    const char* Arquivo; // relativo à pasta
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.Tipo;
}

QByteArray Sha1(const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex();
}

template <class T> QByteArray Bytes(const T* primeiro, qsizetype n) {
    return QByteArray(reinterpret_cast<const char*>(primeiro), n * qsizetype(sizeof(T)));
}

QByteArray Inicial(const QByteArray& tipo) {
    if (tipo == "banco") return apoio::BancoDe(300);
    if (tipo == "legendas") {
        std::vector<TLegenda> v(kFigurinhas);
        for (int i = 0; i < kFigurinhas; ++i) {
            std::memset(&v[i], 0, sizeof v[i]);
            v[i].Legenda.DefinirTexto(QStringLiteral("Legenda %1").arg(i + 1));
        }
        return Bytes(v.data(), kFigurinhas);
    }
    std::vector<TJogador> v(kMaxJogadores);
    for (int i = 0; i < kMaxJogadores; ++i) {
        std::memset(&v[i], 0, sizeof v[i]);
        v[i].Nome.DefinirTexto(QStringLiteral("Jogador %1").arg(i + 1));
        v[i].Figurinhas(i + 1) = 1;
    }
    return Bytes(v.data(), kMaxJogadores);
}

class MorteNoMeioDaGravacao : public ::testing::TestWithParam<Caso> {};

TEST_P(MorteNoMeioDaGravacao, ArquivoSempreInteiro) {
    const QByteArray tipo = GetParam().Tipo;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QString::fromLatin1(GetParam().Arquivo));
    apoio::GravarArquivo(arquivo, Inicial(tipo));
    const QString dirArquivo = QFileInfo(arquivo).absolutePath();

    std::mt19937 sorteio(20260613u + unsigned(tipo.size()));
    std::uniform_int_distribution<int> atraso(0, 15000); // microssegundos depois de "pronto"
    int noMeio = 0, sobras = 0;
    for (int morte = 0; morte < kMortes; ++morte) {
        SCOPED_TRACE(morte);
        const QByteArray antes = Sha1(apoio::LerArquivo(arquivo));
        QProcess filho;
        filho.start(QStringLiteral(QUIQUETA_GRAVADOR), {QString::fromLatin1(tipo), pasta.path()});
        ASSERT_TRUE(filho.waitForStarted(10000));
        while (!filho.canReadLine())
            ASSERT_TRUE(filho.waitForReadyRead(10000))
                << filho.readAllStandardError().toStdString();
        ASSERT_EQ(filho.readLine(), QByteArray("pronto\n"));
        std::this_thread::sleep_for(std::chrono::microseconds(atraso(sorteio)));
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished(10000));
        ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << "o filho parou sozinho";
        ASSERT_EQ(filho.readAllStandardError(), QByteArray()) << "o filho viu uma falha";

        // O último conteúdo confirmado e o que estava sendo gravado quando veio a morte.
        QByteArray confirmado = antes, pendente;
        for (const QByteArray& l : filho.readAllStandardOutput().split('\n')) {
            if (l.startsWith("vai "))
                pendente = l.mid(4);
            else if (l == "foi")
                confirmado = std::exchange(pendente, {});
        }
        noMeio += !pendente.isEmpty();
        const QByteArray agora = Sha1(apoio::LerArquivo(arquivo));
        ASSERT_TRUE(agora == confirmado || (!pendente.isEmpty() && agora == pendente))
            << "arquivo pela metade ou perdido";

        // O temporário da gravação interrompida fica para trás; o jogo nunca o lê.
        for (const QString& n : QDir(dirArquivo).entryList(QDir::Files | QDir::Hidden))
            if (n != QFileInfo(arquivo).fileName()) {
                ++sobras;
                QFile::remove(QDir(dirArquivo).filePath(n));
            }
    }
    std::printf("%s: %d mortes, %d no meio de uma gravação, %d temporários deixados\n",
                tipo.constData(), kMortes, noMeio, sobras);
    EXPECT_GT(noMeio, 0) << "nenhuma morte caiu no meio de uma gravação";
}

// Morte entre escrever o temporário e trocá-lo pelo arquivo, três vezes: três temporários
// inteiros ficam ao lado do arquivo. O próximo jogo aberto na pasta, com a trava na mão, os
// apaga; o arquivo continua o antigo.
TEST_P(MorteNoMeioDaGravacao, AntesDaTrocaOProximoInicioLimpaOsTemporarios) {
    const QByteArray tipo = GetParam().Tipo;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QString::fromLatin1(GetParam().Arquivo));
    apoio::GravarArquivo(arquivo, Inicial(tipo));
    const QByteArray antes = apoio::LerArquivo(arquivo);
    const QDir dir(QFileInfo(arquivo).absolutePath());
    const auto sobras = [&] {
        QStringList r;
        for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden))
            if (n != QFileInfo(arquivo).fileName() && n != QStringLiteral(".Quiqueta.trava") &&
                n != QStringLiteral("Quiqueta"))
                r << n;
        return r;
    };
    // Um arquivo de outra pessoa com nome parecido fica.
    apoio::GravarArquivo(arquivo + QStringLiteral(".backup"), "meu");

    for (int morte = 0; morte < 3; ++morte) {
        QProcess filho;
        filho.start(QStringLiteral(QUIQUETA_GRAVADOR),
                    {QString::fromLatin1(tipo), pasta.path(), QStringLiteral("pausar")});
        ASSERT_TRUE(filho.waitForStarted(10000));
        QByteArray saida;
        while (!saida.contains("trocando\n")) {
            ASSERT_TRUE(filho.waitForReadyRead(10000)) << filho.readAllStandardError().toStdString();
            saida += filho.readAllStandardOutput();
        }
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished(10000));
    }
    ASSERT_EQ(sobras().size(), 4) << sobras().join(' ').toStdString();
    EXPECT_TRUE(apoio::LerArquivo(arquivo) == antes);

    // O próximo início: o jogo de verdade, com esta pasta como a do programa e a de trabalho.
    const QString jogo = pasta.filePath(QStringLiteral("Quiqueta"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUIQUETA_EXECUTAVEL), jogo));
    QProcess proximo;
    proximo.setProgram(jogo);
    proximo.setWorkingDirectory(pasta.path());
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    amb.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    proximo.setProcessEnvironment(amb);
    proximo.start();
    ASSERT_TRUE(proximo.waitForStarted(10000));
    const QString trava = pasta.filePath(QStringLiteral(".Quiqueta.trava"));
    bool travou = false;
    for (int i = 0; i < 600 && !travou; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        travou = apoio::LerArquivo(trava).startsWith(QByteArray::number(proximo.processId()) + '\n');
        ASSERT_EQ(proximo.state(), QProcess::Running) << proximo.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(travou);
    // A limpeza vem logo depois da trava, antes do menu.
    for (int i = 0; i < 100 && sobras().size() > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    proximo.kill();
    proximo.waitForFinished(10000);
    EXPECT_EQ(sobras(), QStringList{QFileInfo(arquivo).fileName() + QStringLiteral(".backup")});
    EXPECT_TRUE(apoio::LerArquivo(arquivo) == antes);
}

INSTANTIATE_TEST_SUITE_P(CadaArquivo, MorteNoMeioDaGravacao,
                         ::testing::Values(Caso{"banco", "Quest1.Dat"},
                                           Caso{"legendas", "PastaImg/LegendasImg.Dat"},
                                           Caso{"jogadores", "DROVAlbum.dvs"}),
                         [](const auto& info) { return std::string(info.param.Tipo); });

} // namespace
