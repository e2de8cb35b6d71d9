// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cobrança de pênalti do "Auxílio Técnico": o goleiro anda ao acaso na linha do gol, o jogador
// mira de lado, escolhe a força de 0 a 5 e chuta; a bola sobe reto. A partida lê FezGol e
// QtdChutes depois que a janela fecha.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <QColor>
#include <cstdint>
#include <optional>

class TfAjudaGol : public plataforma::TForm {
    Q_OBJECT
public:
    TfAjudaGol();

    plataforma::TImage* imGol;
    plataforma::TImage* imGoleiro;
    plataforma::TImage* imJogador;
    plataforma::TImage* imBola;
    plataforma::TTimer* tGoleiro;
    plataforma::TTimer* tBola;
    plataforma::TShape* Shape1;
    plataforma::TShape* Shape2;
    plataforma::TShape* Shape3;
    plataforma::TImage* imSair;
    plataforma::TImage* Image2;
    plataforma::TShape* shForca1;
    plataforma::TShape* shForca2;
    plataforma::TShape* shForca3;
    plataforma::TShape* shForca4;
    plataforma::TShape* shForca5;
    plataforma::TStaticText* lbAcerto;
    plataforma::TStaticText* lbErro;
    plataforma::TImage* Image1;
    plataforma::TImage* Image3;
    // Avisos ao leitor de tela: força, mira, chute e resultado (rótulo vazio de 1 pixel).
    plataforma::TLabel* lbAviso;

    // O último chute decidido foi gol; falso do começo de cada exibição até a decisão.
    bool FezGol = false;
    // Chutes dados desde o começo da exibição, também os dados com a bola já no ar.
    std::int32_t QtdChutes = 0;

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void tGoleiroTimer();
    void tBolaTimer();
    void imJogadorClick();
    void FormKeyUp(int tecla);
    void Image1Click();
    void Image3Click();
    void Image1DblClick();
    void Image3DblClick();
    void shForca1MouseDown(plataforma::TShape* quadrado);
    void Image2Click();
    void imSairClick();
    // Para o leitor de tela: "Força 3 de 5" e onde estão o batedor e o goleiro.
    QString TextoForca() const;
    QString TextoPosicoes() const;
    void Avisar(const QString& texto);

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::optional<int> topoDaSaida_; // topo de antes do deslize, devolvido quando a janela some
};

// Estado da cobrança, em pixels da janela já escalada.
extern std::int32_t PosGoleiro;      // próxima posição (esquerda) do goleiro
extern bool GoleiroDireita;          // o goleiro anda para a direita
extern std::int32_t PosBola;         // próxima posição (topo) da bola
extern std::int32_t TopoBolaInicial; // topo da bola no começo de todo chute
extern std::int32_t Forca;           // força do chute, 0 a 5

// Cores da barra de força.
inline const QColor kForcaApagada{0xA6, 0xCA, 0xF0};
inline const QColor kForcaAcesa{0x00, 0x00, 0x80};

void PintarForca();
void DefenderChute();
void MarcarGol();

// O aviso da cobrança decidida diz o que a partida vai fazer com ela: os gols que serão
// mesmo sofridos (2, ou 1 com dois chutes) e se uma alternativa será eliminada.
QString TextoDoPenalti(int qtdChutes, bool fezGol);
