// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A aparência comum do pacotinho e do álbum: o fundo de estádio do jogo, botões amarelos com
// texto marinho e janela de tamanho fixo, com título e sem maximizar.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <QString>

namespace aparencia {

// Cor das vagas de figurinha: escuras e meio transparentes sobre o fundo.
inline const QColor kCorVaga{6, 18, 43, 170};

// Fundo de estádio que cobre a janela inteira; criado antes dos outros controles, fica atrás.
plataforma::TImage* Fundo(plataforma::TForm* janela, int largura, int altura);
// Botão no jeito do jogo.
plataforma::TBitBtn* Botao(QWidget* pai, const QRect& area, const QString& texto);
// Vaga de figurinha: painel escuro com a fonte e a cor do texto que aparece sem figura, e a
// figura dentro da moldura.
plataforma::TPanel* Vaga(QWidget* pai, const QRect& area, const QFont& fonte,
                         const QColor& corTexto, plataforma::TImage*& figura);
// Janela de tamanho fixo com o título que a barra de tarefas e o leitor de tela mostram.
void JanelaFixa(plataforma::TForm* janela, const QString& titulo, int largura, int altura);

} // namespace aparencia
