// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A parte comum dos caminhos; a pasta do programa, os nomes sem diferença de maiúsculas e o
// que se mostra ao jogador ficam em caminhos_posix.cpp e caminhos_win.cpp.
#include "plataforma/caminhos.h"
#include "plataforma/sistema.h"
#include "plataforma/zeragem.h"

#include <QDir>

namespace plataforma {
namespace {
QString gPasta;

QString ComBarra(QString p) {
    if (!p.endsWith('/')) p += '/';
    return p;
}
} // namespace

QString PastaPrograma() {
    if (!gPasta.isEmpty()) return gPasta;
    return sistema::PastaRealDoPrograma();
}

void DefinirPastaPrograma(const QString& pasta) {
    gPasta = pasta.isEmpty() ? QString() : ComBarra(QDir::fromNativeSeparators(pasta));
}

void DefinirPastaProgramaNativa(const QByteArray& pasta) { gPasta = PastaUtilizavel(pasta); }

QString CaminhoPrograma(const QString& relativo) {
    QString r = relativo;
    r.replace('\\', '/');
    while (r.startsWith(QLatin1String("./"))) r.remove(0, 2);
    return ResolverCaminho(PastaPrograma() + r);
}

QString CaminhoTrabalho(const QString& relativo) { return ResolverCaminho(relativo); }

} // namespace plataforma

// Zerada junto com todo o estado global.
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Servicos, "plataforma/caminhos",
                                   [] { plataforma::DefinirPastaPrograma(QString()); });
}
