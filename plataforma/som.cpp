// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/som.h"

#include "plataforma/caminhos.h"
#include "plataforma/espera.h"
#include "plataforma/sistema.h"

#include <QFile>
#include <QtEndian>

namespace plataforma {

// Each request to play passes a permission check, becomes a path under "sons" and goes to the
// output behind CosturaSom. When the permission says no, the output is left alone, and only
// TocarSomEEsperar still does something: it measures the WAV and waits that long. PararSom skips
// the check, so a loop already running can be stopped after sound is switched off.
Costura<SaidaSom>& CosturaSom() {
    // SDL2_mixer em sistemas POSIX (som_sdl.cpp), PlaySoundW no Windows (som_win.cpp).
    static Costura<SaidaSom> c(sistema::CriarSaidaSom);
    return c;
}

namespace {
// Held in a function so that it exists before its first use, even during static initialisation.
std::function<bool()>& Permissao() {
    static std::function<bool()> p;
    return p;
}

bool Permitido() { return !Permissao() || Permissao()(); }

QString CaminhoDoSom(Som som) {
    const std::string_view arquivo = ArquivoDoSom(som);
    return CaminhoPrograma(QStringLiteral("sons\\") +
                           QLatin1String(arquivo.data(), qsizetype(arquivo.size())));
}

void Pedir(Som som, ModoSom modo) {
    if (!Permitido()) return;
    CosturaSom()->Tocar(CaminhoDoSom(som), modo);
}
} // namespace

void DefinirPermissaoSom(std::function<bool()> permitido) { Permissao() = std::move(permitido); }

int DuracaoWavMs(const QString& caminho) {
    QFile f(ResolverCaminho(caminho));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Só os pedaços "fmt " e "data" interessam; o arquivo pode ter outros entre eles.
    const QByteArray cab = f.read(12);
    if (cab.size() < 12 || !cab.startsWith("RIFF") || cab.mid(8, 4) != "WAVE") return 0;
    quint32 bytesPorSegundo = 0;
    // The limit of 64 chunks ends the search in a file made of endless tiny chunks.
    for (int i = 0; i < 64; ++i) {
        const QByteArray pedaco = f.read(8);
        if (pedaco.size() < 8) return 0;
        const quint32 tam = qFromLittleEndian<quint32>(pedaco.constData() + 4);
        if (pedaco.startsWith("fmt ")) {
            const QByteArray fmt = f.read(std::min<quint32>(tam, 16));
            if (fmt.size() < 12) return 0;
            bytesPorSegundo = qFromLittleEndian<quint32>(fmt.constData() + 8);
            // Skips what is left of the chunk, plus the pad byte after an odd size: with tam 18,
            // 16 bytes were read and the seek moves 2 more.
            if (!f.seek(f.pos() - fmt.size() + tam + (tam & 1))) return 0;
        } else if (pedaco.startsWith("data")) {
            if (bytesPorSegundo == 0) return 0;
            // A declared size beyond the end of the file counts only the bytes present. 88200
            // bytes at 44100 per second give 2000 ms; the result stops at 60000.
            const qint64 disponivel = std::min<qint64>(tam, f.size() - f.pos());
            return static_cast<int>(std::min<qint64>(disponivel * 1000 / bytesPorSegundo, 60000));
        } else if (!f.seek(f.pos() + tam + (tam & 1))) {
            return 0;
        }
    }
    return 0;
}

void TocarSom(Som som) { Pedir(som, ModoSom::Uma); }
void TocarSomEmLaco(Som som) { Pedir(som, ModoSom::Laco); }
void TocarSomEEsperar(Som som) {
    if (Permitido()) {
        CosturaSom()->Tocar(CaminhoDoSom(som), ModoSom::Esperar);
        return;
    }
    // Calado, o som ainda marca o tempo: a mensagem que o acompanha não some num piscar.
    const int ms = DuracaoWavMs(CaminhoDoSom(som));
    if (ms > 0) Esperar(ms);
}
void PararSom() { CosturaSom()->Parar(); }

} // namespace plataforma
