// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio_fuzz.h"

#include "plataforma/caminhos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {
namespace {
// Also the "already prepared" flag: null until Preparar runs.
QTemporaryDir* gPasta = nullptr;
// Does not own the object: ownership is passed on in Preparar.
plataforma::teste::DialogosRoteirizados* gDialogos = nullptr;
} // namespace

void Preparar() {
    // Targets call this for each input; only the first call sets things up.
    if (gPasta) return;
    // Em memória quando dá: cada execução regrava o arquivo, e o disco deixaria tudo lento.
    const bool shm = QDir(QStringLiteral("/dev/shm")).exists();
    gPasta = shm ? new QTemporaryDir(QStringLiteral("/dev/shm/quiqueta-fuzz-XXXXXX"))
                 : new QTemporaryDir();
    std::atexit([] { delete gPasta; }); // o libFuzzer termina com exit()
    // QFile does not create folders, and the legends target writes inside this one.
    QDir(gPasta->path()).mkpath(QStringLiteral("PastaImg"));
    plataforma::DefinirPastaPrograma(gPasta->path());
    auto d = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    // Keep the raw pointer before the move, which leaves d null.
    gDialogos = d.get();
    plataforma::CosturaDialogos().Instalar(std::move(d));
}

QString Caminho(const QString& relativo) {
    return gPasta->filePath(relativo);
}

// Truncating matters because the same name is reused: a shorter input must not keep the tail of a
// longer one. The QFile destructor closes the file on return, so the code under test can read it.
void Gravar(const QString& relativo, const std::uint8_t* dados, std::size_t tamanho) {
    QFile f(Caminho(relativo));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Falha("não gravou a entrada");
    f.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
}

// A file that cannot be opened reads as empty, just like one with no bytes.
QByteArray Ler(const QString& relativo) {
    QFile f(Caminho(relativo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

plataforma::teste::DialogosRoteirizados& Dialogos() {
    return *gDialogos;
}

void Falha(const char* regra) {
    std::fprintf(stderr, "regra quebrada: %s\n", regra);
    std::abort();
}

} // namespace fuzz
