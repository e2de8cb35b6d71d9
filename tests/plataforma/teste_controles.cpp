// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"

#include <QTest>
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

using namespace plataforma;

// Exercises the widgets, timer and message boxes of the platform layer with real Qt objects.
// Layout tests set geometry, call one function on the root and compare whole rectangles. Input
// tests send key events, and error tests check either the exception itself or the text that
// reached the fixture's dialog recorder.
class Controles : public apoio::Ambiente {};

TEST_F(Controles, EscalaPosicaoTamanhoEFonteDeTodaAArvore) {
    QWidget raiz;
    raiz.resize(608, 569);
    auto* painel = new TPanel(&raiz);
    painel->setGeometry(0, 141, 608, 239);
    auto* rotulo = new TLabel(painel);
    rotulo->setGeometry(28, 194, 170, 33);
    rotulo->setFont(Fonte("Cyper SSi", 24));
    // This label never gets a font of its own; scaling must not give it one, or it would stop
    // inheriting from its parent.
    auto* semFonte = new TLabel(painel);
    semFonte->setGeometry(1, 1, 10, 10);
    EscalarArvore(&raiz, 1400, 1280);
    EXPECT_EQ(raiz.size(), QSize(665, 622)); // 608 * 1,09375 = 665; 569 * 1,09375 = 622,3
    // The height fits scaled edges, not a scaled height: top 141 becomes 154 and bottom 380
    // becomes 416, which leaves 262. Scaling 239 alone would give 261. This way panels that touch
    // still touch after rounding.
    EXPECT_EQ(painel->geometry(), QRect(0, 154, 665, 262));
    EXPECT_EQ(rotulo->geometry(), QRect(31, 212, 186, 36));
    EXPECT_EQ(rotulo->font().pixelSize(), 26);
    EXPECT_FALSE(semFonte->testAttribute(Qt::WA_SetFont));
}

TEST_F(Controles, AlinhamentoTopoBaseECliente) {
    QWidget raiz;
    auto* topo = new TPanel(&raiz);
    topo->Align = Alinhamento::Topo;
    // Only the height matters here; the width of 10 is replaced by the parent's.
    topo->resize(10, 141);
    auto* base = new TPanel(&raiz);
    base->Align = Alinhamento::Base;
    base->resize(10, 189);
    auto* meio = new TPanel(&raiz);
    meio->Align = Alinhamento::Cliente;
    raiz.resize(608, 569);
    AplicarAlinhamento(&raiz);
    EXPECT_EQ(topo->geometry(), QRect(0, 0, 608, 141));
    EXPECT_EQ(base->geometry(), QRect(0, 380, 608, 189));
    // The client panel takes what the other two leave: 569 - 141 - 189 = 239.
    EXPECT_EQ(meio->geometry(), QRect(0, 141, 608, 239));
    // 330 is exactly 141 + 189, so nothing is left for the middle and the base sits right under
    // the top.
    raiz.resize(608, 330); // só título e propaganda: o meio some
    AplicarAlinhamento(&raiz);
    EXPECT_EQ(meio->height(), 0);
    EXPECT_EQ(base->y(), 141);
}

TEST_F(Controles, FiguraCarregaFormatosEFalhaComONome) {
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(Programa("PastaImg")));
    ASSERT_TRUE(img.save(Programa("PastaImg/imagem00007.bmp"), "BMP"));
    ASSERT_TRUE(img.save(Programa("PastaImg/imagem0.jpg"), "JPG"));
    ASSERT_TRUE(img.save(Programa("PastaImg/imagem00008.bmp"), "JPG")); // nome engana

    CriarNoPrograma("ImgPatroc/ruim.bmp", "não é bmp");
    TImage fig(nullptr);
    fig.CarregarArquivo(Programa("pastaimg/IMAGEM00007.BMP"));
    EXPECT_FALSE(fig.Vazia());
    // The contents are JPEG under a .bmp name, so the format has to be recognised from the data,
    // not the extension.
    fig.CarregarArquivo(Programa("PastaImg/imagem00008.bmp"));
    EXPECT_FALSE(fig.Vazia());
    fig.CarregarArquivo(Programa("PastaImg\\imagem0.jpg"));
    EXPECT_TRUE(fig.Origem().endsWith("imagem0.jpg"));
    // One file exists but can't be decoded, the other doesn't exist; both must raise the same
    // error type.
    for (const char* ruim : {"ImgPatroc/ruim.bmp", "ImgPatroc/ausente.bmp"}) {
        try {
            fig.CarregarArquivo(Programa(ruim));
            ADD_FAILURE() << "devia falhar: " << ruim;
        } catch (const ErroArquivo& e) {
            // The part after the last slash, such as ruim.bmp, must appear in the message so the
            // user knows which file failed.
            EXPECT_TRUE(e.Mensagem().contains(QString(ruim).section('/', -1))) << e.what();
        }
    }
    EXPECT_TRUE(fig.Origem().endsWith("imagem0.jpg")); // a figura anterior ficou
}

