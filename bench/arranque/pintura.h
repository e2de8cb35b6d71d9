#pragma once
// Encerra o programa logo depois da primeira pintura da janela: "mostrada" quer dizer pintada.
// Se o medidor passou um descritor em QUIQUETA_AVISO_PINTURA, avisa por ele, com o pico de
// memória até ali (VmHWM, em KiB), assim que a pintura termina: o que vem depois (fechar as
// janelas, gravar arquivos, sair) não entra na medida.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

class SairAposPintar : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Instalado na aplicação: vale a primeira pintura de uma janela de primeiro nível.
        if (e->type() == QEvent::Paint && !pintou_ && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow()) {
            pintou_ = true;
            // Depois do tratador: a pintura dos filhos e a cópia para a tela vêm antes.
            QTimer::singleShot(0, [] {
                Avisar();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    static long PicoDeMemoriaKiB() {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith("VmHWM:")) return std::atol(linha.mid(6).trimmed().constData());
        return 0;
    }
    static void Avisar() {
        const char* fd = std::getenv("QUIQUETA_AVISO_PINTURA");
        if (!fd) return;
        char texto[32];
        const int n = std::snprintf(texto, sizeof texto, "%ld\n", PicoDeMemoriaKiB());
        if (write(std::atoi(fd), texto, static_cast<size_t>(n)) != n) std::perror("aviso");
    }
    bool pintou_ = false;
};
