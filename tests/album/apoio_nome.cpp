// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio_nome.h"

#include "album/uNome.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstring>

namespace apoio {

void AmbienteLista::SetUp() {
    AmbienteBanco::SetUp();
    CriarDadosDaPartida();
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(QDir().mkpath(Programa("ImgPatroc")));
    ASSERT_TRUE(logo.save(Programa("ImgPatroc/LogoDROV.bmp"), "BMP"));
}

void AmbienteLista::AbrirJogo() {
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    plataforma::teste::RoteirizarSorteios({99});
    fPrin->Show();
}

QString AmbienteLista::Arquivo() const {
    return ArquivoDaLista();
}

void AmbienteLista::Clicar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}
void AmbienteLista::Digitar(QWidget* w, const QString& texto) {
    // keyClicks só conhece ASCII; acentos vão como o teclado os entrega: só o texto da tecla.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
void AmbienteLista::Enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}
void AmbienteLista::Esc(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Escape);
}

void AmbienteLista::DuploCliqueNaLinha(plataforma::TStringGrid* g, int linha) {
    // Como o jogador: rola a grade até a linha antes do duplo clique.
    g->scrollTo(g->model()->index(linha, 0));
    const QPoint p = g->visualRect(g->model()->index(linha, 0)).center();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

void AmbienteLista::Jogar() {
    Clicar(fPrin->Image1);
}

} // namespace apoio
