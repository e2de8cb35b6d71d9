// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cobrança de pênalti do "Auxílio Técnico": o goleiro anda ao acaso na linha do gol, o jogador
// mira de lado, escolhe a força de 0 a 5 e chuta; a bola sobe reto. A janela só mostra: tudo
// o que se decide vem da Cobranca, uma nova a cada abertura. A partida lê FezGol e QtdChutes
// depois que a janela fecha.
#include "penalty/cobranca.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <QColor>
#include <cstdint>
#include <memory>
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

    // Cópia do desfecho da cobrança aberta, para quem abriu a janela: o último chute decidido
    // foi gol (falso até a decisão) e os chutes dados, também com a bola já no ar.
    bool FezGol = false;
    std::int32_t QtdChutes = 0;

    // A cobrança desta abertura (antes da primeira, a que põe o goleiro no meio do gol).
    Cobranca& CobrancaAtual() { return *cobranca_; }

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
    // Troca a cobrança e liga as figuras a ela.
    void NovaCobranca(std::unique_ptr<Cobranca> nova);
    void MostrarDesfecho(bool gol);

    std::unique_ptr<Cobranca> cobranca_;
    std::optional<int> topoDaSaida_; // topo de antes do deslize, devolvido quando a janela some
};

// Cores da barra de força.
inline const QColor kForcaApagada{0xA6, 0xCA, 0xF0};
inline const QColor kForcaAcesa{0x00, 0x00, 0x80};

void PintarForca();
void DefenderChute();
void MarcarGol();

// O aviso da cobrança decidida diz o que a partida vai fazer com ela: os gols que serão
// mesmo sofridos (2, ou 1 com dois chutes) e se uma alternativa será eliminada.
QString TextoDoPenalti(int qtdChutes, bool fezGol);
