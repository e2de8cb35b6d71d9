#include "plataforma/aleatorio.h"

#include <chrono>
#include <deque>
#include <random>

namespace plataforma {
namespace {
std::mt19937_64 gGerador{0x5eed};
std::deque<int> gRoteiro;
bool gSementeFixa = false;
} // namespace

void Randomize() {
    if (gSementeFixa) return;
    gGerador.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int Random(int n) {
    if (n <= 0) return 0;
    if (!gRoteiro.empty()) {
        const int v = gRoteiro.front();
        gRoteiro.pop_front();
        return ((v % n) + n) % n;
    }
    std::uniform_int_distribution<int> d(0, n - 1);
    return d(gGerador);
}

void teste::RoteirizarSorteios(std::vector<int> valores) {
    gRoteiro.assign(valores.begin(), valores.end());
}

void teste::FixarSemente(std::uint64_t semente) {
    gSementeFixa = true;
    gGerador.seed(semente);
}

void teste::LiberarGerador() {
    gSementeFixa = false;
    gRoteiro.clear();
}

} // namespace plataforma
