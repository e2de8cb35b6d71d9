// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Leitura das fontes legíveis pelo bancoquest: texto qualquer não quebra o leitor, e toda
// questão aceita volta igual depois de embaralhada e decodificada pelo jogo.
#include "apoio_fuzz.h"
#include "banco.h"
#include "plataforma/textocurto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray texto(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    std::vector<banco::Problema> problemas;
    const auto questoes = banco::LerFonte(texto, QStringLiteral("f.txt"), problemas);
    banco::VerificarQuestoes(questoes, problemas);
    banco::CompilarLegendas(texto, QStringLiteral("l.txt"), problemas);
    banco::Gerador g(tamanho);
    int n = 0;
    for (const banco::Questao& q : questoes) {
        const TRegQuestao arq = banco::CompilarQuestao(q, ++n, g);
        TRegQuestao plano;
        DecodificaRegistro(arq, plano);
        const QByteArray esperado = plataforma::ParaWin1252(q.Textos[0]).left(150);
        if (plano.Pergunta.Bytes() != esperado) fuzz::Falha("ida e volta da pergunta");
        if (plano.Complemento.Bytes() != plataforma::ParaWin1252(q.Textos[4]).left(100))
            fuzz::Falha("ida e volta da explicação");
        if (q.Nivel < kNivelFacil || q.Nivel > kNivelDificil || plano.Nivel != q.Nivel)
            fuzz::Falha("nível aceito sem ser fácil, médio ou difícil, ou perdido no registro");
    }
    return 0;
}
