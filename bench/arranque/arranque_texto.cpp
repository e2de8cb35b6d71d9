// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Referência: a janela com um rótulo de texto. Mostra quanto do arranque é só o custo de
// preparar fontes (fontconfig), que a janela vazia não paga.
#include "pintura.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel janela(QStringLiteral("Quiqueta"));
    SairAposPintar saida;
    app.installEventFilter(&saida);
    janela.resize(665, 622);
    janela.show();
    return app.exec();
}
