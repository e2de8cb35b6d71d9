// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Janela que desliza numa tela X de verdade (Xvfb, sem compositor): a área que ela descobre
// na janela de baixo tem de aparecer repintada a cada passo, não com restos da janela que
// saiu. Roda fora do GoogleTest porque precisa da plataforma xcb e do relógio de produção.
#include "plataforma/espera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

const QColor kBaixo(0xc0, 0x18, 0x90); // cor da janela de baixo
const QColor kCima(0x20, 0xa0, 0x30);  // cor da janela que desliza

QWidget* Janela(const QColor& cor, const QRect& onde) {
    auto* w = new QWidget(nullptr, Qt::FramelessWindowHint);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setGeometry(onde);
    w->show();
    return w;
}

void Assentar(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// Pixels da região descoberta (dentro da janela de baixo) que não têm a cor dela.
int Furos(const QRect& baixo, const QRect& antes, const QRect& agora) {
    const QRegion descoberta = (QRegion(antes) - QRegion(agora)) & QRegion(baixo);
    const QImage tela = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int furos = 0;
    for (const QRect& r : descoberta)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (tela.pixelColor(x, y) != kBaixo) ++furos;
    return furos;
}

// Desliza a janela de cima 12 passos de 8 pixels, esperando com `esperar`; devolve o maior
// número de furos visto depois de um passo.
int Deslizar(const std::function<void(int)>& esperar) {
    const QRect baixo(100, 100, 600, 500);
    const QRect inicio(200, 150, 400, 300);
    QWidget* b = Janela(kBaixo, baixo);
    QWidget* c = Janela(kCima, inicio);
    Assentar(600);
    int pior = 0;
    for (int i = 0; i < 12; ++i) {
        c->move(c->x(), c->y() + 8);
        c->repaint();
        esperar(20);
        pior = std::max(pior, Furos(baixo, inicio, c->geometry()));
    }
    delete c;
    delete b;
    Assentar(200);
    return pior;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // Controle: com a espera que não trata nada, a tela mostra os furos; se não mostrar, este
    // servidor guarda o conteúdo das janelas e o teste nada diria.
    const int comuns = Deslizar([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    const int repintando = Deslizar([](int ms) { plataforma::EsperarRepintando(ms); });
    std::printf("furos: espera comum %d, espera que repinta %d\n", comuns, repintando);
    if (comuns == 0) {
        std::puts("o servidor não deixa furos nem sem repintar: nada a conferir");
        return 77;
    }
    return repintando == 0 ? 0 : 1;
}
