#include "shell/trava.h"

#include "album/jogadores.h"
#include "plataforma/caminhos.h"
#include "plataforma/pastadados.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <QSysInfo>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNomeTrava[] = ".Quiqueta.trava";

bool SoLeitura(int erro) { return erro == EROFS || erro == EACCES || erro == EPERM; }

QString Mostrar(int pasta) {
    return plataforma::CaminhoParaMostrar(QStringLiteral("/proc/self/fd/%1/").arg(pasta) +
                                          QString::fromLatin1(kNomeTrava));
}

} // namespace

QStringList PastasDaTrava() {
    return plataforma::PastasGravadas();
}

QStringList ArquivosRegravados() {
    return {plataforma::CaminhoComMarcas(plataforma::kBancoComMarcas),
            plataforma::CaminhoComMarcas(plataforma::kLegendasComMarcas), CaminhoJogadores()};
}

QString NomeArquivoTrava() {
    return QString::fromLatin1(kNomeTrava);
}

QString TextoJogoJaAberto(const QString& trava) {
    return QStringLiteral("O Quiqueta já está aberto nesta pasta.\r"
                          "Use a janela do jogo que já está aberta: esta cópia vai fechar sem "
                          "mexer em nada.\r\r"
                          "Se nenhum Quiqueta estiver aberto, apague o arquivo\r%1")
        .arg(QDir::toNativeSeparators(trava));
}

QString TravaDoJogo::Mensagem() const {
    switch (resultado_) {
    case Resultado::Travada:
        return {};
    case Resultado::Ocupada:
        return TextoJogoJaAberto(problema_);
    case Resultado::NaoComum:
        return QStringLiteral("O arquivo de trava do Quiqueta\r%1\rnão é um arquivo comum: é "
                              "uma pasta, um link ou um canal com esse nome.\r"
                              "O Quiqueta não vai abrir, para não gravar por cima de outra "
                              "cópia. Apague esse item e abra o jogo de novo.")
            .arg(problema_);
    case Resultado::Falhou:
        break;
    }
    const plataforma::Causa causa = plataforma::CausaDoErro(erro_);
    return QStringLiteral("Não foi possível criar o arquivo de trava do Quiqueta\r%1\r%2\r"
                          "O Quiqueta não vai abrir: sem a trava, duas cópias abertas gravariam "
                          "uma por cima da outra e perderiam jogadores.%3")
        .arg(problema_, plataforma::TextoCausaAbertura(causa, erro_),
             causa == plataforma::Causa::DiscoCheio
                 ? QStringLiteral(" Libere espaço no disco e abra o jogo de novo.")
                 : QString());
}

TravaDoJogo::TravaDoJogo() = default;
TravaDoJogo::~TravaDoJogo() { Soltar(); }

void TravaDoJogo::Soltar() {
    for (const Trava& t : travas_) {
        // Só apaga se o arquivo ainda é o nosso.
        struct stat meu, atual;
        if (t.Fd >= 0 && ::fstat(t.Fd, &meu) == 0 &&
            ::fstatat(t.Pasta, t.Nome.constData(), &atual, AT_SYMLINK_NOFOLLOW) == 0 &&
            meu.st_dev == atual.st_dev && meu.st_ino == atual.st_ino)
            ::unlinkat(t.Pasta, t.Nome.constData(), 0);
        if (t.Fd >= 0) ::close(t.Fd);
        ::close(t.Pasta); // solta o flock da pasta
    }
    travas_.clear();
}

