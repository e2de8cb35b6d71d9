#pragma once
#include "shell/provisoria.h"

class TfAjudaGol : public TfProvisoria {
    Q_OBJECT
public:
    TfAjudaGol() : TfProvisoria(QStringLiteral("fAjudaGol"), QStringLiteral("Auxílio Técnico")) {}
};
