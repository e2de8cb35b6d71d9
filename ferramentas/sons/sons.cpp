// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sons.h"

#include "multidao.h"

#include <algorithm>
#include <iterator>

namespace sons {

namespace {

// Filters the signal in place. One filter carries its state from sample to sample, so the signal
// must be walked once, from start to end.
void Abafar(Sinal& s, double corte) {
    Biquad b;
    b.PassaBaixa(corte, 0.707);
    for (double& v : s)
        v = b.Filtrar(v);
}

// Root mean square, used as the average loudness that other parts are scaled against. An empty
// signal returns 0 instead of dividing zero by zero.
double Rms(const Sinal& s) {
    double e = 0;
    for (double v : s)
        e += v * v;
    return s.empty() ? 0.0 : std::sqrt(e / static_cast<double>(s.size()));
}

// Trecho cantado por um coro: notas em semitons sobre o tom de cada um, com vogal própria.
struct NotaCantada {
    // semitom is relative to each singer's own pitch: 0 keeps it, 12 doubles the frequency. dur is
    // in seconds and must be above zero, because Cantado divides by it.
    double semitom, dur;
    char vogal;
};
// Answers for one instant t by adding up durations until it finds the note that holds t. It keeps
// nothing between calls, so voices that start at different moments can share the same list of
// notes.
Grito Cantado(const std::vector<NotaCantada>& notas, double t) {
    double t0 = 0;
    for (size_t i = 0; i < notas.size(); ++i) {
        const NotaCantada& n = notas[i];
        // The last note also takes every t beyond the end. With notes lasting 2.8 s in total and a
        // last one of 0.8 s, t = 2.9 gives u = 0.9 / 0.8 = 1.125, which the return below turns
        // into silence.
        if (t < t0 + n.dur || i + 1 == notas.size()) {
            const double u = (t - t0) / n.dur;
            // Liga uma nota na outra com um leve deslize e uma pequena queda de volume.
            const double antes = i > 0 ? notas[i - 1].semitom : n.semitom;
            // The slide from the previous note takes the first quarter of this one. The first note
            // has no predecessor, so antes equals its own pitch and nothing slides.
            const double semi = antes + (n.semitom - antes) * Suave(u / 0.25);
            // The 0.55 floor at the start and the + 0.3 at the end keep the volume above zero at
            // the joins, so the notes sound tied and not cut apart.
            const double amp = (0.55 + 0.45 * Suave(u / 0.2)) * Suave((1.0 - u) / 0.12 + 0.3);
            const Formantes v =
                i > 0 ? Entre(Vogal(notas[i - 1].vogal), Vogal(n.vogal), Suave(u / 0.3))
                      : Vogal(n.vogal);
            // Semitones become a frequency factor: 4 semitones give 2^(4/12), about 1.26 times the
            // singer's pitch.
            return {std::pow(2.0, semi / 12.0), v, u >= 1.0 ? 0.0 : amp};
        }
        t0 += n.dur;
    }
    // Reached only when the list of notes is empty: neutral pitch and zero volume.
    return {1.0, Vogal('o'), 0.0};
}

// ---- Ambiência do estádio ----

struct Arquibancada {
    // Burburinho derives its other seeds from this one by XOR, so each stadium needs only one
    // number to be reproducible.
    uint64_t semente;
    int vozes;
    double tom;        // mais alto, mais agitado
    double esforco;    // brilho das vozes
    double onda;       // período das ondas de volume (s)
    double corteLeito; // brilho do ruído de fundo
    double leito;      // volume do ruído de fundo diante das vozes
};

// PREVIO is recorded and thrown away so that filters, drifts and reverberation are already running
// when the loop begins. CRUZA is the surplus after the loop that is blended with its beginning.
// Together they make a recording of 1.5 + 8 + 1 = 10.5 s.
constexpr double PREVIO = 1.5, LACO = 8.0, CRUZA = 1.0; // s
constexpr double TOTAL_ESTADIO = PREVIO + LACO + CRUZA;

// Conversa de muita gente (vozes reverberadas) sobre o ruído rosa de milhares de outras.
Sinal Burburinho(const Arquibancada& a, Sinal& vozes) {
    // The voices are added to the caller's signal and the noise bed is returned apart. That lets
    // the caller measure the conversation alone, add events to it and reverberate it without the
    // bed.
    const long n = Amostras(TOTAL_ESTADIO);
    // One generator feeds the voices in sequence. Adding, removing or reordering a draw inside the
    // loop changes every voice after it, and with that the bytes of the sound.
    Sorteio r(a.semente);
    for (int v = 0; v < a.vozes; ++v) {
        const bool mulher = r.Chance(0.35);
        Timbre tb;
        tb.escala = mulher ? r.Entre(1.12, 1.24) : r.Entre(0.94, 1.06);
        tb.brilho = std::clamp(a.esforco + 0.1 * r.Ruido(), 0.0, 1.0);
        tb.sopro = r.Entre(0.08, 0.25);
        tb.corte = r.Entre(1400, 4500);
        tb.semente = r.Proximo();
        // The exponential of a Gaussian spreads the pitches by ratio, roughly 10% up or down, and
        // can never make one negative. With tom = 1.15 the men centre on 118 * 1.15 = 135.7 Hz.
        const double f0 = (mulher ? 210.0 : 118.0) * a.tom * std::exp(0.1 * r.Gauss());
        // Squaring favours quiet voices: a draw of 0.6 becomes 0.36 and one of 0.2 becomes 0.04. A
        // few voices seem close and the rest melt into the crowd.
        const double volume = std::pow(r.Entre(0.2, 1.0), 2.0);
        Conversar(vozes, 0, n, tb, f0, volume);
    }
    Sinal leito(static_cast<size_t>(n));
    // Each XOR gives a different seed, so the noise and the two drifts below do not start from the
    // same one as the voices.
    RuidoRosa rosa(a.semente ^ 0xBEEFu);
    Deriva lenta(a.semente ^ 1u, a.onda), rapida(a.semente ^ 2u, a.onda * 0.3);
    Biquad hp, lp, pico;
    hp.PassaAlta(150, 0.7);
    lp.PassaBaixa(a.corteLeito, 0.6);
    pico.Pico(650, 0.8, 4.0);
    for (long k = 0; k < n; ++k) {
        // Two drifts of different speed move the volume, the slow one weighing about three times
        // the fast one. With onda = 3.0 s the fast one uses 0.9 s, so the swell does not sound
        // like a regular cycle.
        const double onda = 1.0 + 0.35 * lenta.Proximo() + 0.12 * rapida.Proximo();
        leito[static_cast<size_t>(k)] = onda * pico.Filtrar(lp.Filtrar(hp.Filtrar(rosa.Proximo())));
    }
    // O leito fica a uma distância fixa, em volume, da conversa.
    const double alvo = Rms(vozes) * a.leito / std::max(Rms(leito), 1e-12);
    // alvo is a gain, not a level. After it, the bed's RMS is the voices' RMS times a.leito, so
    // changing the number of voices does not upset the balance. The 1e-12 floor avoids a division
    // by zero when the bed is silent.
    for (double& v : leito)
        v *= alvo;
    return leito;
}

// Instante do laço que corresponde ao instante t da gravação (o que se repete tem que cair
// igual no começo e no trecho que é cruzado com ele).
double NoLaco(double t) {
    // fmod keeps the sign of its first argument, so two whole loops are added to keep it positive
    // for instants before PREVIO. For t = 0 it gives 14.5 mod 8 = 6.5; both t = 1.5 and t = 9.5
    // give 0.
    return std::fmod(t - PREVIO + 2 * LACO, LACO);
}

// Dropping PREVIO leaves 9 s: the 8 s of the loop plus the surplus second that FecharLaco receives
// beyond the requested length.
Sinal FecharEstadio(const Sinal& s) {
    const Sinal corpo(s.begin() + Amostras(PREVIO), s.end());
    return FecharLaco(corpo, static_cast<size_t>(Amostras(LACO)));
}

// The one-off events (applause, chant, shout) are placed between 2.0 and 7.6 s of the loop. That
// keeps them out of its first second and of the second after 8 s, which are blended together; an
// event in only one of them would be heard half faded.
Sinal Estadio1() {
    // Antes do jogo: conversa, um aplauso aqui e ali, um canto ao longe.
    const Arquibancada a{0xE51AD01, 34, 1.0, 0.25, 3.0, 2800, 0.7};
    Sinal vozes(static_cast<size_t>(Amostras(TOTAL_ESTADIO)));
    Sinal leito = Burburinho(a, vozes);
    // Measured before the events are added, so that each one is scaled against the conversation
    // alone and not against the events mixed before it.
    const double nivel = Rms(vozes);

    Sinal palmas(vozes.size());
    // The envelope given to Aplaudir receives time counted from the start of the recording, hence
    // the subtraction. The ones given to GritarJuntos count from the start of the shout.
    Aplaudir(palmas, PREVIO + 2.0, PREVIO + 4.4, 14, 0xC1A9,
             [](double t) { return Janela(t - (PREVIO + 2.0), 0.5, 2.4, 1.0); });
    Abafar(palmas, 2600);
    // Dividing by the peak and multiplying by nivel * 4 puts the loudest clap at four times the
    // RMS of the conversation, whatever the number of clappers. The muffling must come first,
    // because it changes the peak.
    Misturar(vozes, palmas, nivel * 4.0 / std::max(Pico(palmas), 1e-12));

    Sinal canto(vozes.size());
    // The notes add up to 2.8 s while the shout below is given 3.0 s; Cantado returns silence for
    // what is left.
    const std::vector<NotaCantada> ole{{0, 0.45, 'o'}, {0, 0.3, 'e'}, {2, 0.3, 'o'},
                                       {4, 0.55, 'e'}, {2, 0.4, 'o'}, {0, 0.8, 'o'}};
    Coro coro;
    coro.vozes = 18;
    coro.f0Homem = 150;
    coro.f0Mulher = 290;
    coro.brilho = 0.55;
    coro.corte = 1500;
    coro.espalhaInicio = 0.06;
    coro.chiado = 0.2;
    coro.semente = 0x01E;
    GritarJuntos(canto, PREVIO + 4.6, 3.0, coro, [&](double t) { return Cantado(ole, t); });
    Misturar(vozes, canto, nivel * 4.0 / std::max(Pico(canto), 1e-12));

    Sinal grito(vozes.size());
    Coro um;
    um.vozes = 1;
    // Both pitches are equal, so this single voice sounds at 190 Hz whether it is taken as a man's
    // or a woman's.
    um.f0Homem = um.f0Mulher = 190;
    um.brilho = 0.8;
    um.corte = 3500;
    um.espalhaInicio = 0;
    um.chiado = 0;
    um.semente = 0x6E1;
    // The pitch climbs to 1.12 and falls to 0.92 of the base, about 213 Hz and then 175 Hz, while
    // the vowel slides from 'e' to 'i'.
    GritarJuntos(grito, PREVIO + 6.9, 0.7, um, [](double t) {
        return Grito{1.0 + 0.12 * Suave(t / 0.15) - 0.2 * Suave((t - 0.3) / 0.35),
                     Entre(Vogal('e'), Vogal('i'), Suave((t - 0.35) / 0.2)),
                     Janela(t, 0.05, 0.6, 0.25)};
    });
    Misturar(vozes, grito, nivel * 4.0 / std::max(Pico(grito), 1e-12));

    // Taken after the events are in, so conversation and events share the same space. The noise
    // bed stays dry: it already stands for people too far away to tell apart.
    Sinal eco = Reverberar(vozes, 1.6, 0.84, 0.4);
    Misturar(leito, vozes, 1.0);
    Misturar(leito, eco, 0.7);
    return FecharEstadio(leito);
}

// Same construction as Estadio1, with one more demand: drums, claps and chant repeat, so their
// periods must divide LACO and they must also sound in the stretches before and after the loop. A
// new rhythm of, say, 3 s would stumble at the seam.
Sinal Estadio2() {
    // Jogo rolando: mais gente, mais alto, batucada, canto ritmado e um "uuuh" de lance perigoso.
    const Arquibancada a{0xE51AD02, 48, 1.15, 0.55, 1.4, 3800, 0.8};
    Sinal vozes(static_cast<size_t>(Amostras(TOTAL_ESTADIO)));
    Sinal leito = Burburinho(a, vozes);
    const double nivel = Rms(vozes);

    // Batucada a 120 batidas por minuto: o compasso divide o laço, então emenda no tempo.
    Sinal bateria(vozes.size());
    Sorteio r(0xBA7u);
    // Each turn is one second, two beats, with strokes at 0, 0.5 and 0.75. Eight turns fill the
    // loop, so the stroke at t and the one at t + 8 fall on the same point of it.
    for (double t = 0; t < TOTAL_ESTADIO; t += 1.0) {
        Surdo(bateria, Amostras(t), 1.0, 58, r);
        Surdo(bateria, Amostras(t + 0.5), 0.8, 78, r);
        Surdo(bateria, Amostras(t + 0.75), 0.45, 58, r);
    }
    Abafar(bateria, 900);
    std::vector<double> batidas;
    // Deciding through NoLaco makes the surplus second agree with the beginning: the claps fall at
    // 1.5, 2.0 ... 5.0 and again at 9.5 and 10.0, which are the loop's 0 and 0.5.
    for (double t = 0; t < TOTAL_ESTADIO; t += 0.5)
        if (NoLaco(t) < 4.0) batidas.push_back(t); // palmas na metade do laço
    Sinal palmas(vozes.size());
    PalmasRitmadas(palmas, batidas, 22, 1.0, 0xC1A2u);
    Abafar(palmas, 3000);
    // The claps are first set to half the drums' peak, then both go into the voices as one group,
    // so the next gain keeps their proportion.
    Misturar(bateria, palmas, 0.5 * Pico(bateria) / std::max(Pico(palmas), 1e-12));
    Misturar(vozes, bateria, nivel * 4.0 / std::max(Pico(bateria), 1e-12));

    // Canto de arquibancada, duas vezes por laço, no tempo da batucada.
    Sinal canto(vozes.size());
    const std::vector<NotaCantada> eo{{4, 0.25, 'e'}, {2, 0.25, 'o'}, {4, 0.25, 'e'},
                                      {2, 0.25, 'o'}, {4, 0.25, 'e'}, {2, 0.25, 'o'},
                                      {0, 1.1, 'o'}};
    Coro coro;
    coro.vozes = 26;
    coro.f0Homem = 165;
    coro.f0Mulher = 320;
    coro.brilho = 0.7;
    coro.corte = 2000;
    coro.espalhaInicio = 0.04;
    coro.chiado = 0.3;
    // The chants start at -2.0, 2.0, 6.0 and 10.0 s of the recording. The middle two are the ones
    // of the loop; the first leaves its tail before it, and the last, at 8.5 s of the loop,
    // matches the one at 0.5 in the blended second.
    for (int k = -1; k <= 2; ++k) {
        // Each repetition gets its own seed so the choir is not an exact copy of itself. The k + 1
        // keeps the value from going negative before the conversion to unsigned.
        coro.semente = 0xE0u + static_cast<uint64_t>(k + 1);
        GritarJuntos(canto, PREVIO + 4.0 * k + 0.5, 2.8, coro,
                     [&](double t) { return Cantado(eo, t); });
    }
    Misturar(vozes, canto, nivel * 5.0 / std::max(Pico(canto), 1e-12));

    // Lance perigoso no meio do laço: a torcida prende a respiração.
    Sinal uuh(vozes.size());
    Coro perigo;
    perigo.vozes = 40;
    perigo.f0Homem = 150;
    perigo.f0Mulher = 270;
    perigo.brilho = 0.55;
    perigo.corte = 2500;
    perigo.espalhaInicio = 0.25;
    perigo.chiado = 0.5;
    perigo.semente = 0x77u;
    // The volume starts to fall at 1.1 s and reaches zero at 2.1 s, just before the 2.2 s of the
    // shout run out, so it is not cut off.
    GritarJuntos(uuh, PREVIO + 4.9, 2.2, perigo, [](double t) {
        return Grito{1.0 + 0.25 * Suave(t / 0.8) - 0.2 * Suave((t - 1.0) / 0.8),
                     Entre(Vogal('u'), Vogal('o'), Suave(t / 1.0)),
                     Suave(t / 0.7) * Suave((2.1 - t) / 1.0)};
    });
    // The gasp gets the highest peak of the mix, 6 times nivel against 5 for the chant and 4 for
    // the drums, so it stands out over both.
    Misturar(vozes, uuh, nivel * 6.0 / std::max(Pico(uuh), 1e-12));

    Sinal eco = Reverberar(vozes, 1.7, 0.85, 0.35);
    Misturar(leito, vozes, 1.0);
    Misturar(leito, eco, 0.8);
    return FecharEstadio(leito);
}

// ---- Apito do juiz ----

Sinal Apito() {
    // Dois toques curtos e um longo. A bolinha girando dentro do apito faz o trinado: o tom e
    // o volume oscilam rápido e sem regularidade perfeita.
    Sinal s(static_cast<size_t>(Amostras(1.5)));
    Sorteio r(0xA9170u);
    struct Sopro {
        double t0, dur, forca;
    };
    const Sopro sopros[] = {{0.03, 0.12, 0.8}, {0.23, 0.12, 0.85}, {0.44, 0.82, 1.0}};
    // The drifts live outside the loop and run on from one blow to the next. Together with the
    // random starting angle of each blow, this keeps the three trills from being alike.
    Deriva giro(0x71u, 0.04), pressao(0x72u, 0.2);
    for (const Sopro& so : sopros) {
        double fase = 0, faseGiro = r.Uniforme() * 2 * PI;
        Biquad ar, chiado;
        chiado.PassaAlta(1500, 0.7);
        // The extra 0.05 s leaves room for the release of the envelope after so.dur.
        const long i0 = Amostras(so.t0), n = Amostras(so.dur + 0.05);
        for (long k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / TAXA;
            const double env = Janela(t, 0.012, so.dur, 0.035);
            const double sobe = Suave(t / 0.04);
            // The angle is accumulated sample by sample because the speed, around 30 turns per
            // second, keeps changing. Multiplying the current speed by t would make the phase
            // jump; the same holds for fase below.
            faseGiro += 2 * PI * 30.0 * (1.0 + 0.2 * giro.Proximo()) / TAXA;
            const double g = std::sin(faseGiro);
            // The tone starts near 2700 Hz, settles around 2880 and drops 120 in the last 0.04 s,
            // as the breath gives out. The trill adds up to 160 Hz each way.
            const double f = 2700 + 180 * sobe + 160 * g + 40 * pressao.Proximo() -
                             120 * (1.0 - Suave((so.dur - t) / 0.04));
            fase += 2 * PI * f / TAXA;
            // Volume swings between 0.5 and 1, shifted 0.9 rad from the pitch swing, so the
            // loudest and the highest points do not coincide.
            const double am = 1.0 - 0.5 * (0.5 + 0.5 * std::sin(faseGiro + 0.9));
            const double tom =
                std::sin(fase) + 0.14 * std::sin(2 * fase + 0.3) + 0.04 * std::sin(3 * fase);
            // The band of the breath noise follows the tone. Recomputing the coefficients once
            // every 16 samples is enough for that and spares work; k = 0 also sets the filter up
            // before its first use.
            if (k % 16 == 0) ar.PassaFaixa(f, 7.0);
            const double sopro = 0.7 * ar.Filtrar(r.Ruido()) + 0.06 * chiado.Filtrar(r.Ruido());
            Somar(s, i0 + k, so.forca * env * (am * tom * 0.8 + sopro * (0.5 + 0.5 * am)));
        }
    }
    // Campo aberto: um pouco de eco da arquibancada.
    const Sinal eco = Reverberar(s, 1.3, 0.75, 0.35);
    Misturar(s, eco, 0.35);
    return s;
}

// ---- Reações da torcida ----

Sinal Acerto() {
    // Vibração: sobe depressa, segura e vai morrendo, com aplauso.
    Sinal s(static_cast<size_t>(Amostras(2.5)));
    Coro c;
    c.vozes = 44;
    c.f0Homem = 210;
    c.f0Mulher = 380;
    c.brilho = 0.75;
    c.corte = 5000;
    c.espalhaInicio = 0.25;
    c.chiado = 0.5;
    c.semente = 0xACE7u;
    GritarJuntos(s, 0.02, 2.48, c, [](double t) {
        return Grito{1.0 + 0.15 * Suave(t / 0.6) - 0.12 * Suave((t - 1.3) / 1.0),
                     Entre(Vogal('a'), Vogal('E'), Suave((t - 0.5) / 1.2)),
                     Suave(t / 0.3) * (t < 1.0 ? 1.0 : std::exp(-(t - 1.0) / 0.6))};
    });
    // Read before the claps come in, so that 0.45 below means a share of the voices' peak.
    const double nivel = Pico(s);
    Sinal palmas(s.size());
    // Time here is absolute, so 0.15, the start of the applause, is subtracted. The max holds the
    // exponential at 1 until 1.2 s; without it the volume would be above 1 before that.
    Aplaudir(palmas, 0.15, 2.5, 36, 0xA91Au, [](double t) {
        return Suave((t - 0.15) / 0.4) * std::exp(-std::max(0.0, t - 1.2) / 0.8);
    });
    Abafar(palmas, 4000);
    Misturar(s, palmas, 0.45 * nivel / std::max(Pico(palmas), 1e-12));
    const Sinal eco = Reverberar(s, 1.5, 0.8, 0.4);
    Misturar(s, eco, 0.5);
    // At 2.48 s the voices are still at about 8% of their volume and the echo rings on, so the end
    // needs a fade to avoid an audible cut.
    Esmaecer(s, 0, 0.35);
    return s;
}

Sinal Errada1() {
    // "Uuuh": sobe um pouco na expectativa e cai em desânimo.
    Sinal s(static_cast<size_t>(Amostras(1.8)));
    Coro c;
    c.vozes = 44;
    c.f0Homem = 160;
    c.f0Mulher = 280;
    c.brilho = 0.45;
    c.corte = 2500;
    c.espalhaInicio = 0.12;
    c.chiado = 0.35;
    c.semente = 0xE1u;
    // The disappointment is in the pitch: from 1.05 it rises to 1.11 at 0.35 s and sinks to 0.76
    // by 1.6 s. For a man at 160 Hz that is 168, 178 and 122 Hz.
    GritarJuntos(s, 0.02, 1.78, c, [](double t) {
        return Grito{1.05 + 0.06 * Suave(t / 0.35) - 0.35 * Suave((t - 0.4) / 1.2),
                     Entre(Vogal('u'), Vogal('o'), 0.4 * Suave(t / 0.5)),
                     Suave(t / 0.25) * std::exp(-std::max(0.0, t - 0.45) / 0.55)};
    });
    const Sinal eco = Reverberar(s, 1.5, 0.8, 0.45);
    Misturar(s, eco, 0.5);
    Esmaecer(s, 0, 0.3);
    return s;
}

Sinal Errada2() {
    // Bola na trave: a pancada metálica e o "óóh... aah" de quem já via o gol.
    Sinal s(static_cast<size_t>(Amostras(1.9)));
    Sorteio r(0x7A4Eu);
    // A trave soa como um tubo: parciais inarmônicos que morrem em tempos diferentes.
    struct Modo {
        // queda is the time in seconds for the partial to fall to about 37%. The higher ones fall
        // sooner, so the clang loses brightness as it rings.
        double f, queda, amp;
    };
    const Modo modos[] = {
        {520, 0.6, 1.0}, {1435, 0.4, 0.55}, {2808, 0.25, 0.35}, {4644, 0.15, 0.2}};
    PassaBaixa1 couro;
    couro.Corte(1800);
    const long i0 = Amostras(0.02);
    for (long k = 0; k < Amostras(1.2); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        double v = 0;
        for (const Modo& m : modos)
            v += m.amp * std::sin(2 * PI * m.f * t) * std::exp(-t / m.queda);
        // A ramp of 0.8 ms, about 18 samples, softens the entry of the partials. The click of the
        // ball, added apart, keeps its sharp start.
        v *= std::min(1.0, t / 0.0008);
        const double bola = std::sin(2 * PI * 140 * t) * std::exp(-t / 0.04);
        const double estalo = couro.Filtrar(r.Ruido()) * std::exp(-t / 0.008) * 3.0;
        Somar(s, i0 + k, 0.45 * v + 0.5 * bola + estalo);
    }
    // Peak of the impact alone, before the crowd exists in s; the crowd is then set to 1.3 times
    // it.
    const double trave = Pico(s);
    Sinal torcida(s.size());
    Coro c;
    c.vozes = 40;
    c.f0Homem = 190;
    c.f0Mulher = 330;
    c.brilho = 0.6;
    c.corte = 3500;
    c.espalhaInicio = 0.08;
    c.chiado = 0.4;
    c.semente = 0xE2u;
    GritarJuntos(torcida, 0.14, 1.76, c, [](double t) {
        return Grito{1.0 + 0.22 * Suave(t / 0.15) - 0.45 * Suave((t - 0.35) / 1.1),
                     Entre(Vogal('O'), Vogal('a'), Suave((t - 0.3) / 0.5)),
                     Suave(t / 0.1) * std::exp(-std::max(0.0, t - 0.25) / 0.6)};
    });
    Misturar(s, torcida, 1.3 * trave / std::max(Pico(torcida), 1e-12));
    const Sinal eco = Reverberar(s, 1.5, 0.8, 0.4);
    Misturar(s, eco, 0.45);
    Esmaecer(s, 0, 0.3);
    return s;
}

// ---- Saída ----

// Nota de marimba: fundamental com o parcial de quatro vezes que some depressa.
void Marimba(Sinal& s, double t0, double f, double amp, double dur) {
    // The last note of Saida starts at 0.34 s and asks for 0.95 s, reaching 1.29 s in a signal of
    // 1.0 s. Somar therefore has to cope with positions past the end.
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(dur); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        const double env = std::min(1.0, t / 0.002);
        const double v = std::sin(2 * PI * f * t) * std::exp(-t / 0.35) +
                         0.35 * std::sin(2 * PI * 3.93 * f * t) * std::exp(-t / 0.05) +
                         0.08 * std::sin(2 * PI * 9.2 * f * t) * std::exp(-t / 0.015);
        Somar(s, i0 + k, amp * env * v * Suave((dur - t) / 0.05));
    }
}

Sinal Saida() {
    // Arpejo descendente de marimba sobre um vento que desce junto.
    Sinal s(static_cast<size_t>(Amostras(1.0)));
    const double notas[] = {79, 76, 72, 67};
    // Notes enter at 0.01, 0.12, 0.23 and 0.34 s. The last is louder and longer because it closes
    // the phrase, while the others ring over one another.
    for (int i = 0; i < 4; ++i)
        Marimba(s, 0.01 + 0.11 * i, Nota(notas[i]), i == 3 ? 1.0 : 0.8, i == 3 ? 0.95 : 0.5);
    Sorteio r(0x5A1Du);
    Biquad faixa;
    for (long k = 0; k < Amostras(0.9); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The band falls by equal ratios, not equal steps, which the ear hears as an even descent:
        // 2500 Hz at the start, about 935 at 0.4 s and 350 at 0.8 s.
        if (k % 16 == 0) faixa.PassaFaixa(2500 * std::pow(350.0 / 2500.0, t / 0.8), 1.5);
        Somar(s, k, 0.5 * Janela(t, 0.25, 0.85, 0.45) * faixa.Filtrar(r.Ruido()));
    }
    const Sinal eco = Reverberar(s, 0.8, 0.7, 0.3);
    Misturar(s, eco, 0.2);
    return s;
}

// ---- Pênalti ----

// Batida do coração: grave curto com queda de afinação; a saturação dá harmônicos audíveis.
void Batimento(Sinal& s, double t0, double f, double queda, double amp, Sorteio& r) {
    PassaBaixa1 abafa;
    abafa.Corte(180);
    Biquad peito; // o som vem de dentro do corpo: nada de agudos
    peito.PassaBaixa(700, 0.7);
    double fase = 0;
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(0.45); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The pitch begins at 1.8 times f and settles within a few hundredths of a second: a 62 Hz
        // beat starts near 112 Hz.
        fase += 2 * PI * f * (1.0 + 0.8 * std::exp(-t / 0.015)) / TAXA;
        const double env = (1.0 - std::exp(-t / 0.004)) * std::exp(-t / queda);
        const double v = std::sin(fase) * env + abafa.Filtrar(r.Ruido()) * std::exp(-t / 0.02);
        // The low-pass comes after tanh because the saturation creates the harmonics that have to
        // be tamed. Filtering first would let them through.
        SomarCircular(s, i0 + k, amp * peito.Filtrar(std::tanh(3.0 * v)));
    }
}

