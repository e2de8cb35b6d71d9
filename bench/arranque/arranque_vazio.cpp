// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Piso: um programa Qt Widgets que mostra uma janela vazia e sai depois de pintá-la.
#include "pintura.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget janela;
    SairAposPintar saida;
    app.installEventFilter(&saida);
    janela.resize(665, 622);
    janela.show();
    return app.exec();
}
