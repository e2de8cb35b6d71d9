// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/bancos.h"

#include <vector>

namespace apoio {

// Builds small question banks in memory: numbered questions are gathered in a vector and compiled
// into bytes with the default seed. Since every text carries its question's number, a test can
// tell records apart. Registro then opens those bytes for reading or altering in place.
banco::Questao QuestaoSimples(int i) {
    banco::Questao q;
    q.Textos[0] = QStringLiteral("Pergunta %1: quem é o camisa 10?").arg(i);
    q.Textos[1] = QStringLiteral("Certa %1").arg(i);
    q.Textos[2] = QStringLiteral("Errada A %1").arg(i);
    q.Textos[3] = QStringLiteral("Errada B %1").arg(i);
    q.Textos[4] = QStringLiteral("Explicação %1").arg(i);
    return q;
}

QByteArray BancoDe(int n) {
    std::vector<banco::Questao> qs;
    for (int i = 1; i <= n; ++i)
        qs.push_back(QuestaoSimples(i));
    return banco::CompilarBanco(qs, banco::kSementePadrao);
}

QByteArray BancoComNiveis(int n) {
    std::vector<banco::Questao> qs;
    for (int i = 1; i <= n; ++i) {
        qs.push_back(QuestaoSimples(i));
        qs.back().Nivel = 1 + (i - 1) % 3;
    }
    return banco::CompilarBanco(qs, banco::kSementePadrao);
}

TRegQuestao& Registro(QByteArray& banco, int i) {
    // The reference points into the array's buffer, so resizing banco invalidates it; i must run
    // from 1 to the record count.
    return *reinterpret_cast<TRegQuestao*>(banco.data() + (i - 1) * sizeof(TRegQuestao));
}

} // namespace apoio