Sinal Goleiro() {
    // Tensão: coração a 80 por minuto sobre um acorde grave de segunda menor que respira.
    constexpr double dur = 3.0;
    const long n = Amostras(dur);
    Sinal s(static_cast<size_t>(n));
    Sorteio r(0x601Eu);
    // Four pairs spaced 0.75 s fill the 3.0 s exactly, so the first beat of the next turn arrives
    // on time. The weaker second stroke comes 0.21 s after the first; the last one ends at 2.96 s.
    for (int b = 0; b < 4; ++b) {
        Batimento(s, 0.05 + 0.75 * b, 62, 0.11, 1.0, r);
        Batimento(s, 0.05 + 0.75 * b + 0.21, 72, 0.08, 0.65, r);
    }
    // Frequências que fecham ciclos inteiros no laço: a volta emenda sem costura.
    auto noLaco = [&](double f) { return std::round(f * dur) / dur; };
    struct Voz {
        double f, amp;
    };
    // noLaco rounds to multiples of 1/3 Hz: 233.08 becomes 233.0, 699 cycles in 3 s. The voices
    // moved by 1 / dur gain or lose a single cycle per turn, so they beat slowly against their
    // neighbours and still close the loop.
    const Voz graves[] = {{noLaco(110.0), 0.35},          {noLaco(220.0), 0.5},
                          {noLaco(220.0) + 1 / dur, 0.4}, {noLaco(233.08), 0.45},
                          {noLaco(329.63), 0.3},          {noLaco(329.63) - 1 / dur, 0.25},
                          {noLaco(440.0), 0.2},           {noLaco(466.16), 0.15}};
    constexpr int qtd = static_cast<int>(std::size(graves));
    std::vector<Serra> serras;
    // Different starting phases keep the saws from jumping together on the first sample.
    for (int i = 0; i < qtd; ++i)
        serras.emplace_back(0.17 * i);
    Biquad filtro;
    // Three turns are generated and only the last is kept. By then the filter has forgotten its
    // start from zero, so the end of the turn runs into its beginning.
    Sinal pad(static_cast<size_t>(3 * n));
    const double fAlto1 = noLaco(1318.5), fAlto2 = noLaco(1396.9);
    for (long k = 0; k < 3 * n; ++k) {
        const double t = static_cast<double>(k % n) / TAXA;
        // Na emenda o acorde respira a meio caminho, não no fundo (o laço não afunda ali).
        const double lfo = 0.5 - 0.5 * std::sin(2 * PI * t / dur);
        // lfo is 0 at 0.75 s and 1 at 2.25 s, taking the cutoff from 700 to 1700 Hz. It also
        // drives the volume below, so the chord opens and swells together.
        if (k % 32 == 0) filtro.PassaBaixa(700 + 1000 * lfo, 1.5);
        double v = 0;
        for (int i = 0; i < qtd; ++i)
            v += graves[i].amp * serras[static_cast<size_t>(i)].Proximo(graves[i].f);
        v = filtro.Filtrar(v);
        // Cordas agudas em trêmulo, bem baixinho.
        const double tremulo = 0.5 + 0.5 * std::sin(2 * PI * 8.0 * t);
        // This clock does not restart on each turn, unlike t. The two high notes went through
        // noLaco, so they complete whole cycles and continue smoothly either way.
        const double tk = static_cast<double>(k) / TAXA;
        v += 0.05 * tremulo * (std::sin(2 * PI * fAlto1 * tk) + std::sin(2 * PI * fAlto2 * tk)) *
             (0.4 + 0.6 * lfo);
        pad[static_cast<size_t>(k)] = v * (0.75 + 0.25 * lfo);
    }
    const Sinal padLaco(pad.end() - n, pad.end());
    Misturar(s, padLaco, 0.55 * Pico(s) / std::max(Pico(padLaco), 1e-12));
    // The echo is computed inside EmLaco so that the tail of the last beat is heard at the start
    // of the next turn instead of being lost at the end.
    Sinal comEco = EmLaco(s, [](const Sinal& x) {
        Sinal y = x;
        Misturar(y, Reverberar(x, 1.0, 0.78, 0.4), 0.4);
        return y;
    });
    return comEco;
}

