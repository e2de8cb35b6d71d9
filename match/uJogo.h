#pragma once
#include "shell/provisoria.h"

class TfJogo : public TfProvisoria {
    Q_OBJECT
public:
    TfJogo() : TfProvisoria(QStringLiteral("fJogo"), QStringLiteral("Partida")) {}
};
