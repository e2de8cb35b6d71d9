// Quiqueta: o quiz de futebol.
#include "shell/programa.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ExecutarQuiqueta(app);
}
