// Um jogo de cada vez: o executável de verdade, aberto duas vezes nas mesmas pastas.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sys/time.h>

namespace {

const QString kTrava = QStringLiteral(".Quiqueta.trava");

void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    QDirIterator it(de, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString destino = para + '/' + QDir(de).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir())
            QDir().mkpath(destino);
        else
            ASSERT_TRUE(QFile::copy(it.filePath(), destino)) << destino.toStdString();
    }
}

// Todo arquivo das pastas, byte a byte (as travas incluídas).
QMap<QString, QByteArray> Retrato(const QStringList& pastas) {
    QMap<QString, QByteArray> r;
    for (const QString& pasta : pastas) {
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            QFile f(it.filePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << it.filePath().toStdString();
            r.insert(it.filePath(), f.readAll());
        }
    }
    return r;
}

class UmJogoPorVez : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(raiz_.isValid());
        // Acentos e espaços nos caminhos, como na máquina de muita gente.
        programa_ = raiz_.filePath(QStringLiteral("Jogos do João/Quiqueta"));
        trabalho_ = raiz_.filePath(QStringLiteral("Meus Álbuns"));
        CopiarPasta(QStringLiteral(QUIQUETA_PASTA_JOGO), programa_);
        QDir().mkpath(trabalho_);
        // Uma lista de jogadores que não pode mudar: dois registros de bytes quaisquer.
        QByteArray jogadores(2 * 19304, '\0');
        for (qsizetype i = 0; i < jogadores.size(); ++i)
            jogadores[i] = char(i * 7 % 251);
        QFile f(trabalho_ + QStringLiteral("/DROVAlbum.dvs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jogadores);
    }
    void TearDown() override {
        for (auto& p : jogos_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }

    QProcess& Abrir() {
        auto p = std::make_unique<QProcess>();
        p->setProgram(programa_ + QStringLiteral("/") +
                      QFileInfo(QStringLiteral(QUIQUETA_EXECUTAVEL)).fileName());
        p->setWorkingDirectory(trabalho_);
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        amb.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        amb.insert(QStringLiteral("HOME"), raiz_.filePath(QStringLiteral("casa")));
        p->setProcessEnvironment(amb);
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        jogos_.push_back(std::move(p));
        return *jogos_.back();
    }

    QString Trava(const QString& pasta) const { return pasta + '/' + kTrava; }

    // PID gravado na trava (primeira linha), ou 0.
    static qint64 DonoDaTrava(const QString& trava) {
        QFile f(trava);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return f.readLine().trimmed().toLongLong();
    }

    // Espera o jogo segurar as duas travas (até 30 s no relógio de verdade).
    ::testing::AssertionResult Travou(QProcess& p) {
        for (int i = 0; i < 600; ++i) {
            if (DonoDaTrava(Trava(programa_)) == p.processId() &&
                DonoDaTrava(Trava(trabalho_)) == p.processId())
                return ::testing::AssertionSuccess();
            if (p.state() == QProcess::NotRunning)
                return ::testing::AssertionFailure()
                       << "o jogo terminou: " << p.readAllStandardError().toStdString();
            QTest::qWait(50);
        }
        return ::testing::AssertionFailure() << "as travas não apareceram";
    }

    // A segunda cópia: avisa, sai sozinha com código 1 e não toca em arquivo nenhum.
    void SegundaCopiaRecusada() {
        const auto antes = Retrato({programa_, trabalho_});
        QProcess& segunda = Abrir();
        ASSERT_TRUE(segunda.waitForFinished(30000)) << "a segunda cópia não terminou";
        EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(segunda.exitCode(), 1);
        const QString erro = QString::fromUtf8(segunda.readAllStandardError());
        EXPECT_TRUE(erro.contains(QStringLiteral("O Quiqueta já está aberto nesta pasta.")))
            << erro.toStdString();
        const auto depois = Retrato({programa_, trabalho_});
        EXPECT_EQ(antes.keys(), depois.keys());
        EXPECT_TRUE(antes == depois) << "a segunda cópia mudou algum arquivo";
    }

    QTemporaryDir raiz_;
    QString programa_, trabalho_;
    std::vector<std::unique_ptr<QProcess>> jogos_;
};

TEST_F(UmJogoPorVez, SegundaCopiaAvisaESaiSemTocarEmNada) {
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira));
    SegundaCopiaRecusada();
    EXPECT_EQ(primeira.state(), QProcess::Running);
}

TEST_F(UmJogoPorVez, TravaAntigaDeJogoVivoContinuaValendo) {
    // Um jogo aberto há horas não perde a trava para quem chega depois.
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira));
    const QDateTime tresHorasAtras = QDateTime::currentDateTime().addSecs(-3 * 3600);
    for (const QString& t : {Trava(programa_), Trava(trabalho_)}) {
        const struct timeval tempos[2] = {{tresHorasAtras.toSecsSinceEpoch(), 0},
                                          {tresHorasAtras.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(t).constData(), tempos), 0);
    }
    SegundaCopiaRecusada();
}

TEST_F(UmJogoPorVez, SoPastaDeTrabalhoEmComumTambemRecusa) {
    // Duas instalações do jogo com a mesma pasta de jogadores: os álbuns seriam disputados.
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira));
    const QString outroPrograma = raiz_.filePath(QStringLiteral("Outra Instalação"));
    CopiarPasta(QStringLiteral(QUIQUETA_PASTA_JOGO), outroPrograma);
    programa_ = outroPrograma;
    SegundaCopiaRecusada();
    EXPECT_FALSE(QFileInfo::exists(Trava(outroPrograma)));
}

TEST_F(UmJogoPorVez, TravaDeJogoMortoNaoImpedeOProximo) {
    QProcess& morto = Abrir();
    ASSERT_TRUE(Travou(morto));
    morto.kill(); // SIGKILL: nada é solto
    ASSERT_TRUE(morto.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(Trava(programa_)));
    ASSERT_TRUE(QFileInfo::exists(Trava(trabalho_)));

    QProcess& proximo = Abrir();
    ASSERT_TRUE(Travou(proximo));
    EXPECT_EQ(proximo.state(), QProcess::Running);
}

} // namespace