// Teclas de verdade: o gancho vê cada uma, pode engolir ou trocar, e o limite vale.
TEST_F(Controles, EdicaoPassaTeclasPeloGanchoEAceitaLimite) {
    TEdit ed(nullptr);
    ed.SetMaxLength(4);
    std::vector<int> vistas;
    // The hook gets the key by reference: a null character drops it, another character replaces
    // it. It is recorded first, so the list shows what was typed, not what was accepted.
    ed.OnKeyPress = [&](QChar& k) {
        vistas.push_back(k.unicode());
        if (k == QChar('x')) k = QChar();  // engole
        if (k == QChar('y')) k = QChar('Y'); // troca
    };
    ed.show();
    QTest::keyClicks(&ed, QStringLiteral("axbyc"));
    QTest::keyClick(&ed, Qt::Key_D);
    QTest::keyClick(&ed, Qt::Key_Backspace);
    QTest::keyClick(&ed, Qt::Key_Return);
    EXPECT_EQ(ed.Text(), QStringLiteral("abY")); // "abYc" no limite, sem o d, menos o c
    // The d is listed although the limit refused it, and Backspace and Return pass through the
    // hook as control characters.
    EXPECT_EQ(vistas, (std::vector<int>{'a', 'x', 'b', 'y', 'c', 'd', '\b', '\r'}));
    QTest::keyClicks(&ed, QStringLiteral("yy"));
    EXPECT_EQ(ed.Text(), QStringLiteral("abYY")); // a troca também respeita o limite
}

TEST_F(Controles, TemporizadorDesligadoNaoDispara) {
    TTimer t(nullptr);
    int n = 0;
    t.OnTimer = [&] { ++n; };
    t.Disparar();
    t.SetEnabled(false);
    // Disabled, a direct firing doesn't reach the handler either, so the count stays at 1.
    t.Disparar();
    EXPECT_EQ(n, 1);
    t.OnTimer = [] { throw Erro("falhou no tique"); };
    t.SetEnabled(true);
    // The exception must not escape from the firing; its message ends up in the error dialog.
    t.Disparar();
    EXPECT_EQ(dialogos_->Erros(), std::vector<QString>{"falhou no tique"});
}

// As caixas da tela falam português: "Sim" e "Não" na pergunta (Enter e Esc são Não: o Sim
// precisa ser escolhido) e "OK" no aviso.
TEST_F(Controles, CaixasDaTelaComBotoesEmPortugues) {
    const auto caixas = plataforma::teste::CriarDialogosDaTela();
    QStringList botoes;
    auto responder = [&](int tecla) {
        // The box blocks its caller, so the answer is queued beforehand and runs inside the box's
        // own event loop. By then responder has returned, which is why tecla is captured by value.
        QTimer::singleShot(0, [&, tecla] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            // The labels are read before the key is sent, since the key closes the box.
            botoes.clear();
            for (QAbstractButton* b : caixa->buttons()) botoes << b->text();
            QTest::keyClick(caixa, static_cast<Qt::Key>(tecla));
        });
    };
    responder(Qt::Key_Return);
    EXPECT_FALSE(caixas->Confirmar(QStringLiteral("Deseja mesmo sair deste jogo?")));
    // Button order depends on the platform style, so the labels are compared sorted.
    botoes.sort();
    EXPECT_EQ(botoes, (QStringList{"&Não", "&Sim"}));
    responder(Qt::Key_Escape);
    EXPECT_FALSE(caixas->Confirmar(QStringLiteral("Deseja mesmo sair deste jogo?")));
    responder(Qt::Key_Return);
    caixas->Mensagem(QStringLiteral("Aviso"));
    EXPECT_EQ(botoes, QStringList{"OK"});
}
