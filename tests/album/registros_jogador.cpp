// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "registros_jogador.h"

#include <QDir>
#include <cstring>

namespace apoio {

// Fills the whole album with 0xA0 to 0xA6 first and zeroes the counters after, since they lie
// among those bytes: the other order would leave pattern values as copies. `copias` is cut to one
// byte, so 256 would store 0.
QByteArray RegistroJogador(const QString& nome, const QString& eMail, int figurinha, int copias) {
    TJogador j;
    std::memset(&j, 0, sizeof j);
    for (std::size_t i = 0; i < sizeof j.Album; ++i)
        j.Album[i] = static_cast<std::uint8_t>(0xA0 + i % 7);
    for (int n = 1; n <= kFigurinhasAlbum; ++n)
        j.Figurinhas(n) = 0;
    j.Nome.DefinirTexto(nome);
    j.eMail.DefinirTexto(eMail);
    if (figurinha > 0) j.Figurinhas(figurinha) = static_cast<std::uint8_t>(copias);
    return QByteArray(reinterpret_cast<const char*>(&j), RJ);
}

// Record k holds k copies of figurinha k: the third has 3 copies of number 3.
QByteArray ArquivoDe(int n) {
    QByteArray b;
    for (int k = 1; k <= n; ++k)
        b += RegistroJogador(QStringLiteral("Jogador %1").arg(k),
                             QStringLiteral("j%1@exemplo.com").arg(k), k, k);
    return b;
}

// k counts from 1 and is not checked: `arq` must hold k whole records and outlive the reference.
static const TJogador& Reg(const QByteArray& arq, int k) {
    return *reinterpret_cast<const TJogador*>(arq.constData() + (k - 1) * RJ);
}
QString NomeNoArquivo(const QByteArray& arq, int k) {
    return Reg(arq, k).Nome.Texto();
}
QString EmailNoArquivo(const QByteArray& arq, int k) {
    return Reg(arq, k).eMail.Texto();
}

QString ArquivoDaLista() {
    return QDir::current().filePath(QStringLiteral("DROVAlbum.dvs"));
}

} // namespace apoio
