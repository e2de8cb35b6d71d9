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
