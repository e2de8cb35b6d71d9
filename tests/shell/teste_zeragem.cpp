// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Uma chamada só volta o programa inteiro ao arranque: cada módulo com estado global se
// registra, e as janelas saem antes das tabelas que ainda gravam ao sair.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "plataforma/zeragem.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

class Zeragem : public apoio::AmbienteBanco {};

// Este programa de teste abre o jogo inteiro (IniciarQuiqueta): tudo o que tem estado está
// ligado e registrado, na ordem em que roda.
TEST_F(Zeragem, ProgramaInteiroRegistraCadaEstadoNaOrdemDasCamadas) {
    const std::vector<std::string> esperadas = {
        "janelas:plataforma/formulario", "jogo:comum/estado",    "jogo:match/uJogo",
        "jogo:shell/condutor",           "dados:album/jogadores", "dados:album/legenda",
        "dados:match/questoes",          "servicos:plataforma/caminhos",
        "servicos:plataforma/costura"};
    EXPECT_EQ(plataforma::Zeragens(), esperadas);
}

// A partida sai antes do banco: ao ser destruída ela regrava o banco com a marca da questão
// feita, e só depois as tabelas são zeradas.
TEST_F(Zeragem, JanelasSaemAntesDasTabelasQueGravamAoSair) {
    CriarDadosDaPartida(5);
    AcrescentarJogador(QStringLiteral("Ana"), QStringLiteral("ana@x.com"));
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    ASSERT_EQ(QtdQuestoes, 5);
    MarcaQuestaoFeita(3);
    FigurinhasGanhas = 4;
    PartidaAtual().QuestoesDaPartida = {3};

    plataforma::Zerar(plataforma::Etapa::Dados);

    QByteArray banco = apoio::LerArquivo(Programa("Quest1.Dat"));
    ASSERT_EQ(banco.size(), 5 * R);
    EXPECT_EQ(apoio::Registro(banco, 3).JaFeita, 1);
    EXPECT_EQ(apoio::Registro(banco, 2).JaFeita, 0);
    EXPECT_EQ(fJogo, nullptr);
    EXPECT_EQ(QtdQuestoes, 0);
    EXPECT_EQ(QtdJogadores, 0);
    EXPECT_EQ(FigurinhasGanhas, 0);
    EXPECT_TRUE(PartidaAtual().QuestoesDaPartida.empty());
    EXPECT_TRUE(NomeArqLegenda.isEmpty());
    // Os serviços ficam: o teste ainda lê pelos dublês.
    EXPECT_NE(plataforma::CosturaDialogos().Instalado(), nullptr);
}

} // namespace
