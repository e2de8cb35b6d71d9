#pragma once
#include "shell/provisoria.h"

class TfPlacar : public TfProvisoria {
    Q_OBJECT
public:
    TfPlacar() : TfProvisoria(QStringLiteral("fPlacar"), QStringLiteral("Placar final")) {}
};
