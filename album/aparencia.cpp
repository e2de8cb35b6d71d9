// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/aparencia.h"

#include "plataforma/kit.h"

#include <QPalette>

using namespace plataforma;

namespace aparencia {

// Builds the controls and window settings that give the album windows one look. Each new control
// is created under the widget passed in, and the caller gets a plain pointer to it. Colours are
// mostly applied by copying a palette, changing it and setting it back.
TImage* Fundo(TForm* janela, int largura, int altura) {
    TImage* im = NovaFigura(janela, {0, 0, largura, altura}, ":/arte/fundo_album.svg");
    // Por baixo do fundo, a cor dele: nada cinza aparece enquanto a figura não é pintada.
    QPalette p = janela->palette();
    p.setColor(QPalette::Window, QColor(0x0c, 0x2a, 0x4a));
    janela->setPalette(p);
    return im;
}

TBitBtn* Botao(QWidget* pai, const QRect& area, const QString& texto) {
    TBitBtn* b = NovoBotao(pai, area, texto);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, cor::Amarelo);
    p.setColor(QPalette::ButtonText, cor::Marinho);
    // setColor without a group covers all groups, disabled included, so these two calls must come
    // after the general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x8a, 0x8a, 0x5a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x40, 0x40));
    b->setPalette(p);
    return b;
}

TPanel* Vaga(QWidget* pai, const QRect& area, const QFont& fonte, const QColor& corTexto,
             TImage*& figura) {
    auto* p = new TPanel(pai);
    p->setGeometry(area);
    p->BevelInner = Chanfro::Baixo;
    p->Color = kCorVaga;
    p->setFont(fonte);
    DefinirCor(p, QPalette::WindowText, corTexto);
    // The 2-pixel margin leaves the panel's bevel visible: a 150 × 150 slot gets a 146 × 146 image
    // at (2, 2).
    figura = NovaFigura(p, {2, 2, area.width() - 4, area.height() - 4});
    return p;
}

void JanelaFixa(TForm* janela, const QString& titulo, int largura, int altura) {
    janela->setWindowTitle(titulo);
    janela->DefinirTamanho(largura, altura);
    janela->setFixedSize(largura, altura);
}

} // namespace aparencia
