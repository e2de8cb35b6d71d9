// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/nomefigura.h"

#include "album/legenda.h"

QString NomeFigura(int d) {
    if (d < 1) return QStringLiteral("imagem0.jpg");
    return QStringLiteral("imagem") + FormatarNumero(QString::number(d), 5, 0, u'E', u'0', u' ') +
           QStringLiteral(".bmp");
}
