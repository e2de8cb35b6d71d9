// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "apoio/apoio.h"
#include "plataforma/caminhos.h"
#include "shell/trava.h"

namespace {

const QString kTrava = QStringLiteral(".Quiqueta.trava");

void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    QDirIterator it(de, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString destino = para + '/' + QDir(de).relativeFilePath(it.filePath());
        // Uma trava ou um temporário que sobrou de quem jogou na pasta da compilação não é do
        // jogo.
        if (it.fileName() == kTrava || it.fileName().contains(QStringLiteral(".gravando.")))
            continue;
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
        for (auto it = montagens_.rbegin(); it != montagens_.rend(); ++it)
            ::umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
        if (!nativa_.isEmpty()) std::filesystem::remove_all(std::string(nativa_.constData()));
    }

    QString Executavel() const {
        return programa_ + QStringLiteral("/") +
               QFileInfo(QStringLiteral(QUIQUETA_EXECUTAVEL)).fileName();
    }

    // O jogo como o jogador (uid 65534), dono das duas pastas.
    QProcess& AbrirComoJogador() {
        comoJogador_ = true;
        QProcess& p = Abrir();
        comoJogador_ = false;
        return p;
    }
    void DarPastasAoJogador() {
        for (const QString& p : {raiz_.path(), raiz_.filePath(QStringLiteral("Jogos do João"))})
            ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0755), 0);
        for (const QString& p : {programa_, trabalho_}) {
            QProcess c;
            c.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), p});
            ASSERT_TRUE(c.waitForFinished(30000));
            ASSERT_EQ(c.exitCode(), 0);
        }
    }

    // Monta um tmpfs (ou uma pasta por bind) em `onde`. false: o sistema recusou, e o teste
    // diz isso.
    bool Montar(const QString& onde, const char* tipo, const QString& origem = {},
                unsigned long flags = 0, const char* opcoes = nullptr) {
        const QByteArray o = QFile::encodeName(origem);
        if (::mount(origem.isEmpty() ? tipo : o.constData(), QFile::encodeName(onde).constData(),
                    tipo, flags, opcoes) != 0) {
            std::printf("[ AVISO    ] mount recusado (%s)\n", std::strerror(errno));
            return false;
        }
        montagens_ << onde;
        return true;
    }

    QProcess& Abrir() {
        auto p = std::make_unique<QProcess>();
        if (comoJogador_) {
            p->setProgram(QStringLiteral("setpriv"));
            p->setArguments({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), executavel_.isEmpty() ? Executavel() : executavel_});
        } else {
            p->setProgram(executavel_.isEmpty() ? Executavel() : executavel_);
        }
        p->setWorkingDirectory(trabalho_);
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        amb.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        amb.insert(QStringLiteral("HOME"), raiz_.filePath(QStringLiteral("casa")));
        if (semCasa_) {
            amb.remove(QStringLiteral("HOME"));
            amb.remove(QStringLiteral("XDG_DATA_HOME"));
        }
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

    // O jogo não abre: diz por quê (um trecho da caixa), sai com 1 e não toca em nada.
    void NaoAbre(const QStringList& trechos) {
        const auto antes = Retrato({programa_, trabalho_});
        QProcess& p = Abrir();
        ASSERT_TRUE(p.waitForFinished(30000)) << "o jogo não terminou";
        EXPECT_EQ(p.exitCode(), 1);
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        for (const QString& t : trechos)
            EXPECT_TRUE(erro.contains(t)) << "esperava \"" << t.toStdString() << "\" em "
                                          << erro.toStdString();
        EXPECT_TRUE(antes == Retrato({programa_, trabalho_})) << "o jogo mudou algum arquivo";
    }

    static void PoeTrava(const QString& trava, const QByteArray& conteudo, uid_t dono, mode_t modo) {
        apoio::GravarArquivo(trava, conteudo);
        const QByteArray t = QFile::encodeName(trava);
        ASSERT_EQ(::chown(t.constData(), dono, dono), 0);
        ASSERT_EQ(::chmod(t.constData(), modo), 0);
    }

    QTemporaryDir raiz_;
    QString programa_, trabalho_, executavel_;
    QStringList montagens_;
    QByteArray nativa_;
    bool comoJogador_ = false, semCasa_ = false;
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

