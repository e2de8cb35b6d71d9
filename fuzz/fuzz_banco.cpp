// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Carga do banco de questões com a decodificação, e a regravação: qualquer arquivo carrega
// sem estourar nada, e a regravação devolve o arquivo como veio (só muda a marca da primeira).
#include "apoio_fuzz.h"
#include "match/questoes.h"
#include "match/decodifica.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Preparar();
    fuzz::Gravar(QStringLiteral("Quest1.Dat"), dados, tamanho);
    fuzz::Dialogos().Caixas.clear();
    CarregaQuestoes();

    const std::size_t inteiros = tamanho / sizeof(TRegQuestao);
    if (QtdQuestoes != static_cast<int>(std::min<std::size_t>(inteiros, kMaxQuestoes)))
        fuzz::Falha("QtdQuestoes");
    if (fuzz::Dialogos().Caixas.size() > 1) fuzz::Falha("uma caixa de erro por carga no máximo");
    for (int i = 1; i <= QtdQuestoes; ++i) {
        const TRegQuestao& q = TabQuestoes[i];
        // Chave inutilizável: o registro fica como veio, fora do sorteio.
        if (!ChaveUtilizavel(TabQuestoesArq[i].Chave.Bytes())) {
            if (QuestaoSorteavel(i)) fuzz::Falha("chave ruim sorteável");
            continue;
        }
        if (q.Pergunta.Tamanho > 150 || q.OpCerta.Tamanho > 100 || q.Complemento.Tamanho > 100)
            fuzz::Falha("texto além da capacidade");
        if (QuestaoSorteavel(i) && (q.NumRegistro != i || q.JaFeita == 1))
            fuzz::Falha("sorteável sem poder");
    }
    if (QtdQuestoes > 0) MarcaQuestaoFeita(1);
    GravaQuestoes();

    // Tudo volta: os registros, os excedentes e o pedaço de registro do fim.
    QByteArray esperado(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    if (QtdQuestoes > 0) esperado[572] = 1;
    if (fuzz::Ler(QStringLiteral("Quest1.Dat")) != esperado) fuzz::Falha("regravação mudou bytes");
    return 0;
}
