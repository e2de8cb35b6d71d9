// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A camada de dados se zera sozinha: ligada sem as janelas, registra só os seus estados.
#include "apoio/bancos.h"
#include "plataforma/zeragem.h"

#include <algorithm>
#include <string>

namespace {

class ZeragemDados : public apoio::AmbienteDadosBanco {};

TEST_F(ZeragemDados, SemJanelasSoOsDadosEOsServicos) {
    const auto nomes = plataforma::Zeragens();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "dados:match/questoes"), nomes.end());
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "servicos:plataforma/costura"), nomes.end());
    for (const std::string& n : nomes)
        EXPECT_TRUE(n.starts_with("dados:") || n.starts_with("servicos:")) << n;
}

TEST_F(ZeragemDados, ZerarTudoEsvaziaOBancoEVoltaOsServicos) {
    CriarNoPrograma("Quest1.Dat", apoio::BancoDe(3));
    CarregaQuestoes();
    ASSERT_EQ(QtdQuestoes, 3);
    plataforma::ZerarTudo();
    EXPECT_EQ(QtdQuestoes, 0);
    EXPECT_TRUE(NomeArqQuest.isEmpty());
    EXPECT_EQ(plataforma::CosturaDialogos().Instalado(), nullptr);
}

} // namespace
