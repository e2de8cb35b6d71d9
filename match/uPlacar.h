#pragma once
#include "shell/provisoria.h"

class TfPlacar : public TfProvisoria {
    Q_OBJECT
public:
    TfPlacar() : TfProvisoria(QStringLiteral("fPlacar"), QStringLiteral("Placar final")) {}
};

// Fim da partida: mostra o placar e volta quando o jogador o fecha.
void FimDaPartida();
