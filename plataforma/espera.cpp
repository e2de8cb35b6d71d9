#include "plataforma/espera.h"

#include <QCoreApplication>
#include <QThread>

namespace plataforma {
namespace {
bool gVirtual = false;
std::int64_t gTempo = 0;
std::vector<int> gEsperas;
} // namespace

void Esperar(int ms) {
    if (ms <= 0) return;
    if (gVirtual) {
        gTempo += ms;
        gEsperas.push_back(ms);
        return;
    }
    QThread::msleep(static_cast<unsigned long>(ms));
}

void ProcessarMensagens() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void teste::UsarRelogioVirtual(bool ligado) { gVirtual = ligado; }
std::int64_t teste::TempoVirtual() { return gTempo; }
const std::vector<int>& teste::EsperasFeitas() { return gEsperas; }
void teste::ZerarRelogio() {
    gTempo = 0;
    gEsperas.clear();
}

} // namespace plataforma
