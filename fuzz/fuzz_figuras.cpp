// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O leitor direto de BMP sobre bytes quaisquer: nunca lê fora do arquivo, e o que ele aceita
// tem o tamanho do cabeçalho e os mesmos pixels que o leitor do Qt dá.
#include "plataforma/imagens.h"

#include <QBuffer>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Falha(const char* regra) {
    std::fprintf(stderr, "regra quebrada: %s\n", regra);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QImage img = plataforma::LerBmpSimples(bytes);
    if (img.isNull()) return 0;
    if (img.width() < 1 || img.height() < 1 || img.format() != QImage::Format_RGB32)
        Falha("imagem aceita sem tamanho ou fora do formato");
    QBuffer buf;
    buf.setData(bytes);
    QImageReader leitor(&buf, "bmp");
    const QImage qt = leitor.read();
    if (!qt.isNull() && qt.convertToFormat(QImage::Format_RGB32) != img)
        Falha("pixels diferentes dos do leitor do Qt");
    return 0;
}
