#include "album/aparencia.h"

#include <QPalette>

using namespace plataforma;

namespace aparencia {

TImage* Fundo(TForm* janela, int largura, int altura) {
    auto* im = new TImage(janela);
    im->setGeometry(0, 0, largura, altura);
    im->Stretch = true;
    im->CarregarRecurso(QStringLiteral(":/arte/fundo_album.svg"));
    // Por baixo do fundo, a cor dele: nada cinza aparece enquanto a figura não é pintada.
    QPalette p = janela->palette();
    p.setColor(QPalette::Window, QColor(0x0c, 0x2a, 0x4a));
    janela->setPalette(p);
    return im;
}

void Botao(TBitBtn* b) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, cor::Amarelo);
    p.setColor(QPalette::ButtonText, cor::Marinho);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x8a, 0x8a, 0x5a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x40, 0x40));
    b->setPalette(p);
}

void JanelaFixa(TForm* janela, const QString& titulo, int largura, int altura) {
    janela->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    janela->setWindowTitle(titulo);
    janela->DefinirTamanho(largura, altura);
    janela->setFixedSize(largura, altura);
}

} // namespace aparencia