// Uma batida de caixa: pele afinada, esteira de arame e o estalo da baqueta.
void Caixa(Sinal& s, double t0, double forca, Sorteio& r) {
    Biquad esteira, brilho, baqueta;
    esteira.PassaAlta(1800, 0.7);
    brilho.PassaFaixa(4500, 0.8);
    baqueta.PassaAlta(3000, 0.7);
    // Stronger strokes let the wires ring longer: 0.056 s for a force of 0.1 and 0.11 s for 1.0.
    const double queda = 0.05 + 0.06 * forca;
    const long i0 = Amostras(t0);
    double fase = 0;
    for (long k = 0; k < Amostras(0.3); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        fase += 2 * PI * 190 * (1.0 + 0.1 * std::exp(-t / 0.01)) / TAXA;
        const double pele = 0.5 * std::sin(fase) * std::exp(-t / 0.05) +
                            0.3 * std::sin(fase * 1.74) * std::exp(-t / 0.035);
        // A single draw per sample feeds the three filters, so wires and stick are parts of the
        // same burst of noise.
        const double x = r.Ruido();
        const double arame =
            (0.6 * esteira.Filtrar(x) + 0.5 * brilho.Filtrar(x)) * std::exp(-t / queda);
        const double estalo = baqueta.Filtrar(x) * std::exp(-t / 0.0015);
        const double ataque = std::min(1.0, t / 0.0005);
        // forca counts twice: it scales the whole stroke and raises the share of the wires from
        // 0.75 at force 0.1 to 1.2 at force 1.0. A soft stroke is duller, not just quieter.
        Somar(s, i0 + k, forca * ataque * (pele + (0.7 + 0.5 * forca) * arame + 0.6 * estalo));
    }
}

