// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As duas ajudas da partida: a cobrança de pênalti (Auxílio Técnico) e a Substituição.
#include "match/uJogo.h"

#include "comum/estado.h"
#include "comum/pedidos.h"
#include "match/questoes.h"
#include "match/uJogo_partes.h"
#include "plataforma/dialogos.h"

#include <algorithm>

using namespace plataforma;
using namespace partida;

// Auxílio Técnico: a cobrança de pênalti, com a partida escondida enquanto ela dura.
void TfJogo::bbAuxilioClick() {
    // Durante a revelação a questão já acabou: a ajuda não vale para ela, e a revelação, que
    // seguiria por trás da cobrança, poderia encerrar a partida com o pênalti na tela.
    if (Revelando()) return;
    Pedidos::Cobranca cobranca;
    {
        // A partida volta à tela mesmo se a cobrança parar num erro: escondida, ninguém a
        // fecharia.
        bool escondida = false;
        struct Reaparece {
            TfJogo* f;
            const bool& escondida;
            ~Reaparece() {
                if (escondida) f->Show();
            }
        } reaparece{this, escondida};
        cobranca = PedidosDoPrograma().CobrarPenalti([this, &escondida] {
            imNaoClick();
            Hide();
            escondida = true;
        });
    }
    // A cobrança calou o estádio: com o som ligado, ele volta.
    RetomarAmbiente(Som::Estadio2);
    Partida& partida = Modelo();
    const Partida::Penalti penalti = partida.AplicarPenalti(cobranca.QtdChutes, cobranca.FezGol);
    if (penalti.Desfecho.EliminaOpcao) {
        EliminaOpcao(penalti.Eliminada);
        Avisar(QStringLiteral("Gol de pênalti! A opção %1 foi eliminada.")
                   .arg(QLatin1String(kLetras[std::clamp(penalti.Eliminada, 1, 3)])));
    } else if (penalti.Desfecho.GolsSofridos > 0) {
        // A questão acaba como numa resposta confirmada.
        Avisar(QStringLiteral("O goleiro defendeu o pênalti. Placar: %1 x %2.")
                   .arg(partida.GolsPro)
                   .arg(partida.GolsContra));
        MostraGolsSofridos(partida.GolsContra);
        if (partida.QuestaoAtual >= 1 && partida.QuestaoAtual <= QtdQuestoes)
            MostrarComplemento(TabQuestoes[partida.QuestaoAtual].Complemento.Texto());
        dbtComplemento->show();
        HabilitarPaineis(false);
        Revelar();
    }
    if (penalti.Desfecho.GastaAjuda) bbAuxilio->setEnabled(false);
}

// Substituição: troca a questão na tela por outra, depois do "SIM" no diálogo.
void TfJogo::bbSubstClick() {
    if (Revelando()) return; // a questão já acabou: nada a trocar
    imNaoClick();
    const bool disseSim = PedidosDoPrograma().ConfirmarSubstituicao();
    RetomarAmbiente(Som::Estadio2);
    if (!disseSim) return;
    if (!Modelo().Substituir()) {
        // Sem questão para pôr no lugar a troca não acontece e a ajuda não é gasta.
        MostrarMensagem(QStringLiteral(
            "Não há outra questão para a substituição. Responda a questão que está na tela."));
        return;
    }
    LimpaOpcoes();
    bbAuxilio->setEnabled(true);
    AnunciarQuestao();
}
