#pragma once
// Lista de jogadores (versão inicial: só a edição do nome).
#include "shell/provisoria.h"

class TfNome : public TfProvisoria {
    Q_OBJECT
public:
    TfNome();
    plataforma::TEdit* edNome;
};