TravaDoJogo::Resultado TravaDoJogo::Travar(const QStringList& pastas) {
    Soltar();
    problema_.clear();
    erro_ = 0;
    resultado_ = Resultado::Travada;
    std::vector<std::pair<dev_t, ino_t>> vistas;

    const auto falhar = [&](Resultado r, int pasta, int erro) {
        resultado_ = r;
        erro_ = erro;
        problema_ = Mostrar(pasta);
        Soltar();
        return r;
    };

    for (const QString& p : pastas) {
        const QByteArray nome = QFile::encodeName(p.isEmpty() ? QStringLiteral(".") : p);
        const int pasta = ::open(nome.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta < 0) continue; // pasta que não existe: nada será gravado nela
        // A pasta de verdade, não o caminho: um link ou uma montagem da mesma pasta é a mesma
        // trava (e a mesma pasta duas vezes travaria contra si mesma).
        struct stat sp;
        if (::fstat(pasta, &sp) != 0 ||
            std::find(vistas.begin(), vistas.end(), std::pair(sp.st_dev, sp.st_ino)) !=
                vistas.end()) {
            ::close(pasta);
            continue;
        }
        vistas.emplace_back(sp.st_dev, sp.st_ino);

        // A trava de verdade é um flock na própria pasta, seguro pela vida do jogo: o sistema o
        // solta quando o processo morre, vale para todo caminho que chega à pasta, e não depende
        // de ler o arquivo de trava (vazio, com lixo, de outro usuário).
        const bool daPasta = ::flock(pasta, LOCK_EX | LOCK_NB) == 0;
        const bool ocupada = !daPasta && errno == EWOULDBLOCK; // senão: sem flock em pastas
        int fd = -1;
        Resultado r = ocupada && !daPasta ? Resultado::Ocupada : Resultado::Travada;
        int erro = 0;
        bool semTrava = false;
        for (int tentativa = 0; tentativa < 3 && fd < 0 && r == Resultado::Travada && !semTrava;
             ++tentativa) {
            struct stat st;
            if (::fstatat(pasta, kNomeTrava, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (!S_ISREG(st.st_mode)) {
                    r = Resultado::NaoComum;
                    break;
                }
                if (!daPasta) {
                    // Sem flock na pasta: vale o flock no próprio arquivo de trava.
                    const int outra = ::openat(pasta, kNomeTrava,
                                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                    if (outra < 0 && errno == ENOENT) continue;
                    const bool viva = outra < 0 || (::flock(outra, LOCK_SH | LOCK_NB) != 0 &&
                                                    errno == EWOULDBLOCK);
                    if (outra >= 0) ::close(outra);
                    if (viva) {
                        r = Resultado::Ocupada;
                        break;
                    }
                }
                // Trava de um jogo que morreu: sai a velha, entra a nossa.
                if (::unlinkat(pasta, kNomeTrava, 0) != 0 && errno != ENOENT) {
                    if (SoLeitura(errno)) semTrava = true; // pasta onde nada se grava
                    else {
                        r = Resultado::Falhou;
                        erro = errno;
                    }
                    break;
                }
            }
            fd = ::openat(pasta, kNomeTrava, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC,
                          0644);
            if (fd >= 0) break;
            if (errno == EEXIST) continue;
            if (SoLeitura(errno)) {
                // Pasta somente leitura: o jogo não grava nada nela, não há o que proteger.
                semTrava = true;
            } else {
                r = Resultado::Falhou;
                erro = errno;
            }
        }
        if (fd >= 0) {
            // O número do processo, para quem olhar o arquivo; quem manda é o flock.
            const QByteArray conteudo = QByteArray::number(qint64(::getpid())) +
                                        "\nQuiqueta\n" + QSysInfo::machineHostName().toUtf8() +
                                        '\n';
            const bool cheio = plataforma::CosturaDisco()->FalharAoGravar(Mostrar(pasta), 0);
            if ((!daPasta && ::flock(fd, LOCK_EX | LOCK_NB) != 0) || cheio ||
                ::write(fd, conteudo.constData(), size_t(conteudo.size())) != conteudo.size() ||
                ::fsync(fd) != 0) {
                // Sem a trava inteira no disco não se joga: uma trava vazia não protege nada.
                erro = cheio ? ENOSPC : (errno ? errno : EIO);
                r = Resultado::Falhou;
                ::unlinkat(pasta, kNomeTrava, 0);
                ::close(fd);
                fd = -1;
            }
        } else if (r == Resultado::Travada && !semTrava) {
            r = Resultado::Ocupada; // três tentativas perdidas para outra cópia que chegava
        }
        if (r != Resultado::Travada) {
            const Resultado f = falhar(r, pasta, erro);
            ::close(pasta);
            return f;
        }
        if (fd < 0 && !daPasta) {
            ::close(pasta);
            continue;
        }
        // Pasta somente leitura com flock: fica só o flock, sem arquivo.
        travas_.push_back({fd, pasta, fd >= 0 ? QByteArray(kNomeTrava) : QByteArray()});
    }
    return Resultado::Travada;
}
