// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/espera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace plataforma {
namespace {
int suspensos = 0;

class RelogioReal : public Relogio {
public:
    void Esperar(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
    // O mesmo tempo da espera comum, em fatias: entre elas só pinturas e exposições; cliques
    // e teclas ficam na fila para depois, como na espera comum.
    void EsperarRepintando(int ms) override {
        QElapsedTimer t;
        t.start();
        ++suspensos;
        for (;;) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const qint64 resto = ms - t.elapsed();
            if (resto <= 0) break;
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(resto, 4)));
        }
        --suspensos;
    }
};
} // namespace

Costura<Relogio>& CosturaRelogio() {
    static Costura<Relogio> c([]() -> std::unique_ptr<Relogio> { return std::make_unique<RelogioReal>(); });
    return c;
}

void Esperar(int ms) {
    if (ms > 0) CosturaRelogio()->Esperar(ms);
}

void EsperarRepintando(int ms) {
    if (ms > 0) CosturaRelogio()->EsperarRepintando(ms);
}

bool TemporizadoresSuspensos() { return suspensos > 0; }

void ProcessarMensagens() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace plataforma