Sinal Suspense() {
    // Rufar de caixa em crescendo (toques duplos, cada vez mais rápidos e fortes) e o acento final.
    Sinal s(static_cast<size_t>(Amostras(2.0)));
    Sorteio r(0x5C5Eu);
    constexpr double fim = 1.76;
    double t = 0.01;
    int toque = 0;
    while (t < fim) {
        const double u = t / fim;
        // Exponential growth from 0.1 to 1.0; halfway the force is about 0.32, not 0.55, which
        // sounds like a steady crescendo.
        const double forca = 0.1 * std::exp(std::log(1.0 / 0.1) * u);
        const double segunda = toque % 2 == 1 ? 0.85 : 1.0; // o rebote sai mais fraco
        // Every two strokes change hands. With the rebound factor the cycle of four is 1.0, 0.85,
        // 0.93 and 0.79, which avoids a mechanical roll.
        const double mao = (toque / 2) % 2 == 1 ? 0.93 : 1.0;
        // The small random shift applies to this stroke only and is not added to t, so the errors
        // do not pile up along the roll.
        Caixa(s, t + 0.002 * r.Ruido(), forca * segunda * mao, r);
        t += 1.0 / (22.0 + 6.0 * u);
        ++toque;
    }
    Caixa(s, fim + 0.02, 1.15, r);
    const Sinal eco = Reverberar(s, 0.6, 0.7, 0.3);
    Misturar(s, eco, 0.25);
    Esmaecer(s, 0, 0.1);
    return s;
}

