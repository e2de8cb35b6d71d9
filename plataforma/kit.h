// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kit das janelas: os controles montados do jeito que as janelas os pedem (medidas de
// projeto, arte dos recursos) e o registro dessa arte. Quem monta só diz o que muda.
#include "plataforma/controles.h"

#include <QPalette>
#include <QRect>
#include <optional>

namespace plataforma {

// A arte das janelas está nos recursos desta biblioteca estática e precisa ser registrada:
// a primeira janela ou figura que a pede o faz, então uma janela criada sozinha tem a sua.
void RegistrarArte();

// Uma cor da paleta do controle (texto de painel, de botão, fundo de edição...).
void DefinirCor(QWidget* w, QPalette::ColorRole papel, const QColor& c);

// Figura esticada na área; com `recurso`, a arte dele; com `cursor`, esse cursor (sem ele,
// o do pai).
void MontarFigura(TImage* im, const QRect& area, const char* recurso = nullptr,
                  std::optional<Qt::CursorShape> cursor = std::nullopt);
template <class Figura = TImage>
Figura* NovaFigura(QWidget* pai, const QRect& area, const char* recurso = nullptr,
                   std::optional<Qt::CursorShape> cursor = std::nullopt) {
    auto* im = new Figura(pai);
    MontarFigura(im, area, recurso, cursor);
    return im;
}
// Figura esticada que ocupa toda a área útil do pai (o fundo, quando criada antes dos outros).
TImage* FiguraQuePreenche(QWidget* pai, const char* recurso = nullptr);

// Rótulo transparente na área, com a cor e a fonte dadas.
TLabel* NovoRotulo(QWidget* pai, const QRect& area, const QColor& cor, const QFont& fonte,
                   Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop,
                   const QString& texto = QString());
// Rótulo transparente de tamanho automático, a partir do canto dado.
TLabel* NovoRotuloAjustado(QWidget* pai, const QPoint& canto, const QString& texto,
                           const QColor& cor, const QFont& fonte);
// Mostrador: texto estático centrado, com fundo e borda baixa.
TStaticText* NovoMostrador(QWidget* pai, const QRect& area, const QColor& fundo, const QColor& cor,
                           const QFont& fonte);

// Moldura de janela ou faixa: painel alinhado com borda simples, chanfros de `largura` e a
// mesma largura de borda entre eles.
TPanel* NovaMoldura(QWidget* pai, Alinhamento alinhamento, const QRect& area, Chanfro interno,
                    Chanfro externo, int largura, const QColor& cor = cor::FaceBotao);

TBitBtn* NovoBotao(QWidget* pai, const QRect& area, const QString& texto);
// Edição de uma linha com no máximo `maximo` caracteres, nas cores dadas.
TEdit* NovaEdicao(QWidget* pai, const QRect& area, int maximo, const QString& texto,
                  const QColor& fundo, const QColor& cor);
TShape* NovoRetangulo(QWidget* pai, const QRect& area);

} // namespace plataforma
