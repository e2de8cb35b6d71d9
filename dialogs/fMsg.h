#pragma once
// Diálogo de mensagens e de ajuda (versão inicial: figura e botões de resposta).
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

class TfMensagens : public plataforma::TForm {
    Q_OBJECT
public:
    TfMensagens();
    plataforma::TPanel* Panel1;
    plataforma::TBitBtn* bbCancelar;
    plataforma::TBitBtn* bbSim;
    plataforma::TBitBtn* bbNao;
    plataforma::TPanel* Panel2;
    plataforma::TImage* Image2;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
