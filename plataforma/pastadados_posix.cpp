// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasta de dados do jogador em sistemas POSIX: $XDG_DATA_HOME/quiqueta.
#include "plataforma/sistema.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace plataforma {

QString sistema::PastaDadosDoJogador() {
    // Sem pasta pessoal o Qt cairia na raiz do sistema ("/.local/share").
    if (!qgetenv("XDG_DATA_HOME").startsWith('/') && !qgetenv("HOME").startsWith('/'))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quiqueta/");
}

QString sistema::TextoSemPastaPessoal() {
    return QStringLiteral("Não foi possível saber qual é a pasta pessoal do usuário: a "
                          "variável HOME não está definida. Abra o jogo numa sessão normal "
                          "do seu usuário (ou defina HOME).");
}

// access(W_OK) do usuário efetivo: vale também para sistemas montados só para leitura.
bool sistema::PastaAceitaArquivos(const QString& pasta) {
    const QFileInfo info(pasta);
    return info.isDir() && info.isWritable();
}

} // namespace plataforma
