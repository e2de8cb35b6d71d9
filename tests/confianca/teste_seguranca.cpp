// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Uma pasta que outros usuários gravam (a sala de aula, o computador da família): um segundo
// usuário de verdade planta links e arquivos para fazer o jogo gravar, ler, apagar ou travar o
// que não deve. Cada ataque é feito com o jogo rodando como root e como um jogador comum
// (setpriv), e o arquivo visado tem de ficar byte a byte como estava.
#include "apoio/apoio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kJogador = 65534; // quem joga, quando não é o root
constexpr uid_t kOutro = 4242;    // o outro usuário da pasta (o atacante, ou o colega de grupo)
constexpr gid_t kTurma = 4343;    // o grupo da turma
constexpr qsizetype kRegistro = 19304;

enum class Quem { Root, Jogador };

class PastaCompartilhada : public ::testing::TestWithParam<Quem> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "precisa de root para ter outros usuários de verdade";
        ASSERT_TRUE(raiz_.isValid());
        ASSERT_EQ(::chmod(Nativo(raiz_.path()).constData(), 0755), 0);
        // O filho numa pasta que o jogador alcança.
        programa_ = raiz_.filePath(QStringLiteral("na_pasta"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUIQUETA_NA_PASTA), programa_));
        // A pasta de todos: gravável por qualquer um, com o bit que impede apagar o alheio.
        sala_ = raiz_.filePath(QStringLiteral("sala"));
        ASSERT_EQ(::mkdir(Nativo(sala_).constData(), 0755), 0);
        ASSERT_EQ(::chmod(Nativo(sala_).constData(), 01777), 0);
        // A casa de quem joga, com os arquivos que o atacante quer atingir.
        casa_ = raiz_.filePath(QStringLiteral("casa"));
        ASSERT_EQ(::mkdir(Nativo(casa_).constData(), 0700), 0);
        ASSERT_EQ(::chown(Nativo(casa_).constData(), Uid(), Uid()), 0);
    }
    void TearDown() override {
        for (auto& p : filhos_)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    static QByteArray Nativo(const QString& c) { return QFile::encodeName(c); }
    static uid_t Uid() { return GetParam() == Quem::Root ? 0 : kJogador; }

    // Um arquivo com dono e permissões dados.
    static void Criar(const QString& caminho, const QByteArray& bytes, uid_t dono, gid_t grupo,
                      mode_t modo) {
        apoio::GravarArquivo(caminho, bytes);
        ASSERT_EQ(::chown(Nativo(caminho).constData(), dono, grupo), 0);
        ASSERT_EQ(::chmod(Nativo(caminho).constData(), modo), 0);
    }
    // Um link de verdade, do usuário dado.
    static void Link(const QString& caminho, const QString& alvo, uid_t dono) {
        ASSERT_EQ(::symlink(Nativo(alvo).constData(), Nativo(caminho).constData()), 0);
        ASSERT_EQ(::lchown(Nativo(caminho).constData(), dono, dono), 0);
    }
    static QByteArray Registros(int n, char semente) {
        QByteArray b(n * kRegistro, '\0');
        for (qsizetype i = 0; i < b.size(); ++i)
            b[i] = char(semente + i % 97);
        b[0] = 3; // e-mail de 3 letras
        return b;
    }
    QString Lista() const { return sala_ + QStringLiteral("/DROVAlbum.dvs"); }

    // O filho como quem joga (root, ou o jogador com os grupos dados).
    QProcess& Rodar(const QString& pasta, const QString& acao, const QStringList& grupos = {}) {
        auto p = std::make_unique<QProcess>();
        QStringList args{pasta, acao};
        if (GetParam() == Quem::Root) {
            p->setProgram(programa_);
        } else {
            p->setProgram(QStringLiteral("setpriv"));
            args = QStringList{QStringLiteral("--reuid=%1").arg(kJogador),
                               QStringLiteral("--regid=%1").arg(kJogador),
                               grupos.isEmpty() ? QStringLiteral("--clear-groups")
                                                : QStringLiteral("--groups=") + grupos.join(','),
                               programa_} +
                   args;
        }
        p->setArguments(args);
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("HOME"), casa_);
        p->setProcessEnvironment(amb);
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        filhos_.push_back(std::move(p));
        return *filhos_.back();
    }
    // A próxima linha do filho (vazia se ele terminou antes).
    static QString Linha(QProcess& p) {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(20000)) break;
        return QString::fromUtf8(p.readLine()).trimmed();
    }
    // A linha de carga do filho; as caixas que vieram antes ficam em `antes`.
    static QString Carga(QProcess& p, QString& antes) {
        for (QString l = Linha(p); !l.isEmpty(); l = Linha(p)) {
            if (l.startsWith(QStringLiteral("carregou"))) return l;
            antes += l + u'\n';
        }
        return {};
    }
    // Deixa o filho seguir e devolve tudo o que ele disse até terminar.
    static QString Terminar(QProcess& p) {
        p.write("\n");
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAll());
    }

    QTemporaryDir raiz_;
    QString programa_, sala_, casa_;
    std::vector<std::unique_ptr<QProcess>> filhos_;
};

