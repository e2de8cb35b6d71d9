// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As duas ajudas da partida: a cobrança de pênalti (Auxílio Técnico) e a Substituição.
#include "match/uJogo.h"

#include "dialogs/fMsg.h"
#include "match/questoes.h"
#include "match/uJogo_partes.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "shell/estado.h"
#include "shell/uPrin.h"

#include <algorithm>

using namespace plataforma;
using namespace partida;

// Auxílio Técnico: a cobrança de pênalti, com a partida escondida enquanto ela dura.
void TfJogo::bbAuxilioClick() {
    // Durante a revelação a questão já acabou: a ajuda não vale para ela, e a revelação, que
    // seguiria por trás da cobrança, poderia encerrar a partida com o pênalti na tela.
    if (Revelando()) return;
    if (!fAjudaGol) CriarForm(fAjudaGol);
    imNaoClick();
    Hide();
    {
        // A partida volta à tela mesmo se a cobrança parar num erro: escondida, ninguém a
        // fecharia.
        struct Reaparece {
            TfJogo* f;
            ~Reaparece() { f->Show(); }
        } reaparece{this};
        fAjudaGol->ShowModal();
    }
    // A cobrança calou o estádio: com o som ligado, ele volta.
    RetomarAmbiente(Som::Estadio2);
    TfPrin* placar = fPrin;
    const DesfechoPenalti desfecho = DesfechoDoPenalti(fAjudaGol->QtdChutes, fAjudaGol->FezGol);
    if (desfecho.EliminaOpcao) {
        const int eliminada = SorteiaOpcaoErrada();
        EliminaOpcao(eliminada);
        Avisar(QStringLiteral("Gol de pênalti! A opção %1 foi eliminada.")
                   .arg(QLatin1String(kLetras[std::clamp(eliminada, 1, 3)])));
    } else if (desfecho.GolsSofridos > 0) {
        // A questão acaba como numa resposta confirmada.
        placar->GolsContra += desfecho.GolsSofridos;
        Avisar(QStringLiteral("O goleiro defendeu o pênalti. Placar: %1 x %2.")
                   .arg(placar->GolsPro)
                   .arg(placar->GolsContra));
        MostraGolsSofridos(placar->GolsContra);
        if (QuestaoAtual >= 1 && QuestaoAtual <= QtdQuestoes)
            MostrarComplemento(TabQuestoes[QuestaoAtual].Complemento.Texto());
        dbtComplemento->show();
        HabilitarPaineis(false);
        Revelar();
    }
    if (desfecho.GastaAjuda) {
        bbAuxilio->setEnabled(false);
        AjudaUsada = true;
    }
}

// Substituição: troca a questão na tela por outra, depois do "SIM" no diálogo.
void TfJogo::bbSubstClick() {
    if (Revelando()) return; // a questão já acabou: nada a trocar
    imNaoClick();
    if (!fMensagens) CriarForm(fMensagens);
    TfMensagens* dialogo = fMensagens;
    dialogo->bbCancelar->hide();
    try {
        dialogo->CarregarFigura(QStringLiteral(".\\PastaImgHelp\\ImagemPgt1.jpg"));
    } catch (...) {
        // Sem a figura o diálogo não abre; o botão volta para os próximos que o usam.
        dialogo->bbCancelar->show();
        throw;
    }
    // A resposta guardada pode ser de uma exibição anterior (o diálogo fechado sem botão a
    // deixa como estava): só troca quem disse "SIM" agora.
    bool disseSim = false;
    const auto conexao = connect(dialogo->bbSim, &QPushButton::clicked, this,
                                 [&disseSim] { disseSim = true; });
    dialogo->ShowModal();
    disconnect(conexao);
    RetomarAmbiente(Som::Estadio2);
    if (disseSim && dialogo->Resposta == QLatin1String("S")) {
        if (!GarantirQuestao()) {
            // Sem questão para pôr no lugar a troca não acontece e a ajuda não é gasta.
            MostrarMensagem(QStringLiteral(
                "Não há outra questão para a substituição. Responda a questão que está na "
                "tela."));
        } else {
            SorteiaQuestao();
            PosCerta = MostraOpcoes();
            AjudaUsada = true;
            LimpaOpcoes();
            bbAuxilio->setEnabled(true);
            AnunciarQuestao();
        }
    }
    dialogo->bbCancelar->show();
}