Sinal Certo4() {
    // Gol: o chute, a bola estufando a rede e a explosão da torcida.
    Sinal s(static_cast<size_t>(Amostras(3.0)));
    // One generator serves the kick, the air, the net and the drums, in that order. Moving a block
    // or changing its length alters the noise of the ones that follow.
    Sorteio r(0xC4u);
    {
        Biquad couro;
        couro.PassaFaixa(1400, 1.0);
        double fase = 0;
        const long i0 = Amostras(0.04);
        for (long k = 0; k < Amostras(0.3); ++k) {
            const double t = static_cast<double>(k) / TAXA;
            fase += 2 * PI * 55 * (1.0 + 0.6 * std::exp(-t / 0.02)) / TAXA;
            const double baque = std::sin(fase) * std::exp(-t / 0.09) * std::min(1.0, t / 0.001);
            const double tapa = couro.Filtrar(r.Ruido()) * std::exp(-t / 0.012) * 3.0;
            Somar(s, i0 + k, 0.9 * std::tanh(1.5 * baque) + tapa);
        }
    }
    {
        // A bola cortando o ar.
        Biquad faixa;
        const long i0 = Amostras(0.07);
        for (long k = 0; k < Amostras(0.32); ++k) {
            const double t = static_cast<double>(k) / TAXA;
            // The band climbs from 900 to about 1476 Hz over the 0.32 s, and the flight ends at
            // 0.39 s, just as the net is hit at 0.38.
            if (k % 16 == 0) faixa.PassaFaixa(900 + 1800 * t, 2.0);
            Somar(s, i0 + k, 0.25 * Janela(t, 0.2, 0.32, 0.05) * faixa.Filtrar(r.Ruido()));
        }
    }
    {
        // A rede: baque surdo e um chiado de muitos fios batendo, cada vez mais espaçados.
        const long i0 = Amostras(0.38);
        double fase = 0;
        Biquad rasgo;
        rasgo.PassaAlta(1500, 0.7);
        for (long k = 0; k < Amostras(0.5); ++k) {
            const double t = static_cast<double>(k) / TAXA;
            fase += 2 * PI * 110 / TAXA;
            const double baque = std::sin(fase) * std::exp(-t / 0.05) * std::min(1.0, t / 0.002);
            const double chiado =
                rasgo.Filtrar(r.Ruido()) * std::exp(-t / 0.12) * std::min(1.0, t / 0.004);
            Somar(s, i0 + k, 0.5 * baque + 0.35 * chiado);
        }
        // The gap between threads is divided by a falling exponential: 0.5 to 3 ms at the start,
        // and about 7.4 times that at 0.24 s. Each thread is a 4 ms tick with a filter and tone of
        // its own.
        for (double t = 0; t < 0.5; t += r.Entre(0.0005, 0.003) / std::exp(-t / 0.12)) {
            Biquad fio;
            fio.PassaFaixa(r.Entre(2000, 4500), 1.5);
            const long p = i0 + Amostras(t);
            const double a = 0.6 * std::exp(-t / 0.15);
            for (long k = 0; k < Amostras(0.004); ++k)
                Somar(s, p + k, a * fio.Filtrar(r.Ruido()) * std::exp(-k / (0.001 * TAXA)));
        }
    }
    // Peak of the kick and net only. The crowd, complete with claps, drums and echo, is later set
    // to 1.4 times this value.
    const double lance = Pico(s);
    Sinal torcida(s.size());
    Coro c;
    c.vozes = 56;
    c.f0Homem = 230;
    c.f0Mulher = 420;
    c.brilho = 0.85;
    c.corte = 5500;
    c.espalhaInicio = 0.15;
    c.chiado = 0.7;
    c.semente = 0x601u;
    GritarJuntos(torcida, 0.42, 2.58, c, [](double t) {
        return Grito{1.0 + 0.2 * Suave(t / 0.25) - 0.1 * Suave((t - 1.5) / 1.0),
                     Entre(Vogal('O'), Vogal('o'), Suave(t / 0.4)),
                     Suave(t / 0.12) * (t < 1.3 ? 1.0 : std::exp(-(t - 1.3) / 0.6))};
    });
    Sinal palmas(s.size());
    Aplaudir(palmas, 0.5, 3.0, 44, 0xA94Cu, [](double t) {
        return Suave((t - 0.5) / 0.3) * std::exp(-std::max(0.0, t - 1.8) / 0.7);
    });
    Abafar(palmas, 4500);
    Misturar(torcida, palmas, 0.4 * Pico(torcida) / std::max(Pico(palmas), 1e-12));
    Sinal bateria(s.size());
    // Eight strokes from 1.0 to 2.75 s, accented on the first of each four and alternating between
    // two pitches.
    for (int b = 0; b < 8; ++b)
        Surdo(bateria, Amostras(1.0 + 0.25 * b), b % 4 == 0 ? 1.0 : 0.6, b % 2 ? 80 : 60, r);
    Abafar(bateria, 1000);
    Misturar(torcida, bateria, 0.35 * Pico(torcida) / std::max(Pico(bateria), 1e-12));
    // Only the crowd is reverberated, so the kick and the net stay dry and close to the listener.
    const Sinal eco = Reverberar(torcida, 1.6, 0.82, 0.4);
    Misturar(torcida, eco, 0.5);
    Misturar(s, torcida, 1.4 * lance / std::max(Pico(torcida), 1e-12));
    Esmaecer(s, 0, 0.4);
    return s;
}

