// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Todo texto cabe no seu controle, em cada largura de tela comum, em todas as janelas que o
// programa cria: sem quebra, a tinta do texto inteira dentro do controle e do pai; com quebra,
// as linhas cabem na altura. Nenhum texto fica abaixo de 11 pixels, e na partida nenhuma
// figura cobre a tinta de um texto.
#include "apoio/apoio.h"
#include "match/uJogo.h"
#include "plataforma/controles.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>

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

// Menor altura de letra que se lê em qualquer das telas comuns.
constexpr int kPiso = 11;

void ConferirPiso(const QWidget* w, const QString& onde) {
    EXPECT_GE(QFontInfo(w->font()).pixelSize(), kPiso) << onde.toStdString();
}

// Tinta do texto quebrado do rótulo, nas coordenadas de `base`.
QRect TintaQuebrada(const plataforma::TLabel* lb, const QWidget* base) {
    const QFontMetrics fm(lb->font());
    const int bandeiras = int(lb->Alignment) | (lb->WordWrap ? Qt::TextWordWrap : 0);
    const QRect r = fm.boundingRect(lb->rect(), bandeiras, lb->Caption());
    return r.translated(lb->mapTo(base, QPoint(0, 0)));
}

QRect Em(const QWidget* w, const QWidget* base) {
    return QRect(w->mapTo(base, QPoint(0, 0)), w->size());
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
            for (const auto* lb : f->findChildren<plataforma::TLabel*>()) {
                ConferirRotulo(lb, f->objectName() + "." + lb->objectName());
                if (!lb->Caption().isEmpty()) ConferirPiso(lb, f->objectName() + "." + lb->objectName());
            }
            for (const auto* b : f->findChildren<QAbstractButton*>()) {
                ConferirBotao(b, f->objectName() + "." + b->objectName());
                if (!b->text().isEmpty()) ConferirPiso(b, f->objectName() + "." + b->objectName());
            }
            for (const auto* e : f->findChildren<QLineEdit*>())
                ConferirPiso(e, f->objectName() + "." + e->objectName());
            for (const auto* g : f->findChildren<QAbstractItemView*>())
                ConferirPiso(g, f->objectName() + "." + g->objectName());
        }
        EXPECT_GE(janelas, 8);
        FecharJanelas();
    }
}

// Na partida o texto vence a figura: a resposta mais longa nunca passa por baixo das bolas da
// revelação, mesmo encolhida até o piso, e a legenda da figurinha tem folga dentro da moldura.
TEST_F(Textos, NaPartidaNenhumaFiguraCobreTexto) {
    const QString longa = QStringLiteral(
        "Levantando o braço acima da cabeça e apontando para o centro do campo com a bandeira");
    const QString legenda = QStringLiteral(
        "Figurinha 1234 - Goleiro defendendo um pênalti na final do campeonato estadual");
    for (int largura : {1024, 1280, 1366, 1600, 1920}) {
        SCOPED_TRACE(largura);
        FixarLarguraTela(largura);
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        ASSERT_NE(fJogo, nullptr);
        for (const QString& texto : {QStringLiteral("Sim"), longa, longa + QStringLiteral(" ") + longa}) {
            for (int k = 1; k <= 3; ++k) {
                fJogo->MostrarOpcao(k, texto);
                const QWidget* painel = fJogo->Painel(k);
                const QRect tinta = TintaQuebrada(fJogo->TextoOpcao(k), painel);
                ConferirPiso(fJogo->TextoOpcao(k), QStringLiteral("lbOp%1").arg(k));
                for (int f = 1; f <= 4; ++f)
                    EXPECT_FALSE(tinta.intersects(Em(fJogo->Marcador(k, f), painel)))
                        << "opção " << k << ", bola " << f << ", \"" << texto.toStdString() << "\"";
            }
        }
        fJogo->lbLegenda->SetCaption(legenda);
        const QRect tinta = TintaQuebrada(fJogo->lbLegenda, fJogo->Panel3);
        const QRect dentro = fJogo->Panel3->rect().adjusted(6, 2, -6, -2);
        EXPECT_TRUE(dentro.contains(tinta)) << tinta.x() << "," << tinta.y() << " " << tinta.width()
                                            << "x" << tinta.height();
        FecharJanelas();
    }
}
