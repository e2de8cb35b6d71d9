// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diálogo de mensagens e de ajuda: uma figura preparada no lugar do texto, até três botões de
// resposta e, quando não há "SIM", a coluna dos oito assuntos da ajuda. Quem chama escolhe os
// botões visíveis e a figura, mostra em modal, lê Resposta e devolve a visibilidade que mudou.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <QString>

class TfMensagens : public plataforma::TForm {
    Q_OBJECT
public:
    TfMensagens();

    plataforma::TPanel* Panel1;
    plataforma::TBitBtn* bbCancelar;
    plataforma::TBitBtn* bbSim;
    plataforma::TBitBtn* bbNao;
    plataforma::TImage* Image1;
    plataforma::TBitBtn* bbExp1;
    plataforma::TBitBtn* bbExp2;
    plataforma::TBitBtn* bbExp7;
    plataforma::TBitBtn* bbExp8;
    plataforma::TBitBtn* bbExp3;
    plataforma::TBitBtn* bbExp4;
    plataforma::TBitBtn* bbExp5;
    plataforma::TBitBtn* bbExp6;
    plataforma::TPanel* Panel2;
    plataforma::TImage* Image2;
    plataforma::TImage* imSemSom;
    plataforma::TImage* imComSom;
    // Só na pergunta (sem a coluna de assuntos): o balão e o convite a responder.
    plataforma::TImage* imPergunta;
    plataforma::TLabel* lbResponda;
    // Só na ajuda: liga e desliga a espera pela tecla depois de cada resposta da partida.
    plataforma::TBitBtn* bbExplicacao;
    // Aviso ao leitor de tela: o texto da figura, a cada figura nova.
    plataforma::TLabel* lbAviso;

    // Última resposta: "S", "N" ou "C". Ninguém a limpa: uma exibição que termina de outro
    // jeito deixa a anterior.
    QString Resposta;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    // A ajuda por figura: só o botão de fechar (com `textoFechar`) e a coluna de assuntos,
    // a figura `figura` da pasta do programa, exibição modal, e "SIM"/"NÃO" de volta ao fim.
    // Figura que não abre: erro com o nome dela, o diálogo não aparece e os botões voltam
    // (a confirmação da substituição conta com eles visíveis).
    void MostrarAjuda(const QString& figura, const QString& textoFechar);
    // A figura `relativo` (pasta do programa, ".\\PastaImgHelp\\X.jpg") e o texto dela, o .txt
    // de mesmo nome ao lado: descrição da figura para o leitor de tela, anunciada com o
    // diálogo à vista. Figura que não abre: o erro sai daqui e nada muda.
    void CarregarFigura(const QString& relativo);
    // O texto da figura na tela (vazio quando ela não tem .txt).
    QString TextoDaFigura() const;
    void bbExplicacaoClick();
    void bbSimClick();
    void bbNaoClick();
    void bbCancelarClick();
    // Os oito assuntos: a etiqueta do botão escolhe a figura.
    void bbExp8Click(plataforma::TBitBtn* botao);
    void imComSomClick();
    void imSemSomClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