// ---- Música do diálogo ----

constexpr double BATIDA = 0.5; // 120 por minuto
constexpr double COLCHEIA = BATIDA / 2;

// Adds one melody note. The 0.08 s beyond dur is the release, and SomarCircular carries whatever
// passes the end of the signal back to its start.
void Lider(Sinal& s, double t0, double dur, double midi, double amp) {
    const double f = Nota(midi);
    Serra a, b(0.3); // duas serras defasadas: onda de pulso
    PassaBaixa1 lp;
    lp.Corte(3500);
    double fase = 0;
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(dur + 0.08); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The vibrato enters only after 0.12 s and moves the pitch by 0.4%, so short notes stay
        // almost straight. The same vib goes to both saws and the sine, otherwise they would drift
        // out of tune with each other.
        const double vib = 1.0 + 0.004 * Suave((t - 0.12) / 0.1) * std::sin(2 * PI * 5.5 * t);
        fase += 2 * PI * f * vib / TAXA;
        // Three factors: an 8 ms attack, a drop to 70% of the volume, and a straight release that
        // begins at dur and reaches zero exactly where the loop ends.
        const double env = std::min(1.0, t / 0.008) * (0.7 + 0.3 * std::exp(-t / 0.08)) *
                           (t < dur ? 1.0 : std::max(0.0, 1.0 - (t - dur) / 0.08));
        const double v = 0.5 * (a.Proximo(f * vib) - b.Proximo(f * vib)) + 0.6 * std::sin(fase);
        SomarCircular(s, i0 + k, amp * env * lp.Filtrar(v));
    }
}

