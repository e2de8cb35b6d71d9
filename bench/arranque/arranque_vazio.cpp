// Piso: um programa Qt Widgets que mostra uma janela vazia e sai.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.resize(665, 622);
    janela.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
