// Todo texto cabe no seu controle, em cada largura de tela comum, em todas as janelas que o
// programa cria: sem quebra, a tinta do texto inteira dentro do controle e do pai; com quebra,
// as linhas cabem na altura.
#include "apoio/apoio.h"
#include "plataforma/controles.h"
#include "shell/programa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>

namespace {

class Textos : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        CriarNoPrograma("PastaImg/LegendasImg.Dat", "");
        CriarNoPrograma("Quest1.Dat", "");
    }
};

// Onde a tinta do texto cai dentro do controle, pelo mesmo alinhamento da pintura.
QRect Tinta(const QFontMetrics& fm, const QRect& area, int alinhamento, const QString& texto) {
    const QRect caixa = fm.boundingRect(area, alinhamento, texto);
    const QRect tinta = fm.tightBoundingRect(texto);
    return tinta.translated(caixa.left(), caixa.top() + fm.ascent());
}

void ConferirRotulo(const plataforma::TLabel* lb, const QString& onde) {
    const QString& texto = lb->Caption();
    if (texto.isEmpty()) return;
    const QFontMetrics fm(lb->font());
    const QRect area = lb->rect();
    if (lb->WordWrap) {
        const QRect r = fm.boundingRect(QRect(0, 0, area.width(), 100000),
                                        int(lb->Alignment) | Qt::TextWordWrap, texto);
        EXPECT_LE(r.height(), area.height()) << onde.toStdString() << ": \"" << texto.toStdString() << "\"";
        return;
    }
    const QRect tinta = Tinta(fm, area, int(lb->Alignment), texto);
    EXPECT_GE(tinta.left(), 0) << onde.toStdString() << ": \"" << texto.toStdString() << "\"";
    EXPECT_LE(tinta.right(), area.right()) << onde.toStdString() << ": \"" << texto.toStdString() << "\"";
    // E o pai não corta o que o rótulo mostra.
    if (const QWidget* pai = lb->parentWidget()) {
        const QRect noPai = tinta.translated(lb->pos());
        EXPECT_TRUE(pai->rect().contains(noPai))
            << onde.toStdString() << ": \"" << texto.toStdString() << "\" sai do pai: "
            << noPai.x() << "," << noPai.y() << " " << noPai.width() << "x" << noPai.height() << " em "
            << pai->width() << "x" << pai->height();
    }
}

void ConferirBotao(const QAbstractButton* b, const QString& onde) {
    if (b->text().isEmpty()) return;
    const QFontMetrics fm(b->font());
    const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    EXPECT_LE(fm.horizontalAdvance(b->text()) + icone + 8, b->width())
        << onde.toStdString() << ": \"" << b->text().toStdString() << "\"";
    EXPECT_LE(fm.height(), b->height()) << onde.toStdString();
}

} // namespace

TEST_F(Textos, CabemEmTodasAsJanelasETelas) {
    for (int largura : {1024, 1280, 1366, 1600, 1920}) {
        SCOPED_TRACE(largura);
        FixarLarguraTela(largura);
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        int janelas = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<plataforma::TForm*>(w);
            if (!f) continue;
            ++janelas;
            for (const auto* lb : f->findChildren<plataforma::TLabel*>())
                ConferirRotulo(lb, f->objectName() + "." + lb->objectName());
            for (const auto* b : f->findChildren<QAbstractButton*>())
                ConferirBotao(b, f->objectName() + "." + b->objectName());
        }
        EXPECT_GE(janelas, 8);
        plataforma::teste::ReiniciarFormularios();
    }
}
