// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu principal: faixa do título, as três opções (Jogar, Explicar, Fim de Jogo), o som e a
// faixa de propaganda com o logotipo.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <cstdint>

class TfPrin : public plataforma::TForm {
    Q_OBJECT
public:
    TfPrin();

    // As fontes do menu, pelo nome de projeto: o programa as adianta antes de montá-lo.
    static constexpr const char* kFontes[] = {"Cyper SSi", "Eagle Lake"};

    plataforma::TPanel* pnOpcoes;
    plataforma::TImage* Image1;
    plataforma::TLabel* Label1;
    plataforma::TImage* Image2;
    plataforma::TLabel* Label2;
    plataforma::TImage* Image3;
    plataforma::TLabel* Label3;
    plataforma::TPanel* pnTitulo;
    plataforma::TImage* imTitulo;
    plataforma::TPanel* pnPropaganda;
    plataforma::TImage* imPropaganda;
    plataforma::TImage* imComSom;
    plataforma::TImage* imSemSom;
    plataforma::TLabel* Label4;
    plataforma::TLabel* Label5;
    plataforma::TLabel* Label6;

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void imComSomClick();
    void imSemSomClick();
    void imPropagandaClick();

    // Faixa de propaganda: carrega o logotipo; e o menu que se desenrola em algumas partidas.
    void AtivarPropaganda();
    void Revelar();
    void DefinirAltura(int altura);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
