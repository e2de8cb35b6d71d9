// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Caminhos em sistemas POSIX: a pasta do programa pelo link do executável, usada pelos bytes;
// nomes achados sem diferenciar maiúsculas.
#include "plataforma/caminhos.h"
#include "plataforma/sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace plataforma {
namespace {
QString ComBarra(QString p) {
    if (!p.endsWith('/')) p += '/';
    return p;
}

// A pasta do executável, pelo link do sistema (bytes, sem passar por texto).
QByteArray PastaDoExecutavel() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    const QByteArray exe(buf.data(), n);
    const qsizetype barra = exe.lastIndexOf('/');
    if (barra < 0) return {};
    return barra == 0 ? QByteArrayLiteral("/") : exe.left(barra);
}

} // namespace

QString sistema::PastaRealDoPrograma() {
    static const QString pasta = [] {
        QString p = PastaUtilizavel(PastaDoExecutavel());
        if (!p.isEmpty()) return p;
        // Sem /proc: o que o Qt achar, se a pasta existe mesmo com esse nome.
        const QString app = QCoreApplication::applicationDirPath();
        if (!app.isEmpty() && QFileInfo(app).isDir() && QFileInfo(app).isAbsolute())
            return ComBarra(app);
        return QString();
    }();
    return pasta;
}

QString PastaUtilizavel(const QByteArray& pasta) {
    if (pasta.isEmpty()) return {};
    const QString texto = QFile::decodeName(pasta);
    if (QFile::encodeName(texto) == pasta) return QFileInfo(texto).isDir() ? ComBarra(texto) : QString();
    // O nome não volta igual do texto: a pasta fica aberta até o fim do programa, e seus
    // arquivos são achados por /proc/self/fd/N, que só tem ASCII.
    const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    return QStringLiteral("/proc/self/fd/%1/").arg(fd);
}

QString CaminhoParaMostrar(const QString& caminho) {
    static const QRegularExpression fd(QStringLiteral("^/proc/self/fd/(\\d+)(/|$)"));
    QString c = caminho;
    const auto m = fd.match(c);
    if (m.hasMatch()) {
        std::vector<char> buf(4096);
        const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + m.captured(1).toLatin1();
        const ssize_t n = ::readlink(link.constData(), buf.data(), buf.size() - 1);
        if (n > 0)
            c = QString::fromUtf8(QByteArray(buf.data(), n)) + m.captured(2) +
                c.mid(m.capturedEnd());
    }
    return QDir::toNativeSeparators(c);
}

QString ResolverCaminho(const QString& caminho) {
    QString p = caminho;
    p.replace('\\', '/');
    const bool absoluto = p.startsWith('/');
    const QStringList partes = p.split('/', Qt::SkipEmptyParts);
    // O caso comum: o caminho existe como foi escrito e não há o que procurar, pasta por pasta.
    QStringList semPontos;
    for (const QString& parte : partes)
        if (parte != QLatin1String(".")) semPontos << parte;
    const QString direto = (absoluto ? QStringLiteral("/") : QString()) + semPontos.join('/');
    if (!direto.isEmpty() && QFileInfo::exists(direto)) return direto;
    QString atual = absoluto ? QStringLiteral("/") : QString();
    QStringList feitas;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (parte == QLatin1String(".")) continue;
        const QString base = atual.isEmpty() ? QStringLiteral(".") : atual;
        QString escolhida = parte;
        if (parte != QLatin1String("..") && !QFileInfo::exists(QDir(base).filePath(parte))) {
            // Nomes de arquivo do Windows não diferenciam maiúsculas: procura o parecido, na
            // ordem dos nomes (o primeiro em ordem vence, se houver mais de um).
            bool achou = false;
            QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
            while (it.hasNext()) {
                const QString item = it.next().section('/', -1);
                if (item.compare(parte, Qt::CaseInsensitive) == 0 &&
                    (!achou || item < escolhida)) {
                    escolhida = item;
                    achou = true;
                }
            }
            if (!achou) {
                // Nada parecido: o resto do caminho também não existe; fica como foi escrito.
                for (qsizetype j = i; j < partes.size(); ++j)
                    if (partes[j] != QLatin1String(".")) feitas << partes[j];
                break;
            }
        }
        feitas << escolhida;
        atual = (absoluto ? QStringLiteral("/") : QString()) + feitas.join('/');
    }
    atual = (absoluto ? QStringLiteral("/") : QString()) + feitas.join('/');
    if (atual.isEmpty()) return QStringLiteral(".");
    return atual;
}

} // namespace plataforma
