/*
 * Builds a small window whose only content is a centred notice, and closes it on Esc or on a
 * click, whether the click reaches the label or the form itself.
 */
#include "shell/provisoria.h"

#include "plataforma/erros.h"

#include <QKeyEvent>

using namespace plataforma;

TfProvisoria::TfProvisoria(const QString& nome, const QString& titulo) : TForm(nome) {
    setWindowTitle(titulo);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x0b, 0x3d, 0x2e));
    setPalette(p);
    DefinirTamanho(480, 200);
    lbAviso = new TLabel(this);
    lbAviso->setGeometry(0, 0, 480, 200);
    lbAviso->Transparent = true;
    lbAviso->CorFonte = QColor(0xff, 0xd2, 0x3f);
    lbAviso->Alignment = Qt::AlignCenter;
    lbAviso->WordWrap = true;
    lbAviso->setFont(Fonte(QStringLiteral("Cyper SSi"), 24));
    lbAviso->SetCaption(titulo + QStringLiteral("\n(em breve — Esc para voltar)"));
    // The label covers the whole 480 by 200 area, so clicks land on it first and it needs its own
    // way to close.
    lbAviso->OnClick = [this] { Close(); };
}

void TfProvisoria::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) Guardar([this] { Close(); });
    else TForm::keyPressEvent(e);
}

void TfProvisoria::mouseReleaseEvent(QMouseEvent*) { Guardar([this] { Close(); }); }
