// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O que os arquivos da janela da partida dividem entre si: cores e medidas das opções e as
// rotinas dos painéis que mais de um deles usa. Só para a própria janela.
#include "plataforma/controles.h"

#include <QColor>

namespace partida {

inline const QColor kLima{0, 255, 0};
inline const QColor kMarinho{0, 0, 128};
inline const QColor kCeleste{166, 202, 240};
inline const QColor kCinza{128, 128, 128};

// Revelação: 25 tiques de 150 ms.
constexpr int kIntervaloRevelacao = 150;
constexpr int kTiquesRevelacao = 25;
// Dito e mostrado quando a partida espera a tecla depois da explicação.
inline const QString kTextoContinuar =
    QStringLiteral("Aperte Enter, Espaço ou clique para continuar.");
// Esquerda da bola azul, a mais à esquerda das quatro da revelação, no painel da opção.
constexpr int kMarcadorMaisEsquerda = 352;

inline const char* const kLetras[] = {"", "A", "B", "C"};

void HabilitarPaineis(bool sim);
// Descrição para o leitor de tela: em que estado está cada opção.
void DescreverOpcoes();
void AparenciaNormal(plataforma::TPanel* p);

} // namespace partida
