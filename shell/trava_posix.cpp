// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A trava em sistemas POSIX: um flock no arquivo de trava de cada pasta.
#include "shell/trava.h"

#include "plataforma/caminhos.h"
#include "plataforma/registros.h"

#include <QFile>
#include <cerrno>
#include <QSysInfo>
#include <algorithm>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kNomeTrava[] = ".Quiqueta.trava";

QString Mostrar(int pasta) {
    return plataforma::CaminhoParaMostrar(QStringLiteral("/proc/self/fd/%1/").arg(pasta) +
                                          QString::fromLatin1(kNomeTrava));
}

QString NomeDoUsuario(uid_t uid) {
    struct passwd pw, *achado = nullptr;
    char buf[4096];
    if (::getpwuid_r(uid, &pw, buf, sizeof buf, &achado) == 0 && achado)
        return QString::fromLocal8Bit(achado->pw_name);
    return QStringLiteral("número %1").arg(uid);
}

// O que a trava de outra cópia diz de quem a segura: processo, computador e usuário.
QString QuemSegura(int fd, const struct stat& st) {
    char buf[512];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    const QList<QByteArray> linhas = QByteArray(buf, n > 0 ? n : 0).split('\n');
    QStringList partes;
    if (const qint64 pid = linhas.value(0).trimmed().toLongLong(); pid > 0)
        partes << QStringLiteral("processo %1").arg(pid);
    if (const QByteArray maquina = linhas.value(2).trimmed(); !maquina.isEmpty())
        partes << QStringLiteral("no computador %1").arg(QString::fromUtf8(maquina.left(64)));
    if (st.st_uid != ::geteuid()) partes << QStringLiteral("do usuário %1").arg(NomeDoUsuario(st.st_uid));
    if (partes.isEmpty()) return {};
    return QStringLiteral("A cópia aberta: %1.").arg(partes.join(QStringLiteral(", ")));
}

} // namespace

void TravaDoJogo::Soltar() {
    for (const Trava& t : travas_) {
        // Só apaga se o nome ainda é do nosso arquivo, e ainda com o flock na mão: quem abriu o
        // arquivo antes de ele sumir vê, depois do flock, que o nome não é mais dele.
        struct stat meu, atual;
        if (::fstat(t.Fd, &meu) == 0 &&
            ::fstatat(t.Pasta, kNomeTrava, &atual, AT_SYMLINK_NOFOLLOW) == 0 &&
            meu.st_dev == atual.st_dev && meu.st_ino == atual.st_ino)
            ::unlinkat(t.Pasta, kNomeTrava, 0);
        ::close(t.Fd);
        ::close(t.Pasta);
    }
    travas_.clear();
}

