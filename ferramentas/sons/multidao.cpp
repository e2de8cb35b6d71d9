// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "multidao.h"

#include <algorithm>

namespace sons {

// Adds crowd sounds to a caller's sample buffer: chatter, claps and drum hits. Conversar draws a
// schedule of syllables, then passes Cantar three functions of time for pitch, formants and
// loudness; Vogal and Entre supply the formants and the glide between them. PalmasRitmadas calls
// Palma for every person and beat, sharing one generator between them. All randomness comes from
// seeded generators, so adding, removing or reordering a draw changes the sound that follows.
Formantes Vogal(char v) {
    switch (v) {
    case 'a':
        return {750, 1300, 2500};
    case 'E':
        return {600, 1800, 2500};
    case 'e':
        return {420, 2000, 2600};
    case 'i':
        return {300, 2250, 2900};
    case 'O':
        return {580, 950, 2450};
    case 'o':
        return {430, 850, 2400};
    default:
        return {320, 750, 2350};
    }
}

Formantes Entre(const Formantes& a, const Formantes& b, double t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

void Conversar(Sinal& s, long inicio, long n, const Timbre& tb, double f0, double volume) {
    struct Silaba {
        double t0, dur;
        Formantes vogal;
        double acento;
    };
    // Inteiro(7) yields 0 to 6, which covers these seven letters and never reaches the terminator;
    // 'u' is served by Vogal's default case.
    static constexpr char vogais[] = "aEeiOou";
    Sorteio r(tb.semente * 7919u + 13u);
    std::vector<Silaba> silabas;
    const double total = static_cast<double>(n) / TAXA;
    double t = r.Entre(0.0, 1.0);
    while (t < total) {
        // A phrase has 2 to 10 syllables, fewer if the time runs out.
        const int qtd = 2 + r.Inteiro(9);
        for (int k = 0; k < qtd && t < total; ++k) {
            const double d = r.Entre(0.10, 0.24);
            silabas.push_back({t, d, Vogal(vogais[r.Inteiro(7)]), r.Entre(-1.0, 1.0)});
            t += d;
        }
        t += r.Entre(0.2, 1.3);
    }
    // A short voice can end before its first syllable: with 0.5 s in total and a first draw of
    // 0.7, nothing is scheduled and achar would have nothing to index.
    if (silabas.empty()) return;
    // As três funções andam juntas no tempo: um índice basta.
    size_t atual = 0;
    // The index only moves forward, so t must not decrease between calls. During a pause it
    // already points at the next syllable: if one ends at 1.0 s and the next starts at 1.5 s, t =
    // 1.2 selects the later one.
    auto achar = [&](double t) {
        while (atual + 1 < silabas.size() && silabas[atual].t0 + silabas[atual].dur <= t)
            ++atual;
        return atual;
    };
    Deriva entonacao(tb.semente ^ 0x7777u, 0.6);
    Cantar(
        s, inicio, n, tb,
        [&](double t) {
            const Silaba& si = silabas[achar(t)];
            return f0 * (1.0 + 0.07 * si.acento + 0.06 * entonacao.Proximo());
        },
        [&](double t) {
            const size_t i = achar(t);
            const Silaba& si = silabas[i];
            if (i == 0) return si.vogal;
            // The glide from the previous vowel fills the first 40% of the syllable, so 0.08 s of
            // a 0.20 s one.
            const double u = std::clamp((t - si.t0) / (0.4 * si.dur), 0.0, 1.0);
            return Entre(silabas[i - 1].vogal, si.vogal, u);
        },
        [&](double t) {
            const Silaba& si = silabas[achar(t)];
            const double u = (t - si.t0) / si.dur;
            // Silences the pauses, where u is negative, and keeps pow from getting a negative
            // sine, which would give NaN.
            if (u <= 0 || u >= 1) return 0.0;
            return volume * std::pow(std::sin(PI * u), 0.7) * (0.8 + 0.2 * si.acento);
        });
}

void Palma(Sinal& s, long pos, double amp, double ressonancia, Sorteio& r) {
    Biquad corpo, ar;
    corpo.PassaFaixa(ressonancia, r.Entre(1.5, 3.5));
    ar.PassaAlta(900, 0.7);
    const double queda = r.Entre(0.004, 0.009);
    const long n = Amostras(0.045);
    for (long k = 0; k < n; ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The attack ramp lasts about 9 samples (0.0004 × 22050), starting from zero.
        const double env = std::min(1.0, t / 0.0004) * std::exp(-t / queda);
        const double x = r.Ruido() * env;
        Somar(s, pos + k, amp * (2.2 * corpo.Filtrar(x) + 0.35 * ar.Filtrar(x)));
    }
}

void PalmasRitmadas(Sinal& s, const std::vector<double>& batidas, int pessoas, double amp,
                    uint64_t semente) {
    Sorteio r(semente);
    for (int p = 0; p < pessoas; ++p) {
        const double ress = r.Entre(700, 2600), forca = r.Entre(0.4, 1.0);
        // The offset is drawn once per person and a smaller one is added per beat: with -0.012, a
        // beat at 1.0 s lands between 0.982 and 0.994 s.
        const double atraso = r.Entre(-0.012, 0.02); // uns adiantam, outros atrasam
        for (double b : batidas)
            Palma(s, Amostras(b + atraso + 0.006 * r.Ruido()), amp * forca, ress, r);
    }
}

void Surdo(Sinal& s, long pos, double amp, double f, Sorteio& r) {
    double fase = 0;
    PassaBaixa1 maceta;
    maceta.Corte(600);
    const long n = Amostras(0.9);
    for (long k = 0; k < n; ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // Phase is accumulated because the frequency changes at each sample: with f = 60 it starts
        // at 96 Hz and is near 73 Hz after 25 ms.
        fase += 2 * PI * f * (1.0 + 0.6 * std::exp(-t / 0.025)) / TAXA;
        const double pele = std::sin(fase) * std::exp(-t / 0.28) * std::min(1.0, t / 0.002);
        const double batida = maceta.Filtrar(r.Ruido()) * std::exp(-t / 0.012) * 2.0;
        // Um pouco de saturação dá harmônicos que um alto-falante pequeno ainda toca.
        Somar(s, pos + k, amp * std::tanh(1.6 * (pele + batida)));
    }
}

} // namespace sons
