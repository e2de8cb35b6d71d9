#pragma once
// Janela que ainda não tem conteúdo: mostra o nome e fecha com Esc ou um clique, para que o
// jogo siga jogável enquanto ela não é construída.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

class TfProvisoria : public plataforma::TForm {
    Q_OBJECT
public:
    TfProvisoria(const QString& nome, const QString& titulo);
    plataforma::TLabel* lbAviso;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
