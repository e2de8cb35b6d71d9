// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registros de jogador montados à mão e o arquivo da lista (só a camada de dados).
#include "album/jogadores.h"

#include <QByteArray>
#include <QString>

namespace apoio {

constexpr int RJ = sizeof(TJogador);

// Registro com nome e e-mail; os bytes sem uso levam um padrão (para ver se voltam intactos)
// e a figurinha `figurinha` (se > 0) tem `copias` cópias.
QByteArray RegistroJogador(const QString& nome, const QString& eMail, int figurinha = 0,
                           int copias = 0);
// n registros "Jogador k" / "jk@exemplo.com", k de 1 a n.
QByteArray ArquivoDe(int n);
QString NomeNoArquivo(const QByteArray& arq, int k); // k contando de 1
QString EmailNoArquivo(const QByteArray& arq, int k);

// .\DROVAlbum.dvs da pasta de trabalho.
QString ArquivoDaLista();

} // namespace apoio
