#pragma once
// Partida provisória: só o que a lista de jogadores e o fim da partida usam dela.
#include "shell/provisoria.h"

#include <cstdint>

// Estado da partida que o fim da partida volta ao início.
inline std::int32_t QuestoesPorJogo = 4;
inline std::int32_t NumQuestao = 1;
inline bool AjudaUsada = false;
inline std::int32_t OpcaoEliminada = 0;

class TfJogo : public TfProvisoria {
    Q_OBJECT
public:
    TfJogo() : TfProvisoria(QStringLiteral("fJogo"), QStringLiteral("Partida")) {
        imBolaPt1 = new plataforma::TImage(this);
        imBolaPt1->setGeometry(72, 160, 26, 26);
        lbJogador = new plataforma::TLabel(this);
        lbJogador->move(244, 160);
        lbBonus = new plataforma::TLabel(this);
        lbBonus->hide();
    }
    QString NomeJogador; // nome de quem joga, posto pela lista de jogadores
    plataforma::TImage* imBolaPt1;
    plataforma::TLabel* lbJogador;
    plataforma::TLabel* lbBonus;
};