void Baixo(Sinal& s, double t0, double dur, double midi, double amp) {
    const double f = Nota(midi);
    Serra serra;
    Biquad filtro;
    double fase = 0;
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(dur + 0.05); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The cutoff falls from 1150 towards 250 Hz, giving a plucked attack. The plain sine added
        // below is outside the filter and holds the fundamental while the saw darkens.
        if (k % 16 == 0) filtro.PassaBaixa(250 + 900 * std::exp(-t / 0.12), 1.5);
        fase += 2 * PI * f / TAXA;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t / 0.45) *
                           (t < dur ? 1.0 : std::max(0.0, 1.0 - (t - dur) / 0.05));
        SomarCircular(s, i0 + k,
                      amp * env * (filtro.Filtrar(serra.Proximo(f)) + 0.6 * std::sin(fase)));
    }
}

// Piano elétrico em modulação de frequência: o brilho do ataque some depressa.
void Piano(Sinal& s, double t0, double dur, double midi, double amp) {
    const double f = Nota(midi);
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(dur + 0.06); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        const double indice = 1.6 * std::exp(-t / 0.15);
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.5) *
                           (t < dur ? 1.0 : std::max(0.0, 1.0 - (t - dur) / 0.06));
        // Carrier and modulator share the same frequency. As indice falls from 1.6 towards zero
        // the extra harmonics vanish and a plain sine remains. The pitch is fixed, so the phase
        // can come straight from t without an accumulator.
        const double v = std::sin(2 * PI * f * t + indice * std::sin(2 * PI * f * t));
        SomarCircular(s, i0 + k, amp * env * v);
    }
}

void Bumbo(Sinal& s, double t0, double amp) {
    double fase = 0;
    const long i0 = Amostras(t0);
    for (long k = 0; k < Amostras(0.3); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        // The pitch drops from 125 to 50 Hz within a few hundredths of a second; that fall is what
        // makes the thump.
        fase += 2 * PI * 50 * (1.0 + 1.5 * std::exp(-t / 0.02)) / TAXA;
        SomarCircular(s, i0 + k, amp * std::tanh(2.0 * std::sin(fase) * std::exp(-t / 0.12)));
    }
}

