// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Carga das legendas e o sorteio de figurinha sobre marcas quaisquer: o sorteio sempre
// termina e regrava exatamente kFigurinhas registros, mudando só marcas.
#include "album/legenda.h"
#include "apoio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Preparar();
    const QString arq = QStringLiteral("PastaImg/LegendasImg.Dat");
    fuzz::Gravar(arq, dados, tamanho);
    fuzz::Dialogos().Caixas.clear();
    CarregaLegendas();
    if (!fuzz::Dialogos().Caixas.empty()) fuzz::Falha("caixa de erro com arquivo existente");

    for (bool semRepetir : {true, false}) {
        const int d = SorteiaLegenda(semRepetir);
        if (d < 1 || d > kFigurinhasSorteaveis) fuzz::Falha("número sorteado fora da faixa");
    }
    const QByteArray depois = fuzz::Ler(arq);
    if (depois.size() != kFigurinhas * 160) fuzz::Falha("arquivo sem kFigurinhas registros");
    // O pedaço de registro do fim ocupa a sua vaga; o que falta volta zerado.
    const qsizetype lidos = static_cast<qsizetype>(tamanho);
    for (qsizetype i = 0; i < depois.size(); ++i) {
        const bool marca = i % 160 == 155;
        const char antes = i < lidos ? char(dados[i]) : '\0';
        if (!marca && depois[i] != antes) fuzz::Falha("byte fora das marcas mudou");
    }
    return 0;
}