TravaDoJogo::Resultado TravaDoJogo::Travar(const QStringList& pastas) {
    Soltar();
    problema_.clear();
    quem_.clear();
    erro_ = 0;
    resultado_ = Resultado::Travada;
    std::vector<std::pair<dev_t, ino_t>> vistas;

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
        // Pasta só do usuário que a tem (ninguém mais grava nela).
        const bool pastaPropria = !(sp.st_mode & (S_IWGRP | S_IWOTH));

        // A trava é um flock no arquivo de trava, aberto para escrita: o sistema o solta quando
        // o processo morre, e só quem pode abrir o arquivo (o dono: 0600) o segura. Nada de
        // flock na pasta, que qualquer um que a lê tomaria.
        int fd = -1;
        bool criada = false, semTrava = false;
        Resultado r = Resultado::Travada;
        int erro = 0;
        for (int tentativa = 0; tentativa < 5 && fd < 0 && r == Resultado::Travada && !semTrava;
             ++tentativa) {
            fd = ::openat(pasta, kNomeTrava, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            criada = false;
            if (fd < 0 && errno == ENOENT) {
                fd = ::openat(pasta, kNomeTrava,
                              O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              0600);
                if (fd < 0 && errno == EEXIST) continue;
                criada = fd >= 0;
            }
            struct stat st;
            if (fd < 0) {
                const int e = errno;
                const bool existe = ::fstatat(pasta, kNomeTrava, &st, AT_SYMLINK_NOFOLLOW) == 0;
                if (e == ELOOP || e == ENXIO || (existe && !S_ISREG(st.st_mode))) {
                    r = Resultado::NaoComum;
                } else if (e == EROFS || ::faccessat(pasta, ".", W_OK, AT_EACCESS) != 0) {
                    semTrava = true; // pasta onde o jogo não grava nada: não há o que proteger
                } else if (e == EACCES && existe && st.st_uid != ::geteuid()) {
                    // Trava de outro usuário que não se pode abrir. Numa pasta só nossa, só o
                    // root a pôs ali (um jogo aberto como root que morreu): sai. Numa pasta
                    // compartilhada, é de outra pessoa, e fica.
                    if (sp.st_uid == ::geteuid() && pastaPropria &&
                        ::unlinkat(pasta, kNomeTrava, 0) == 0)
                        continue;
                    r = Resultado::Ocupada;
                    quem_ = QStringLiteral("Ele foi aberto por outro usuário deste computador "
                                           "(%1): espere essa pessoa fechar o jogo, ou jogue "
                                           "numa pasta só sua.")
                                .arg(NomeDoUsuario(st.st_uid));
                } else {
                    r = Resultado::Falhou;
                    erro = e;
                }
                break;
            }
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                r = Resultado::NaoComum;
            } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                if (errno == EWOULDBLOCK) {
                    r = Resultado::Ocupada;
                    quem_ = QuemSegura(fd, st);
                } else {
                    r = Resultado::Falhou;
                    erro = errno;
                }
            } else {
                // Com o flock na mão, o nome ainda tem de ser deste arquivo: quem soltou a trava
                // pode tê-lo apagado no meio (aí, de novo, com o arquivo novo).
                struct stat agora;
                if (::fstatat(pasta, kNomeTrava, &agora, AT_SYMLINK_NOFOLLOW) == 0 &&
                    agora.st_dev == st.st_dev && agora.st_ino == st.st_ino) {
                    if (st.st_uid == ::geteuid() && (st.st_mode & 077)) ::fchmod(fd, 0600);
                    // Root na pasta só de um jogador: a trava é dele, para que o jogo dele
                    // veja que a pasta está ocupada (e não a possa apagar).
                    if (criada && ::geteuid() == 0 && sp.st_uid != 0 && pastaPropria &&
                        ::fchown(fd, sp.st_uid, sp.st_gid) != 0)
                        erro = 0; // sem isso a trava continua valendo, só não é do jogador
                    break;
                }
            }
            ::close(fd);
            fd = -1;
        }
        if (fd >= 0) {
            // O número do processo, para quem olhar o arquivo; quem manda é o flock. Sem fsync:
            // o conteúdo só serve à mensagem de quem chegar depois, e uma queda da máquina leva
            // o flock junto; esperar o disco aqui atrasava a abertura do jogo.
            const QByteArray conteudo = QByteArray::number(qint64(::getpid())) +
                                        "\nQuiqueta\n" + QSysInfo::machineHostName().toUtf8() +
                                        '\n';
            const bool cheio = plataforma::CosturaDisco()->FalharAoGravar(Mostrar(pasta), 0);
            if (cheio || ::ftruncate(fd, 0) != 0 ||
                ::pwrite(fd, conteudo.constData(), size_t(conteudo.size()), 0) !=
                    conteudo.size()) {
                // Disco cheio já na trava: o jogo não teria onde gravar; não se joga.
                erro = cheio ? ENOSPC : (errno ? errno : EIO);
                r = Resultado::Falhou;
                if (criada) ::unlinkat(pasta, kNomeTrava, 0); // ainda com o flock
                ::close(fd);
                fd = -1;
            }
        } else if (r == Resultado::Travada && !semTrava) {
            r = Resultado::Ocupada; // tentativas perdidas para outra cópia que chegava
        }
        if (r != Resultado::Travada) {
            resultado_ = r;
            erro_ = erro;
            problema_ = Mostrar(pasta);
            Soltar();
            ::close(pasta);
            return r;
        }
        if (fd < 0) {
            ::close(pasta);
            continue;
        }
        travas_.push_back({fd, pasta, {quint64(sp.st_dev), quint64(sp.st_ino)}});
    }
    return Resultado::Travada;
}
