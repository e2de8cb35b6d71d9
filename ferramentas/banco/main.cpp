// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// bancoquest: ver "bancoquest --help".
#include "banco.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool SobreviveAoTexto(const QByteArray& b) {
    return QFile::encodeName(QFile::decodeName(b)) == b;
}

// Um caminho cujos bytes não são texto (o nome de uma pasta vinda do Windows, em Latin-1) não
// sobrevive à conversão para QString: ele passa a ser lido pelo descritor aberto aqui. O que
// ainda não existe (o arquivo de saída) vai pela pasta dele; um nome novo que também não é texto
// nasce vazio aqui, para ter descritor.
QString Argumento(const QByteArray& arg) {
    if (SobreviveAoTexto(arg)) return QFile::decodeName(arg);
    int fd = ::open(arg.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        const qsizetype barra = arg.lastIndexOf('/');
        const QByteArray pasta = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : arg.left(barra);
        const QByteArray nome = arg.mid(barra + 1);
        if (SobreviveAoTexto(nome)) {
            const int p = ::open(pasta.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (p >= 0) return QStringLiteral("/proc/self/fd/%1/").arg(p) + QFile::decodeName(nome);
        }
        const int novo = ::open(arg.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (novo >= 0) {
            ::close(novo);
            fd = ::open(arg.constData(), O_PATH | O_CLOEXEC);
        }
    }
    if (fd < 0) return QFile::decodeName(arg); // o erro sai com o nome como der
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << Argumento(QByteArray(argv[i]));
    QString saida, erros;
    const int r = banco::Principal(args, saida, erros);
    const QByteArray s = saida.toUtf8(), e = erros.toUtf8();
    std::fwrite(s.constData(), 1, static_cast<size_t>(s.size()), stdout);
    std::fwrite(e.constData(), 1, static_cast<size_t>(e.size()), stderr);
    return r;
}
