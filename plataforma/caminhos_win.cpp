// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Caminhos no Windows: a pasta do programa vem do próprio executável (em UTF-16, qualquer nome
// serve) e o sistema de arquivos já acha os nomes sem diferenciar maiúsculas.
#include "plataforma/caminhos.h"
#include "plataforma/sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <vector>
#include <windows.h>

namespace plataforma {
namespace {
QString ComBarra(QString p) {
    if (!p.endsWith('/')) p += '/';
    return p;
}

// O caminho completo do executável; vazio se o sistema não o dá.
QString CaminhoDoExecutavel() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) return QString::fromWCharArray(buf.data(), qsizetype(n));
        if (buf.size() >= 32768) return {};
        buf.resize(buf.size() * 2);
    }
}
} // namespace

QString sistema::PastaRealDoPrograma() {
    static const QString pasta = [] {
        const QString exe = QDir::fromNativeSeparators(CaminhoDoExecutavel());
        const qsizetype barra = exe.lastIndexOf('/');
        if (barra < 0) return QString();
        const QString p = exe.left(barra + 1);
        // Só uma pasta que existe com esse nome, e absoluta: nunca a pasta atual por engano.
        return QFileInfo(p).isDir() && QFileInfo(p).isAbsolute() ? p : QString();
    }();
    return pasta;
}

QString PastaUtilizavel(const QByteArray& pasta) {
    if (pasta.isEmpty()) return {};
    // Os nomes do Windows são texto (UTF-16); os bytes chegam em UTF-8.
    const QString texto = QDir::fromNativeSeparators(QFile::decodeName(pasta));
    return QFileInfo(texto).isDir() ? ComBarra(texto) : QString();
}

QString CaminhoParaMostrar(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString ResolverCaminho(const QString& caminho) {
    // O sistema já não diferencia maiúsculas: só as barras e os "." saem.
    QString p = caminho;
    p.replace('\\', '/');
    QString inicio;
    if (p.startsWith(QLatin1String("//")))
        inicio = QStringLiteral("//"); // \\servidor\pasta
    else if (p.startsWith('/'))
        inicio = QStringLiteral("/");
    QStringList partes;
    for (const QString& parte : p.split('/', Qt::SkipEmptyParts))
        if (parte != QLatin1String(".")) partes << parte;
    const QString r = inicio + partes.join('/');
    if (r.isEmpty()) return QStringLiteral(".");
    // "C:" sozinho seria a pasta atual do disco C, não a raiz.
    if (partes.size() == 1 && inicio.isEmpty() && r.size() == 2 && r[1] == u':') return r + u'/';
    return r;
}

} // namespace plataforma