// ---- travas que sobraram de um jogo morto: assumidas, seja qual for o conteúdo ou o dono

// Número de um processo que já terminou.
QByteArray PidMorto() {
    QProcess p;
    p.start(QStringLiteral("true"));
    p.waitForStarted(10000);
    const qint64 pid = p.processId();
    p.waitForFinished(10000);
    return QByteArray::number(pid ? pid : 999999);
}

struct TravaVelha {
    const char* Nome;
    QByteArray (*Conteudo)();
    uid_t Dono;
    mode_t Modo;
    bool JogoComoJogador; // o jogo roda como o jogador (65534); senão, como root
};
void PrintTo(const TravaVelha& t, std::ostream* os) { *os << t.Nome; }

class TravaDeJogoMorto : public UmJogoPorVez, public ::testing::WithParamInterface<TravaVelha> {};

TEST_P(TravaDeJogoMorto, EAssumida) {
    if (::geteuid() != 0) GTEST_SKIP() << "o teste troca donos de arquivo: precisa de root";
    const TravaVelha& t = GetParam();
    if (t.JogoComoJogador) {
    ASSERT_NO_FATAL_FAILURE(DarPastasAoJogador());
    }
    for (const QString& pasta : {programa_, trabalho_})
        ASSERT_NO_FATAL_FAILURE(PoeTrava(Trava(pasta), t.Conteudo(), t.Dono, t.Modo));
    QProcess& jogo = t.JogoComoJogador ? AbrirComoJogador() : Abrir();
    ASSERT_TRUE(Travou(jogo));
}

const TravaVelha kTravasVelhas[] = {
    // O que uma queda de energia logo depois de criar a trava deixa.
    {"Vazia", [] { return QByteArray(); }, 0, 0644, false},
    {"ComLixo", [] { return QByteArray("\xff\xfe lixo\0\n\n-7\n", 14); }, 0, 0644, false},
    {"DeProcessoMorto", [] { return PidMorto() + "\nQuiqueta\noutra\n"; }, 0, 0644, false},
    // Deixada por um "sudo Quiqueta" que morreu: o jogador não pode nem lê-la, mas a pasta é
    // dele.
    {"DeOutroUsuarioIlegivel", [] { return PidMorto() + "\nQuiqueta\n"; }, 0, 0600, true},
    {"DoJogadorComRootAbrindo", [] { return PidMorto() + "\nQuiqueta\n"; }, 65534, 0600, false},
};

