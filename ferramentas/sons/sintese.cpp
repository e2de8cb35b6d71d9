// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sintese.h"

#include <algorithm>
#include <array>

namespace sons {

namespace {
// Implements the filter designs, the reverberation and the operations on whole signals, such as
// mixing, loop closing, fades and level. Each Biquad design gets its shared terms from Preparar
// and hands raw coefficients to Definir. Redesigning replaces the coefficients but keeps the
// filter's delayed state, which lets callers retune it in the middle of a signal.
struct Coef {
    double w, c, alfa;
};
Coef Preparar(double f, double q) {
    // Fora da faixa útil o filtro fica instável ou sem sentido.
    f = std::clamp(f, 10.0, 0.45 * TAXA);
    const double w = 2.0 * PI * f / TAXA;
    // The clamp keeps w between 0 and π, so the sine is positive; with the floor on q, alfa stays
    // finite and above zero.
    return {w, std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}
} // namespace

// Dividing by a0 makes the leading feedback coefficient 1, as Filtrar assumes by not storing it.
void Biquad::Definir(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::PassaBaixa(double f, double q) {
    const Coef k = Preparar(f, q);
    Definir((1 - k.c) / 2, 1 - k.c, (1 - k.c) / 2, 1 + k.alfa, -2 * k.c, 1 - k.alfa);
}

void Biquad::PassaAlta(double f, double q) {
    const Coef k = Preparar(f, q);
    Definir((1 + k.c) / 2, -(1 + k.c), (1 + k.c) / 2, 1 + k.alfa, -2 * k.c, 1 - k.alfa);
}

void Biquad::PassaFaixa(double f, double q) {
    const Coef k = Preparar(f, q);
    Definir(k.alfa, 0, -k.alfa, 1 + k.alfa, -2 * k.c, 1 - k.alfa);
}

void Biquad::Pico(double f, double q, double ganhoDb) {
    const Coef k = Preparar(f, q);
    // The divisor is 40 because a acts in both numerator and denominator, making the peak gain a
    // squared: 6 dB gives a ≈ 1.41 and a peak gain of about 2.
    const double a = std::pow(10.0, ganhoDb / 40.0);
    Definir(1 + k.alfa * a, -2 * k.c, 1 - k.alfa * a, 1 + k.alfa / a, -2 * k.c, 1 - k.alfa / a);
}

void Misturar(Sinal& destino, const Sinal& origem, double ganho) {
    // The destination grows with zeros when shorter and is never cut.
    if (destino.size() < origem.size()) destino.resize(origem.size());
    for (size_t i = 0; i < origem.size(); ++i)
        destino[i] += ganho * origem[i];
}

Sinal Reverberar(const Sinal& x, double tamanho, double realimentacao, double amortecimento) {
    // Atrasos primos entre si para os ecos não se somarem em tons.
    static constexpr std::array<int, 8> pentes{557, 593, 641, 677, 709, 743, 779, 809};
    static constexpr std::array<int, 4> passaTudos{277, 221, 173, 113};
    struct Pente {
        std::vector<double> buf;
        size_t i = 0;
        double memoria = 0;
    };
    std::vector<Pente> ps;
    // Rounding a small tamanho could give zero length; at least one sample keeps the index valid.
    // At 0.5, the 557 delay becomes 279.
    for (int n : pentes)
        ps.push_back({std::vector<double>(std::max(1L, std::lround(n * tamanho)))});
    std::vector<Pente> as;
    for (int n : passaTudos)
        as.push_back({std::vector<double>(static_cast<size_t>(n))});

    // The result is as long as x, so echoes still ringing at the end are dropped.
    Sinal y(x.size());
    for (size_t k = 0; k < x.size(); ++k) {
        const double entrada = x[k] * 0.05;
        double soma = 0;
        for (Pente& p : ps) {
            // Read before writing: this slot holds the value stored one full buffer ago and is
            // about to be reused.
            const double saida = p.buf[p.i];
            // This low-pass sits inside the feedback loop, so high frequencies fade faster on each
            // pass.
            p.memoria = saida * (1 - amortecimento) + p.memoria * amortecimento;
            p.buf[p.i] = entrada + p.memoria * realimentacao;
            if (++p.i == p.buf.size()) p.i = 0;
            soma += saida;
        }
        for (Pente& a : as) {
            const double guardado = a.buf[a.i];
            a.buf[a.i] = soma + guardado * 0.5;
            soma = guardado - soma;
            if (++a.i == a.buf.size()) a.i = 0;
        }
        y[k] = soma;
    }
    return y;
}

Sinal FecharLaco(const Sinal& x, size_t n) {
    // Requires x.size() >= n, both for this copy and for the unsigned subtraction below.
    Sinal y(x.begin(), x.begin() + static_cast<long>(n));
    // With 120 samples and n = 100, the first 20 are blended; y[0] is exactly x[100], the natural
    // successor of y[99] = x[99].
    const size_t cruz = std::min(x.size() - n, n);
    for (size_t i = 0; i < cruz; ++i) {
        const double a = 0.5 * PI * static_cast<double>(i) / static_cast<double>(cruz);
        y[i] = x[i] * std::sin(a) + x[n + i] * std::cos(a);
    }
    return y;
}

void PassaAlta(Sinal& s, double f) {
    Biquad b;
    b.PassaAlta(f, 0.707);
    for (double& v : s)
        v = b.Filtrar(v);
}

void Esmaecer(Sinal& s, double entradaSeg, double saidaSeg) {
    const size_t n = s.size();
    const size_t e = std::min(n, static_cast<size_t>(Amostras(entradaSeg)));
    const size_t d = std::min(n, static_cast<size_t>(Amostras(saidaSeg)));
    // A zero-length fade skips its loop, so the division by e never sees zero. Where the two fades
    // overlap, both gains apply.
    for (size_t i = 0; i < e; ++i)
        s[i] *= Suave(static_cast<double>(i) / e);
    for (size_t i = 0; i < d; ++i)
        s[n - 1 - i] *= Suave(static_cast<double>(i) / d);
}

double Pico(const Sinal& s) {
    double p = 0;
    for (double v : s)
        p = std::max(p, std::abs(v));
    return p;
}

void Normalizar(Sinal& s, double picoDb) {
    const double p = Pico(s);
    // Silence has no peak to scale and would divide by zero.
    if (p <= 0) return;
    const double g = Db(picoDb) / p;
    for (double& v : s)
        v *= g;
}

} // namespace sons
