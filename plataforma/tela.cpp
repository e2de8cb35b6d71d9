// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/tela.h"

#include <QGuiApplication>
#include <QScreen>

namespace plataforma {
namespace {
// Gives the width of the primary screen through a replaceable Tela, read from Qt on each call to
// TelaReal.
class TelaReal : public Tela {
public:
    int Largura() override {
        const QScreen* tela = QGuiApplication::primaryScreen();
        // Without a primary screen the pointer is null, so 1280 keeps the callers with a usable
        // width.
        return tela ? tela->geometry().width() : 1280;
    }
};
} // namespace

Costura<Tela>& CosturaTela() {
    static Costura<Tela> c([]() -> std::unique_ptr<Tela> { return std::make_unique<TelaReal>(); });
    return c;
}

int LarguraTela() { return CosturaTela()->Largura(); }

} // namespace plataforma
