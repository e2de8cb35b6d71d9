// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"

#include "plataforma/kit.h"

#include <QFontMetrics>
#include <QWidget>

using namespace plataforma;

class Kit : public apoio::Ambiente {};

// A arte vem da biblioteca: uma figura sem janela nenhuma criada antes já a tem.
TEST_F(Kit, FiguraTemAArteSemJanelaCriadaAntes) {
    QWidget pai;
    TImage* im = NovaFigura(&pai, {1, 2, 30, 40}, ":/arte/bola.svg");
    EXPECT_FALSE(im->Vazia());
    EXPECT_EQ(im->geometry(), QRect(1, 2, 30, 40));
    // Sem cursor pedido a figura fica com o do pai; com ele, o seu.
    EXPECT_FALSE(im->testAttribute(Qt::WA_SetCursor));
    TImage* mao = NovaFigura(&pai, {0, 0, 5, 5}, nullptr, Qt::PointingHandCursor);
    EXPECT_TRUE(mao->Vazia());
    EXPECT_EQ(mao->cursor().shape(), Qt::PointingHandCursor);
}

// O texto encolhe até caber, nunca abaixo do piso, e volta à fonte cheia quando cabe de novo.
TEST_F(Kit, RotuloEncolheOTextoECresceDeNovo) {
    QWidget pai;
    TLabel* lb = NovoRotulo(&pai, {0, 0, 120, 40}, cor::Preto, Fonte("Arial", 30));
    lb->WordWrap = true;
    lb->GuardarFonteCheia();
    struct Caso {
        QString texto;
        int menor;
        int esperado; // 0: menor que a cheia e acima do piso
    } casos[] = {
        {QStringLiteral("Oi"), TLabel::kMenorFonte, 30},
        {QStringLiteral("Um texto bem mais comprido"), TLabel::kMenorFonte, 0},
        {QString(200, QLatin1Char('W')), TLabel::kMenorFonte, TLabel::kMenorFonte},
        {QString(200, QLatin1Char('W')), 9, 9},
        {QStringLiteral("Oi"), TLabel::kMenorFonte, 30},
    };
    for (const auto& c : casos) {
        lb->SetCaption(c.texto);
        lb->CaberNaArea(c.menor);
        const int px = lb->font().pixelSize();
        if (c.esperado) {
            EXPECT_EQ(px, c.esperado) << c.texto.left(20).toStdString();
        } else {
            EXPECT_LT(px, 30);
            EXPECT_GT(px, c.menor);
            const QRect r = QFontMetrics(lb->font()).boundingRect(
                QRect(0, 0, 120, 40), Qt::AlignLeft | Qt::TextWordWrap, c.texto);
            EXPECT_LE(r.height(), 40);
        }
    }
}

// Numa linha o rótulo automático cabe na largura; no piso, para no limite.
TEST_F(Kit, RotuloAutomaticoCabeNaLargura) {
    QWidget pai;
    TLabel* lb = NovoRotuloAjustado(&pai, {5, 5}, QStringLiteral("Jogador: Ana"), cor::Preto,
                                    Fonte("Arial", 27));
    lb->GuardarFonteCheia();
    lb->CaberNaLargura(1000);
    EXPECT_EQ(lb->font().pixelSize(), 27);
    EXPECT_LE(lb->width(), 1000);
    lb->SetCaption(QString(300, QLatin1Char('W')));
    lb->CaberNaLargura(200);
    EXPECT_EQ(lb->font().pixelSize(), TLabel::kMenorFonte);
    EXPECT_EQ(lb->width(), 200);
}