// Chiados curtos: chimbal, ganzá e a palma da caixa.
void Chiado(Sinal& s, double t0, double amp, double queda, double corte, Sorteio& r) {
    Biquad hp;
    hp.PassaAlta(corte, 0.7);
    const long i0 = Amostras(t0);
    // Six decay times leave about 0.25% of the volume, so the stop is not heard. In Tempo the last
    // shaker stroke starts at 7.875 s and lasts 0.18 s, passing the 8 s mark: this is where the
    // circular sum matters.
    for (long k = 0; k < Amostras(queda * 6); ++k) {
        const double t = static_cast<double>(k) / TAXA;
        SomarCircular(s, i0 + k,
                      amp * hp.Filtrar(r.Ruido()) * std::exp(-t / queda) *
                          std::min(1.0, t / 0.001));
    }
}

Sinal Tempo() {
    // Quatro compassos alegres em dó maior (dó, lá menor, fá, sol) com baixo, piano nos
    // contratempos, bateria e ganzá. Tudo que passa do fim volta ao começo: laço perfeito.
    Sinal s(static_cast<size_t>(Amostras(16 * BATIDA)));
    Sorteio r(0x7E3Bu);
    struct N {
        // Zero is a rest: no note is played, but its duration still advances the time.
        int midi;
        int colcheias;
    };
    // Each line must add up to 8 eighth notes, 32 in all, to stay with the chords of its bar and
    // end together with the 8 s of the loop.
    const std::vector<N> melodia{
        {67, 1}, {72, 1}, {76, 1}, {79, 1}, {76, 1}, {72, 1}, {76, 2}, // dó
        {69, 1}, {72, 1}, {76, 1}, {81, 2}, {79, 1}, {76, 2},          // lá menor
        {77, 1}, {76, 1}, {74, 1}, {72, 1}, {69, 2}, {72, 2},          // fá
        {74, 1}, {76, 1}, {77, 1}, {74, 1}, {71, 2}, {67, 1}, {0, 1}}; // sol
    double t = 0;
    for (const N& n : melodia) {
        // Sounding only 90% of the written length leaves a small gap that separates repeated or
        // neighbouring notes.
        if (n.midi) Lider(s, t, 0.9 * n.colcheias * COLCHEIA, n.midi, 0.45);
        t += n.colcheias * COLCHEIA;
    }
    const int raizes[] = {48, 45, 41, 43};
    const int acordes[4][3] = {{64, 67, 72}, {64, 69, 72}, {65, 69, 72}, {62, 67, 71}};
    // Semitones above the root of the bar: root, fifth, octave, fifth. In the first bar the bass
    // plays 48, 55, 60 and 55.
    const int passos[] = {0, 7, 12, 7};
    for (int c = 0; c < 4; ++c) {
        const double tc = c * 4 * BATIDA;
        for (int b = 0; b < 4; ++b) {
            // The length of 0.45 s plus the 0.05 s release in Baixo fills exactly one beat, so the
            // bass notes touch without overlapping.
            Baixo(s, tc + b * BATIDA, 0.9 * BATIDA, raizes[c] + passos[b], 0.55);
            for (int nota : acordes[c])
                Piano(s, tc + b * BATIDA + COLCHEIA, 0.15, nota, 0.09);
            if (b % 2 == 0)
                Bumbo(s, tc + b * BATIDA, 0.9);
            else
                Chiado(s, tc + b * BATIDA, 0.45, 0.05, 1200, r);
        }
        for (int e = 0; e < 8; ++e)
            Chiado(s, tc + e * COLCHEIA, e % 2 ? 0.16 : 0.09, 0.018, 6000, r);
        for (int q = 0; q < 16; ++q) // ganzá em semicolcheias, acento no contratempo
            Chiado(s, tc + q * COLCHEIA / 2, q % 4 == 2 ? 0.08 : 0.04, 0.03, 4000, r);
    }
    return EmLaco(s, [](const Sinal& x) {
        Sinal y = x;
        Misturar(y, Reverberar(x, 0.9, 0.75, 0.4), 0.3);
        return y;
    });
}

// A receita de cada som do catálogo: um som novo sem a sua receita não compila.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
Som Receita(plataforma::Som som) {
    // The file name comes from the platform's own table, so the generated files carry the names
    // the game uses for the same enumerators.
    const std::string nome(plataforma::ArquivoDoSom(som));
    // There is no default on purpose: it would silence the warning that, raised to an error above,
    // reports an enumerator without a recipe. The true marks recipes built to repeat and must
    // agree with how the recipe ends, since Produzir relies on it.
    switch (som) {
    case plataforma::Som::Estadio1: return {som, nome, true, Estadio1};
    case plataforma::Som::Estadio2: return {som, nome, true, Estadio2};
    case plataforma::Som::Apito: return {som, nome, false, Apito};
    case plataforma::Som::Acerto: return {som, nome, false, Acerto};
    case plataforma::Som::Errada1: return {som, nome, false, Errada1};
    case plataforma::Som::Errada2: return {som, nome, false, Errada2};
    case plataforma::Som::Saida: return {som, nome, false, Saida};
    case plataforma::Som::Goleiro: return {som, nome, true, Goleiro};
    case plataforma::Som::Suspense: return {som, nome, false, Suspense};
    case plataforma::Som::Certo4: return {som, nome, false, Certo4};
    case plataforma::Som::Tempo: return {som, nome, true, Tempo};
    }
    // Reached only by a value that matches no enumerator; every listed sound has returned above.
    return {som, nome, false, nullptr};
}
#pragma GCC diagnostic pop

} // namespace

// Built on the first call and kept until the program ends, so references to its elements remain
// valid. It holds only names, flags and functions; no sound is synthesized until Produzir is
// called.
const std::vector<Som>& Catalogo() {
    static const std::vector<Som> sons = [] {
        std::vector<Som> v;
        for (plataforma::Som s : plataforma::kTodosOsSons)
            v.push_back(Receita(s));
        return v;
    }();
    return sons;
}

// Common finish for the recipes: synthesize, remove the very low frequencies, treat the ends and
// set the level. Recipes only need to care about the proportions between their parts.
Sinal Produzir(const Som& som) {
    Sinal s = som.receita();
    if (som.laco) {
        // A filter starting from rest would leave a mark at the seam, so it runs inside EmLaco.
        // There is no fade either, as it would open a hole in the sound on every turn.
        s = EmLaco(s, [](Sinal x) {
            PassaAlta(x, 25);
            return x;
        });
    } else {
        // A one-shot sound starts and ends in silence, so short fades at both ends are enough to
        // avoid clicks.
        PassaAlta(s, 25);
        Esmaecer(s, 0.004, 0.02);
    }
    // Must come last: the filter and the fades change the peak, and a level set before them would
    // no longer hold.
    Normalizar(s, -1.0);
    return s;
}

} // namespace sons
