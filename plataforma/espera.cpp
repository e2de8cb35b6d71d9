#include "plataforma/espera.h"

#include <QCoreApplication>
#include <QThread>

namespace plataforma {
namespace {
class RelogioReal : public Relogio {
public:
    void Esperar(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
};
} // namespace

Costura<Relogio>& CosturaRelogio() {
    static Costura<Relogio> c([]() -> std::unique_ptr<Relogio> { return std::make_unique<RelogioReal>(); });
    return c;
}

void Esperar(int ms) {
    if (ms > 0) CosturaRelogio()->Esperar(ms);
}

void ProcessarMensagens() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace plataforma
