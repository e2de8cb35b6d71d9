// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A torcida: vozes (fonte glotal passada por formantes), conversa, gritos em coro, palmas e
// surdos. Cada pessoa tem semente própria, então a multidão é sempre a mesma.
#include "sintese.h"

#include <algorithm>

namespace sons {

struct Formantes {
    double f1, f2, f3;
};
// Vogais do português falado: 'a', 'E' (é), 'e' (ê), 'i', 'O' (ó), 'o' (ô), 'u'.
Formantes Vogal(char v);
Formantes Entre(const Formantes& a, const Formantes& b, double t);

// Como soa uma pessoa.
struct Timbre {
    double escala = 1.0; // formantes: 1 homem, ~1.18 mulher
    double brilho = 0.3; // esforço: 0 murmúrio, 1 grito
    double sopro = 0.1;  // ar na voz
    double corte = 6000; // distância: quanto mais longe, mais abafado
    uint64_t semente = 1;
};

// Uma voz de `n` amostras a partir de `inicio`. f0(t), vogal(t) e amp(t) dão o tom (Hz), os
// formantes e a intensidade no instante t (s) desde o início da voz; são chamadas em ordem.
template <class F0, class VogalT, class Amp>
void Cantar(Sinal& s, long inicio, long n, const Timbre& tb, F0 f0, VogalT vogal, Amp amp) {
    Sorteio r(tb.semente);
    Deriva tremido(tb.semente ^ 0x5151u, 0.07), oscila(tb.semente ^ 0xA3A3u, 0.11);
    Serra glote(r.Uniforme());
    PassaBaixa1 inclinacao, distancia;
    inclinacao.Corte(250.0 + 2800.0 * tb.brilho);
    distancia.Corte(tb.corte);
    Biquad b1, b2, b3;
    const double g2 = 0.45 + 0.35 * tb.brilho, g3 = 0.15 + 0.25 * tb.brilho;
    // O filtro que tira o "dente" da serra também tira volume: compensa para o esforço não
    // mudar o quanto a voz se ouve.
    const double compensa = 1.0 + 1.5 * (1.0 - tb.brilho);
    for (long k = 0; k < n; ++k) {
        const long i = inicio + k;
        if (i >= static_cast<long>(s.size())) break;
        const double t = static_cast<double>(k) / TAXA;
        if (k % 32 == 0) {
            const Formantes f = vogal(t);
            const double e = tb.escala;
            b1.PassaFaixa(f.f1 * e, f.f1 * e / 90.0);
            b2.PassaFaixa(f.f2 * e, f.f2 * e / 120.0);
            b3.PassaFaixa(f.f3 * e, f.f3 * e / 180.0);
        }
        const double tom = f0(t) * (1.0 + 0.012 * tremido.Proximo());
        double fonte = inclinacao.Filtrar(glote.Proximo(tom)) * compensa;
        fonte += tb.sopro * r.Ruido();
        const double y = b1.Filtrar(fonte) + g2 * b2.Filtrar(fonte) + g3 * b3.Filtrar(fonte);
        const double a = amp(t) * (1.0 + 0.12 * oscila.Proximo());
        if (i >= 0) s[static_cast<size_t>(i)] += a * distancia.Filtrar(y);
    }
}

// Uma pessoa conversando na arquibancada: frases de sílabas com vogais sorteadas e pausas.
void Conversar(Sinal& s, long inicio, long n, const Timbre& tb, double f0, double volume);

// Contorno de um grito em coro no instante t: fator do tom, vogal e intensidade.
struct Grito {
    double tom;
    Formantes vogal;
    double amp;
};
struct Coro {
    int vozes = 30;
    double f0Homem = 130, f0Mulher = 240; // tom médio de cada grupo
    double brilho = 0.6;
    double corte = 4000;
    double espalhaInicio = 0.1; // quanto cada um pode atrasar (s)
    double chiado = 0.3;        // ar e vozes demais para distinguir
    uint64_t semente = 1;
};
// Todo mundo grita o mesmo contorno, cada um com seu tom, atraso e timbre.
template <class Contorno>
void GritarJuntos(Sinal& s, double inicio, double dur, const Coro& c, Contorno contorno) {
    Sorteio r(c.semente);
    for (int v = 0; v < c.vozes; ++v) {
        const bool mulher = r.Chance(0.35);
        Timbre tb;
        tb.escala = mulher ? r.Entre(1.12, 1.24) : r.Entre(0.94, 1.06);
        tb.brilho = std::clamp(c.brilho + 0.15 * r.Ruido(), 0.0, 1.0);
        tb.sopro = r.Entre(0.05, 0.25);
        tb.corte = c.corte * r.Entre(0.5, 1.3);
        tb.semente = r.Proximo();
        const double f0 = (mulher ? c.f0Mulher : c.f0Homem) * std::exp(0.12 * r.Gauss());
        const double atraso = r.Entre(0.0, c.espalhaInicio);
        const double forca = r.Entre(0.35, 1.0);
        const double estica = r.Entre(0.9, 1.1);
        const double fv1 = r.Entre(0.92, 1.08), fv2 = r.Entre(0.92, 1.08);
        Cantar(
            s, Amostras(inicio + atraso), Amostras(dur - atraso), tb,
            [&](double t) { return f0 * contorno(t * estica).tom; },
            [&](double t) {
                const Formantes f = contorno(t * estica).vogal;
                return Formantes{f.f1 * fv1, f.f2 * fv2, f.f3};
            },
            [&](double t) { return forca * contorno(t * estica).amp; });
    }
    // O ar de muita gente junta: ruído com os mesmos formantes.
    if (c.chiado > 0) {
        Sorteio rr(c.semente ^ 0xC0C0u);
        Biquad b1, b2, hp;
        PassaBaixa1 lp;
        lp.Corte(c.corte);
        hp.PassaAlta(120, 0.7);
        const long i0 = Amostras(inicio), n = Amostras(dur);
        for (long k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / TAXA;
            const Grito g = contorno(t);
            if (k % 32 == 0) {
                b1.PassaFaixa(g.vogal.f1, 2.0);
                b2.PassaFaixa(g.vogal.f2, 2.5);
            }
            const double x = hp.Filtrar(rr.Ruido());
            const double y = lp.Filtrar(b1.Filtrar(x) + 0.6 * b2.Filtrar(x));
            Somar(s, i0 + k, c.chiado * c.vozes * 0.08 * g.amp * y);
        }
    }
}

// Uma palma: estalo de ruído com a ressonância das mãos de quem bate.
void Palma(Sinal& s, long pos, double amp, double ressonancia, Sorteio& r);
// Aplauso livre de `pessoas` entre t0 e t1 (s), com a intensidade dada por env(t) (t absoluto).
template <class Env>
void Aplaudir(Sinal& s, double t0, double t1, int pessoas, uint64_t semente, Env env) {
    Sorteio r(semente);
    for (int p = 0; p < pessoas; ++p) {
        const double ritmo = r.Entre(3.5, 7.0), ress = r.Entre(700, 2600);
        const double forca = r.Entre(0.3, 1.0);
        for (double t = t0 + r.Entre(0, 0.3); t < t1; t += (1.0 / ritmo) * r.Entre(0.85, 1.15))
            Palma(s, Amostras(t), forca * env(t) * r.Entre(0.7, 1.0), ress * r.Entre(0.95, 1.05),
                  r);
    }
}
// Palmas ritmadas: todos nas mesmas batidas (s), com pequenas diferenças de tempo.
void PalmasRitmadas(Sinal& s, const std::vector<double>& batidas, int pessoas, double amp,
                    uint64_t semente);

// Surdo de torcida: pele grave com queda de afinação e a pancada da maceta.
void Surdo(Sinal& s, long pos, double amp, double f, Sorteio& r);

} // namespace sons