INSTANTIATE_TEST_SUITE_P(Tabela, TravaDeJogoMorto, ::testing::ValuesIn(kTravasVelhas),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(UmJogoPorVez, TravaVivaDeOutroUsuarioContinuaValendo) {
    if (::geteuid() != 0) GTEST_SKIP() << "precisa de root para rodar como outro usuário";
    ASSERT_NO_FATAL_FAILURE(DarPastasAoJogador());
    QProcess& primeira = AbrirComoJogador();
    ASSERT_TRUE(Travou(primeira));
    SegundaCopiaRecusada(); // como root
    EXPECT_EQ(primeira.state(), QProcess::Running);
}

// ---- no lugar da trava, algo que não é arquivo: o jogo diz qual é e não abre (nem espera)

struct TravaEstranha {
    const char* Nome;
    void (*Criar)(const QByteArray& caminho);
};
void PrintTo(const TravaEstranha& t, std::ostream* os) { *os << t.Nome; }

class TravaQueNaoEArquivo : public UmJogoPorVez,
                            public ::testing::WithParamInterface<TravaEstranha> {};

TEST_P(TravaQueNaoEArquivo, NaoAbreEDizQual) {
    GetParam().Criar(QFile::encodeName(Trava(trabalho_)));
    NaoAbre({QStringLiteral("não é um arquivo comum"), QDir::toNativeSeparators(Trava(trabalho_))});
    EXPECT_FALSE(QFileInfo::exists(Trava(programa_))) << "uma trava ficou para trás";
}

const TravaEstranha kTravasEstranhas[] = {
    {"Pasta", [](const QByteArray& c) { ASSERT_EQ(::mkdir(c.constData(), 0755), 0); }},
    {"LinkQuebrado", [](const QByteArray& c) { ASSERT_EQ(::symlink("/nao/existe", c.constData()), 0); }},
    {"Canal", [](const QByteArray& c) { ASSERT_EQ(::mkfifo(c.constData(), 0644), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Tabela, TravaQueNaoEArquivo, ::testing::ValuesIn(kTravasEstranhas),
                         [](const auto& info) { return std::string(info.param.Nome); });

// ---- sem HOME, numa instalação que o jogador não grava: a caixa diz por quê, e nada vai
// para a raiz do sistema

TEST_F(UmJogoPorVez, SemCasaAvisaENaoGravaNaRaiz) {
    if (::geteuid() != 0) GTEST_SKIP() << "precisa de root para rodar como outro usuário";
    ASSERT_NO_FATAL_FAILURE(DarPastasAoJogador());
    ASSERT_EQ(::chown(QFile::encodeName(programa_).constData(), 0, 0), 0); // não é do jogador
    const bool raizTinha = QFileInfo::exists(QStringLiteral("/.local/share/quiqueta"));
    semCasa_ = true;
    QProcess& jogo = AbrirComoJogador();
    ASSERT_TRUE(jogo.waitForFinished(30000));
    EXPECT_EQ(jogo.exitCode(), 1);
    const QString erro = QString::fromUtf8(jogo.readAllStandardError());
    EXPECT_TRUE(erro.contains(QStringLiteral("HOME"))) << erro.toStdString();
    if (!raizTinha) {
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/quiqueta")));
    }
}

// ---- a mesma pasta por outro caminho é a mesma trava

TEST_F(UmJogoPorVez, MesmaPastaPorUmLinkEUmaTravaSo) {
    std::filesystem::remove_all(trabalho_.toStdString());
    ASSERT_TRUE(QFile::link(programa_, trabalho_));
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira)); // não trava contra si mesmo
    trabalho_ = programa_;
    SegundaCopiaRecusada();
    EXPECT_EQ(primeira.state(), QProcess::Running) << "a primeira cópia travou contra si mesma";
}

TEST_F(UmJogoPorVez, MesmaPastaPorUmaMontagemEUmaTravaSo) {
    if (!Montar(trabalho_, nullptr, programa_, MS_BIND)) GTEST_SKIP() << "sem mount --bind";
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira)); // não trava contra si mesmo
    trabalho_ = programa_;
    SegundaCopiaRecusada();
    EXPECT_EQ(primeira.state(), QProcess::Running) << "a primeira cópia travou contra si mesma";
}

// ---- disco cheio na abertura: o jogo não abre sem a trava, e nenhum jogador se perde

