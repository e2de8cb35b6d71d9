// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocos de síntese: sorteio com semente fixa, filtros, osciladores, envoltórias e
// reverberação. Nada usa <random> nem relógio: as mesmas fontes dão sempre os mesmos bytes.
#include <cmath>
#include <cstdint>
#include <vector>

namespace sons {

constexpr int TAXA = 22050;
constexpr double PI = 3.14159265358979323846;
using Sinal = std::vector<double>;

inline int Amostras(double segundos) {
    return static_cast<int>(std::lround(segundos * TAXA));
}
inline double Db(double db) {
    return std::pow(10.0, db / 20.0);
}
// Frequência da nota MIDI (69 = lá 440 Hz).
inline double Nota(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// splitmix64: pequeno, rápido e igual em qualquer compilador.
class Sorteio {
public:
    explicit Sorteio(uint64_t semente) : estado_(semente) {}
    uint64_t Proximo() {
        uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniforme() { return static_cast<double>(Proximo() >> 11) * 0x1.0p-53; }
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }
    double Ruido() { return 2.0 * Uniforme() - 1.0; }
    int Inteiro(int n) { return static_cast<int>(Uniforme() * n); }
    bool Chance(double p) { return Uniforme() < p; }
    // Quase normal (soma de quatro uniformes), desvio 1.
    double Gauss() {
        double s = 0;
        for (int i = 0; i < 4; ++i)
            s += Uniforme();
        return (s - 2.0) * std::sqrt(3.0);
    }

private:
    uint64_t estado_;
};

// Filtro de segunda ordem (receitas clássicas de equalizador), forma direta II transposta.
class Biquad {
public:
    void PassaBaixa(double f, double q);
    void PassaAlta(double f, double q);
    void PassaFaixa(double f, double q); // ganho 1 no pico
    void Pico(double f, double q, double ganhoDb);
    double Filtrar(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void Definir(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

class PassaBaixa1 {
public:
    void Corte(double f) { a_ = 1.0 - std::exp(-2.0 * PI * f / TAXA); }
    double Filtrar(double x) { return y_ += a_ * (x - y_); }

private:
    double a_ = 1, y_ = 0;
};

// Ruído rosa (filtro de três polos sobre ruído branco): o chiado natural de muita gente.
class RuidoRosa {
public:
    explicit RuidoRosa(uint64_t semente) : r_(semente) {}
    double Proximo() {
        const double b = r_.Ruido();
        p0_ = 0.99765 * p0_ + b * 0.0990460;
        p1_ = 0.96300 * p1_ + b * 0.2965164;
        p2_ = 0.57000 * p2_ + b * 1.0526913;
        return (p0_ + p1_ + p2_ + b * 0.1848) * 0.25;
    }

private:
    Sorteio r_;
    double p0_ = 0, p1_ = 0, p2_ = 0;
};

// Valor que passeia devagar entre -1 e 1: interpola suave entre alvos sorteados a cada período.
class Deriva {
public:
    Deriva(uint64_t semente, double periodoSeg)
        : r_(semente), passo_(1.0 / (periodoSeg * TAXA)), a_(r_.Ruido()), b_(r_.Ruido()) {}
    double Proximo() {
        const double s = f_ * f_ * (3.0 - 2.0 * f_);
        const double v = a_ + (b_ - a_) * s;
        f_ += passo_;
        if (f_ >= 1.0) {
            f_ -= 1.0;
            a_ = b_;
            b_ = r_.Ruido();
        }
        return v;
    }

private:
    Sorteio r_;
    double passo_, a_, b_, f_ = 0;
};

// Dente de serra com correção polyBLEP (sem o serrilhado de alias de uma serra ingênua).
class Serra {
public:
    explicit Serra(double fase = 0) : fase_(fase) {}
    double Proximo(double f) {
        const double dt = f / TAXA;
        double v = 2.0 * fase_ - 1.0 - Blep(fase_, dt);
        fase_ += dt;
        if (fase_ >= 1.0) fase_ -= 1.0;
        return v;
    }

private:
    static double Blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double fase_;
};

// Sobe de 0 a 1 sem quinas (curva em S) quando x vai de 0 a 1.
inline double Suave(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return x * x * (3.0 - 2.0 * x);
}
// Envoltória de um trecho que começa em 0 e dura `dur`: sobe em `ataque`, cai em `soltura`.
inline double Janela(double t, double ataque, double dur, double soltura) {
    if (t < 0 || t > dur) return 0;
    return Suave(t / ataque) * Suave((dur - t) / soltura);
}

// Soma `x` em `s` a partir de `pos`, o que cair fora fica de fora.
inline void Somar(Sinal& s, long pos, double v) {
    if (pos >= 0 && pos < static_cast<long>(s.size())) s[static_cast<size_t>(pos)] += v;
}
// Num laço o que passa do fim volta ao começo.
inline void SomarCircular(Sinal& s, long pos, double v) {
    const long n = static_cast<long>(s.size());
    s[static_cast<size_t>(((pos % n) + n) % n)] += v;
}
void Misturar(Sinal& destino, const Sinal& origem, double ganho);

// Reverberação (pentes amortecidos em paralelo e passa-tudos em série); devolve só o eco.
// `tamanho` escala os atrasos (1 = sala grande), `realimentacao` dá a duração da cauda.
Sinal Reverberar(const Sinal& x, double tamanho, double realimentacao, double amortecimento);

// Um efeito com memória aplicado a um laço como se ele tocasse repetido: processa três voltas
// e fica com a última, que então emenda consigo mesma.
template <class Efeito> Sinal EmLaco(const Sinal& x, Efeito efeito) {
    Sinal tres;
    tres.reserve(3 * x.size());
    for (int k = 0; k < 3; ++k)
        tres.insert(tres.end(), x.begin(), x.end());
    const Sinal y = efeito(tres);
    return Sinal(y.end() - static_cast<long>(x.size()), y.end());
}

// Fecha um laço de `n` amostras a partir de um sinal mais comprido: o excesso do fim é cruzado
// (em potência constante) com o começo, de modo que a última amostra emenda na primeira como
// duas vizinhas quaisquer.
Sinal FecharLaco(const Sinal& x, size_t n);

void PassaAlta(Sinal& s, double f);
// Entrada e saída graduais, contra estalos no começo e no fim.
void Esmaecer(Sinal& s, double entradaSeg, double saidaSeg);
// Leva o pico a `picoDb` dBFS.
void Normalizar(Sinal& s, double picoDb);
double Pico(const Sinal& s);

} // namespace sons