// A lista é de um colega (todos podem gravá-la); depois da carga ele a troca por um link para
// um arquivo de quem joga. A gravação não segue o link: recusa, e o arquivo fica intacto.
TEST_P(PastaCompartilhada, LinkTrocadoEntreCargaEGravacao) {
    const QString alvo = casa_ + QStringLiteral("/.bashrc");
    const QByteArray antes("export PS1='$ '\n");
    ASSERT_NO_FATAL_FAILURE(Criar(alvo, antes, Uid(), Uid(), 0644));
    ASSERT_NO_FATAL_FAILURE(Criar(Lista(), Registros(1, 'a'), kOutro, kOutro, 0666));
    QProcess& jogo = Rodar(sala_, QStringLiteral("lista"));
    ASSERT_EQ(Linha(jogo), QStringLiteral("carregou 1 ok"));
    ASSERT_TRUE(QFile::remove(Lista()));
    ASSERT_NO_FATAL_FAILURE(Link(Lista(), alvo, kOutro));
    const QString saida = Terminar(jogo);
    EXPECT_TRUE(saida.contains(QStringLiteral("gravou 0"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("link criado por outro usuário"))) << saida.toStdString();
    EXPECT_EQ(apoio::LerArquivo(alvo), antes);
    EXPECT_TRUE(QFileInfo(Lista()).isSymLink());
}

// Um link quebrado plantado no nome da lista: nada é criado do outro lado.
TEST_P(PastaCompartilhada, LinkQuebradoNaoCriaArquivo) {
    const QString alvo = casa_ + QStringLiteral("/novo");
    ASSERT_NO_FATAL_FAILURE(Link(Lista(), alvo, kOutro));
    QProcess& jogo = Rodar(sala_, QStringLiteral("lista"));
    QString caixas;
    EXPECT_EQ(Carga(jogo, caixas), QStringLiteral("carregou 0 falhou"));
    EXPECT_TRUE(caixas.contains(QStringLiteral("link criado por outro usuário"))) << caixas.toStdString();
    const QString saida = Terminar(jogo);
    EXPECT_TRUE(saida.contains(QStringLiteral("gravou 0"))) << saida.toStdString();
    EXPECT_FALSE(QFileInfo::exists(alvo));
    EXPECT_EQ(QDir(casa_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// Um link para um arquivo que só quem joga pode ler (para o root: um arquivo só do root): o
// jogo não o lê (nada dele vai para a lista nem para a tela) e não o grava.
TEST_P(PastaCompartilhada, LinkParaArquivoProtegidoNemLidoNemGravado) {
    const QString alvo = casa_ + QStringLiteral("/segredo");
    const QByteArray antes = Registros(2, 's');
    ASSERT_NO_FATAL_FAILURE(Criar(alvo, antes, Uid(), Uid(), 0600));
    ASSERT_NO_FATAL_FAILURE(Link(Lista(), alvo, kOutro));
    QProcess& jogo = Rodar(sala_, QStringLiteral("lista"));
    QString caixas;
    EXPECT_EQ(Carga(jogo, caixas), QStringLiteral("carregou 0 falhou"));
    EXPECT_TRUE(caixas.contains(QStringLiteral("link criado por outro usuário"))) << caixas.toStdString();
    const QString saida = Terminar(jogo);
    EXPECT_TRUE(saida.contains(QStringLiteral("gravou 0"))) << saida.toStdString();
    EXPECT_EQ(apoio::LerArquivo(alvo), antes);
    struct stat st;
    ASSERT_EQ(::stat(Nativo(alvo).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, Uid());
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Nenhum arquivo novo na sala levou o conteúdo para outro dono.
    EXPECT_EQ(QDir(sala_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DROVAlbum.dvs")});
}

// Na limpeza dos temporários: o de outro usuário e um link com nome de temporário ficam; só o
// temporário de quem joga sai.
TEST_P(PastaCompartilhada, TemporarioAlheioFica) {
    const QString alheio = sala_ + QStringLiteral("/DROVAlbum.dvs.gravando.abc123");
    const QString link = sala_ + QStringLiteral("/DROVAlbum.dvs.gravando.lnk456");
    const QString nosso = sala_ + QStringLiteral("/DROVAlbum.dvs.gravando.meu789");
    const QString alvo = casa_ + QStringLiteral("/fotos");
    ASSERT_NO_FATAL_FAILURE(Criar(alheio, "do outro", kOutro, kOutro, 0644));
    ASSERT_NO_FATAL_FAILURE(Criar(alvo, "fotos", Uid(), Uid(), 0644));
    ASSERT_NO_FATAL_FAILURE(Link(link, alvo, kOutro));
    ASSERT_NO_FATAL_FAILURE(Criar(nosso, "sobra", Uid(), Uid(), 0600));
    const QString saida = Terminar(Rodar(sala_, QStringLiteral("limpar")));
    EXPECT_EQ(saida.trimmed(), QStringLiteral("apagou 1"));
    EXPECT_EQ(apoio::LerArquivo(alheio), QByteArray("do outro"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(apoio::LerArquivo(alvo), QByteArray("fotos"));
    EXPECT_FALSE(QFileInfo::exists(nosso));
}

// Outro usuário segura um flock na pasta (qualquer um que a lê pode): o jogo trava assim mesmo.
TEST_P(PastaCompartilhada, FlockAlheioNaPastaNaoBloqueia) {
    QProcess outro;
    outro.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(kOutro), QStringLiteral("--regid=%1").arg(kOutro),
                 QStringLiteral("--clear-groups"), QStringLiteral("flock"), QStringLiteral("-x"),
                 sala_, QStringLiteral("-c"), QStringLiteral("echo pronto; sleep 60")});
    ASSERT_TRUE(outro.waitForReadyRead(10000));
    ASSERT_EQ(outro.readLine().trimmed(), QByteArray("pronto"));
    QProcess& jogo = Rodar(sala_, QStringLiteral("trava"));
    const QString linha = Linha(jogo);
    EXPECT_TRUE(linha.startsWith(QStringLiteral("trava 0"))) << linha.toStdString();
    // E a trava do jogo vale contra uma segunda cópia.
    QProcess& segunda = Rodar(sala_, QStringLiteral("trava"));
    const QString recusa = Linha(segunda);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("trava 1 O Quiqueta já está aberto")))
        << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("processo %1").arg(jogo.processId())))
        << recusa.toStdString();
    Terminar(segunda);
    Terminar(jogo);
    outro.kill();
    outro.waitForFinished(5000);
}

// A lista da turma: de um colega, do grupo da turma, que o grupo grava. Quem joga grava a
// lista e ela continua do grupo, com as mesmas permissões: o colega continua podendo gravá-la.
TEST_P(PastaCompartilhada, ListaDoGrupoContinuaDoGrupo) {
    const QString turma = raiz_.filePath(QStringLiteral("turma"));
    ASSERT_EQ(::mkdir(Nativo(turma).constData(), 0770), 0);
    ASSERT_EQ(::chown(Nativo(turma).constData(), 0, kTurma), 0);
    ASSERT_EQ(::chmod(Nativo(turma).constData(), 0770), 0);
    const QString lista = turma + QStringLiteral("/DROVAlbum.dvs");
    ASSERT_NO_FATAL_FAILURE(Criar(lista, Registros(1, 't'), kOutro, kTurma, 0660));
    QProcess& jogo = Rodar(turma, QStringLiteral("lista"), {QString::number(kTurma)});
    ASSERT_EQ(Linha(jogo), QStringLiteral("carregou 1 ok"));
    const QString saida = Terminar(jogo);
    EXPECT_TRUE(saida.contains(QStringLiteral("gravou 1"))) << saida.toStdString();
    EXPECT_EQ(apoio::LerArquivo(lista).size(), 2 * kRegistro);
    struct stat st;
    ASSERT_EQ(::stat(Nativo(lista).constData(), &st), 0);
    EXPECT_EQ(st.st_gid, kTurma);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    if (GetParam() == Quem::Root) EXPECT_EQ(st.st_uid, kOutro);
    QProcess colega;
    colega.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=%1").arg(kOutro), QStringLiteral("--regid=%1").arg(kOutro),
                  QStringLiteral("--groups=%1").arg(kTurma), QStringLiteral("test"),
                  QStringLiteral("-w"), lista});
    ASSERT_TRUE(colega.waitForFinished(10000));
    EXPECT_EQ(colega.exitCode(), 0) << "o colega não consegue mais gravar a lista da turma";
}

INSTANTIATE_TEST_SUITE_P(RootEJogador, PastaCompartilhada,
                         ::testing::Values(Quem::Root, Quem::Jogador),
                         [](const auto& info) {
                             return info.param == Quem::Root ? "ComoRoot" : "ComoJogador";
                         });

// Uma lista esparsa de 6 GiB, com o processo limitado a 3 GB de memória: a caixa de que não dá
// para ler, e nada de faltar memória.
TEST(ListaEnorme, CaixaSemEstourarAMemoria) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray lista = QFile::encodeName(pasta.filePath(QStringLiteral("DROVAlbum.dvs")));
    const int fd = ::open(lista.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const bool esparso = ::ftruncate(fd, qint64(6) << 30) == 0;
    ::close(fd);
    if (!esparso) GTEST_SKIP() << "o sistema de arquivos não faz um arquivo esparso de 6 GiB";
    QProcess p;
#if defined(__SANITIZE_ADDRESS__)
    // O AddressSanitizer reserva terabytes de memória virtual e não sobe com ulimit -v: o mesmo
    // limite de 3 GB vem dele mesmo (nenhum pedido nem memória residente acima disso).
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    QStringLiteral("detect_leaks=0:max_allocation_size_mb=3072:hard_rss_limit_mb=3072"));
    p.setProcessEnvironment(ambiente);
    const QString limite = QStringLiteral("true");
#else
    const QString limite = QStringLiteral("ulimit -v 3145728");
#endif
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"), limite + QStringLiteral(" && exec \"$0\" \"$1\" lista"),
             QStringLiteral(QUIQUETA_NA_PASTA), pasta.path()});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write("\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString saida = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.startsWith(QStringLiteral("caixa: Não foi possível ler a lista de jogadores")))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("grande demais"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("carregou 0 falhou"))) << saida.toStdString();
    struct stat st;
    ASSERT_EQ(::stat(lista.constData(), &st), 0);
    EXPECT_EQ(st.st_size, qint64(6) << 30);
}

} // namespace
