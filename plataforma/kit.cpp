// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/kit.h"

// Fora de qualquer namespace, como a macro pede.
static void IniciarRecursoArte() { Q_INIT_RESOURCE(arte); }

namespace plataforma {

// Callable as often as needed: the work happens on the first call, and later ones only pass the
// check on the static.
void RegistrarArte() {
    // The comma operator drops the void result and yields true, so the registration can initialise
    // a bool. A local static is initialised once, even if two threads arrive together.
    static const bool registrada = (IniciarRecursoArte(), true);
    (void)registrada;
}

// Changes one role on a copy of the palette and sets the copy back, so the other roles stay as
// they were. Without a colour group, setColor covers the active, inactive and disabled states
// alike.
void DefinirCor(QWidget* w, QPalette::ColorRole papel, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(papel, c);
    w->setPalette(p);
}

// Takes a figure that already exists, which lets the NovaFigura template construct a derived class
// and still share this setup.
void MontarFigura(TImage* im, const QRect& area, const char* recurso,
                  std::optional<Qt::CursorShape> cursor) {
    im->setGeometry(area);
    im->Stretch = true;
    // A null name skips the load and leaves the picture to the caller.
    if (recurso) im->CarregarRecurso(QString::fromLatin1(recurso));
    if (cursor) im->setCursor(*cursor);
}

// Sets no geometry: the size is left to the alignment within the parent.
TImage* FiguraQuePreenche(QWidget* pai, const char* recurso) {
    auto* im = new TImage(pai);
    im->Align = Alinhamento::Cliente;
    im->Stretch = true;
    if (recurso) im->CarregarRecurso(QString::fromLatin1(recurso));
    return im;
}

TLabel* NovoRotulo(QWidget* pai, const QRect& area, const QColor& cor, const QFont& fonte,
                   Qt::Alignment alinhamento, const QString& texto) {
    auto* lb = new TLabel(pai);
    lb->setGeometry(area);
    lb->Transparent = true;
    lb->Alignment = alinhamento;
    lb->CorFonte = cor;
    lb->setFont(fonte);
    if (!texto.isEmpty()) lb->SetCaption(texto);
    return lb;
}

TLabel* NovoRotuloAjustado(QWidget* pai, const QPoint& canto, const QString& texto,
                           const QColor& cor, const QFont& fonte) {
    auto* lb = new TLabel(pai);
    lb->move(canto);
    lb->Transparent = true;
    lb->CorFonte = cor;
    lb->setFont(fonte);
    lb->AutoSize = true;
    lb->SetCaption(texto);
    // Runs after the font and the caption are set, since both decide how much room the text takes.
    lb->AjustarAoTexto();
    return lb;
}

TStaticText* NovoMostrador(QWidget* pai, const QRect& area, const QColor& fundo, const QColor& cor,
                           const QFont& fonte) {
    auto* st = new TStaticText(pai);
    st->setGeometry(area);
    st->Color = fundo;
    st->CorFonte = cor;
    st->Alignment = Qt::AlignCenter;
    st->BorderStyle = TStaticText::Borda::Baixa;
    st->setFont(fonte);
    return st;
}

TPanel* NovaMoldura(QWidget* pai, Alinhamento alinhamento, const QRect& area, Chanfro interno,
                    Chanfro externo, int largura, const QColor& cor) {
    auto* pn = new TPanel(pai);
    pn->Align = alinhamento;
    pn->setGeometry(area);
    pn->Color = cor;
    pn->BevelInner = interno;
    pn->BevelOuter = externo;
    pn->BevelWidth = largura;
    // One value feeds both measures: with largura 2, the bevels and the border between them are 2
    // each.
    pn->BorderWidth = largura;
    pn->BordaSimples = true;
    return pn;
}

TBitBtn* NovoBotao(QWidget* pai, const QRect& area, const QString& texto) {
    auto* b = new TBitBtn(pai);
    b->setGeometry(area);
    b->SetCaption(texto);
    return b;
}

TEdit* NovaEdicao(QWidget* pai, const QRect& area, int maximo, const QString& texto,
                  const QColor& fundo, const QColor& cor) {
    auto* ed = new TEdit(pai);
    ed->setGeometry(area);
    // The limit goes in before the text, so the initial text already meets it.
    ed->SetMaxLength(maximo);
    ed->SetText(texto);
    // Both roles change on one copy, so the palette is set once instead of twice through
    // DefinirCor.
    QPalette p = ed->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, cor);
    ed->setPalette(p);
    return ed;
}

TShape* NovoRetangulo(QWidget* pai, const QRect& area) {
    auto* sh = new TShape(pai);
    sh->setGeometry(area);
    sh->Shape = TShape::Tipo::Retangulo;
    return sh;
}

} // namespace plataforma
