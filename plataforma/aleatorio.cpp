// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/aleatorio.h"

#include <chrono>
#include <random>

namespace plataforma {
namespace {
// Random draws go from the free functions through the seam to a 64-bit Mersenne Twister, the
// generator its factory supplies.
class GeradorReal : public Gerador {
public:
    void Randomize() override {
        g_.seed(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

private:
    // Without a Randomize call, this fixed seed repeats the same sequence on each run.
    std::mt19937_64 g_{0x5eed};
};
} // namespace

Costura<Gerador>& CosturaGerador() {
    static Costura<Gerador> c([]() -> std::unique_ptr<Gerador> { return std::make_unique<GeradorReal>(); });
    return c;
}

void Randomize() { CosturaGerador()->Randomize(); }

// Zero or negative n stops here, since the distribution's upper bound n - 1 must not fall below 0.
int Random(int n) { return n <= 0 ? 0 : CosturaGerador()->Random(n); }

Gerador& GeradorDoPrograma() {
    // Forwarding to the free functions keeps the n <= 0 guard and consults the seam on each call.
    struct Repasse : Gerador {
        void Randomize() override { plataforma::Randomize(); }
        int Random(int n) override { return plataforma::Random(n); }
    };
    static Repasse r;
    return r;
}

} // namespace plataforma
