// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placar final: o resultado em números grandes, em palavras e em cor. Um clique em qualquer
// lugar fecha.
#include "match/regras.h"
#include "plataforma/cliquefora.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <memory>

class TfPlacar : public plataforma::TForm {
    Q_OBJECT
public:
    TfPlacar();

    plataforma::TPanel* Panel1;
    plataforma::TLabel* Label1;
    plataforma::TLabel* lbPlacar;
    plataforma::TLabel* lbGanhou;
    plataforma::TLabel* lbFigurinhas; // quantas figurinhas a partida ganhou
    plataforma::TLabel* Label2;

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void Panel1Click();
    // O resultado da partida que acabou: placar, palavras, cor e o prêmio.
    void MostrarResultado(int pro, int contra, const Premio& premio);
    void AnunciarResultado(int pro, int contra, int figurinhas);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Enquanto o placar está à vista, um clique na partida ou no menu, atrás dele, também o
    // fecha: "qualquer lugar da tela".
    std::unique_ptr<plataforma::CliqueFora> cliqueFora_;
};

// A linha do placar sob o resultado: quantas figurinhas a partida ganhou.
QString TextoPremio(int figurinhas);
