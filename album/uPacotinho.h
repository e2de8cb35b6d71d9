#pragma once
#include "shell/provisoria.h"

class TfPacotinho : public TfProvisoria {
    Q_OBJECT
public:
    TfPacotinho() : TfProvisoria(QStringLiteral("fPacotinho"), QStringLiteral("Pacotinho de figurinhas")) {}
};