TEST_F(UmJogoPorVez, DiscoCheioNaAberturaNaoAbreSemTrava) {
    const QByteArray lista = apoio::LerArquivo(trabalho_ + QStringLiteral("/DROVAlbum.dvs"));
    if (!Montar(trabalho_, "tmpfs", {}, 0, "size=256k"))
        GTEST_SKIP() << "sem tmpfs: o caso pela costura está em TravaPelaCostura";
    apoio::GravarArquivo(trabalho_ + QStringLiteral("/DROVAlbum.dvs"), lista);
    const QByteArray enche = QFile::encodeName(trabalho_ + QStringLiteral("/enche"));
    {
        const int fd = ::open(enche.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        char b = 'x';
        const QByteArray bloco(4096, 'x');
        while (::write(fd, bloco.constData(), bloco.size()) > 0) {
        }
        while (::write(fd, &b, 1) > 0) {
        }
        ::close(fd);
    }
    NaoAbre({QStringLiteral("O disco está cheio."), QDir::toNativeSeparators(Trava(trabalho_))});
    EXPECT_FALSE(QFileInfo::exists(Trava(trabalho_)));

    // Com espaço de novo: a primeira cópia abre, a segunda continua recusada, e a lista é a
    // mesma de antes (nenhuma cópia gravou por cima da outra).
    ASSERT_TRUE(QFile::remove(QFile::decodeName(enche)));
    QProcess& primeira = Abrir();
    ASSERT_TRUE(Travou(primeira));
    SegundaCopiaRecusada();
    EXPECT_EQ(primeira.state(), QProcess::Running);
    EXPECT_TRUE(apoio::LerArquivo(trabalho_ + QStringLiteral("/DROVAlbum.dvs")) == lista);
}

// A mesma recusa pela costura do disco, onde montar não é possível.
class TravaPelaCostura : public apoio::Ambiente {};

TEST_F(TravaPelaCostura, SemEspacoParaATravaNaoAbre) {
    plataforma::teste::FalharGravacaoApos(0);
    TravaDoJogo trava;
    EXPECT_EQ(trava.Travar({QDir::currentPath()}), TravaDoJogo::Resultado::Falhou);
    EXPECT_TRUE(trava.Mensagem().contains(QStringLiteral("O disco está cheio.")))
        << trava.Mensagem().toStdString();
    EXPECT_FALSE(QFileInfo::exists(NomeArquivoTrava()));
    plataforma::teste::FalharGravacaoApos(-1);
    EXPECT_EQ(trava.Travar({QDir::currentPath()}), TravaDoJogo::Resultado::Travada);
    EXPECT_EQ(trava.Travadas(), 1);
}

// ---- pastas com nomes que não são texto (Latin-1, como um zip do Windows deixa)

TEST_F(UmJogoPorVez, PastasComNomeQueNaoETextoFuncionam) {
    // O jogo é aberto por links de nomes simples: a pasta do programa vem do caminho real do
    // executável, e a de trabalho do sistema (o link some no chdir).
    nativa_ = QFile::encodeName(raiz_.path()) + "/Jogos \xe9";
    ASSERT_EQ(::rename(QFile::encodeName(raiz_.filePath(QStringLiteral("Jogos do João"))).constData(),
                       nativa_.constData()), 0);
    const QByteArray trabalho = nativa_ + "/\xc1lbuns";
    ASSERT_EQ(::rename(QFile::encodeName(trabalho_).constData(), trabalho.constData()), 0);
    const QString linkPrograma = raiz_.filePath(QStringLiteral("programa"));
    const QString linkTrabalho = raiz_.filePath(QStringLiteral("trabalho"));
    ASSERT_EQ(::symlink((nativa_ + "/Quiqueta").constData(), QFile::encodeName(linkPrograma).constData()), 0);
    ASSERT_EQ(::symlink(trabalho.constData(), QFile::encodeName(linkTrabalho).constData()), 0);
    programa_ = linkPrograma;
    trabalho_ = linkTrabalho;
    const bool raizTinhaTrava = QFileInfo::exists(QStringLiteral("/.Quiqueta.trava"));

    QProcess& jogo = Abrir();
    ASSERT_TRUE(Travou(jogo)); // as travas nas duas pastas de verdade
    // As janelas e os dados são carregados logo depois do menu: nenhuma caixa de erro.
    QTest::qWait(3000);
    ASSERT_EQ(jogo.state(), QProcess::Running);
    const QString erro = QString::fromUtf8(jogo.readAllStandardError());
    EXPECT_FALSE(erro.contains(QStringLiteral("Problemas para abrir"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("Não foi possível"))) << erro.toStdString();
    if (!raizTinhaTrava) {
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.Quiqueta.trava")));
    }
}

} // namespace
