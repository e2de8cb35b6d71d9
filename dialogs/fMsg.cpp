#include "dialogs/fMsg.h"

#include "plataforma/erros.h"

#include <QKeyEvent>

using namespace plataforma;

namespace {
TBitBtn* Botao(QWidget* pai, int x, int y, int l, const QString& texto, const QColor& cor,
               int resultado) {
    auto* b = new TBitBtn(pai);
    b->setGeometry(x, y, l, 40);
    b->SetCaption(texto);
    b->setFont(Fonte(QStringLiteral("Cyper SSi"), 20));
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, cor);
    b->setPalette(p);
    b->ModalResult = resultado;
    return b;
}
} // namespace

TfMensagens::TfMensagens() : TForm(QStringLiteral("fMensagens")) {
    Panel1 = new TPanel(this);
    Panel1->Align = Alinhamento::Cliente;
    Panel1->Color = QColor(0x1d, 0x4e, 0x9e);
    Panel1->BevelInner = Chanfro::Baixo;
    Panel1->BevelOuter = Chanfro::Baixo;
    bbCancelar = Botao(Panel1, 580, 504, 177, QStringLiteral("Cancelar"), cor::Preto, 2);
    bbSim = Botao(Panel1, 40, 504, 250, QStringLiteral("SIM"), cor::Marinho, 6);
    bbNao = Botao(Panel1, 304, 504, 245, QStringLiteral("NÃO"), cor::Marrom, 7);
    Panel2 = new TPanel(Panel1);
    Panel2->setGeometry(40, 16, 513, 481);
    Panel2->Color = cor::Marrom;
    Panel2->BevelOuter = Chanfro::Alto;
    Panel2->BevelWidth = 3;
    Image2 = new TImage(Panel2);
    Image2->Align = Alinhamento::Cliente;
    Image2->Stretch = true;
    DefinirTamanho(776, 560);
    AplicarAlinhamentoArvore(this);
}

void TfMensagens::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) Guardar([this] { Close(); });
    else TForm::keyPressEvent(e);
}
