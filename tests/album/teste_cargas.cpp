// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Os três arquivos de registros leem, sorteiam e gravam sem tratar as mensagens da janela: o
// que está na fila (um clique, um tique) só chega quando o laço volta, com a tabela inteira.
#include "album/legenda.h"
#include "apoio/bancos.h"
#include "match/questoes.h"
#include "registros_jogador.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

namespace {

class CargasSemMensagens : public apoio::AmbienteDadosBanco {};

TEST_F(CargasSemMensagens, NadaDaFilaChegaNoMeio) {
    CriarNoPrograma(QStringLiteral("Quest1.Dat"), apoio::BancoDe(6));
    CriarNoPrograma(QStringLiteral("PastaImg/LegendasImg.Dat"),
                    QByteArray(kFigurinhas * sizeof(TLegenda), '\0'));
    apoio::GravarArquivo(apoio::ArquivoDaLista(), apoio::ArquivoDe(3));
    int listados = 0;
    auto listar = [&](int, const TJogador&) { ++listados; };
    struct Caso {
        const char* Nome;
        std::function<void()> Fazer;
    };
    const Caso casos[] = {
        {"carga do banco", [] { CarregaQuestoes(); }},
        {"gravação do banco", [] { GravaQuestoes(); }},
        {"carga das legendas", [] { CarregaLegendas(); }},
        {"sorteio da figurinha", [] { SorteiaLegenda(true); }},
        {"carga da lista", [&] { CarregarJogadores(listar); }},
        {"gravação da lista", [] { GravarJogadores(); }},
        // Depois de uma gravação que falhou, a lista sai da memória, registro por registro.
        {"lista da memória",
         [&] {
             auto& disco = plataforma::teste::Garantir<plataforma::teste::DiscoComFalhas>(
                 plataforma::CosturaDisco());
             disco.FalharApos = 0;
             GravarJogadores();
             disco.FalharApos = -1;
             listados = 0;
             CarregarJogadores(listar);
             EXPECT_EQ(listados, 3);
         }},
    };
    QObject alvo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        int chegadas = 0;
        QMetaObject::invokeMethod(&alvo, [&chegadas] { ++chegadas; }, Qt::QueuedConnection);
        c.Fazer();
        EXPECT_EQ(chegadas, 0);
        QCoreApplication::sendPostedEvents(&alvo);
        EXPECT_EQ(chegadas, 1); // estava mesmo na fila
    }
    EXPECT_EQ(QtdQuestoes, 6);
    EXPECT_EQ(QtdJogadores, 3);
}

} // namespace
