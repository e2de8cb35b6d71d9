// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O navegador do sistema em sistemas POSIX: o Qt pede ao ambiente de trabalho.
#include "plataforma/navegador.h"
#include "plataforma/sistema.h"

#include <QDesktopServices>

namespace plataforma {
namespace {
class NavegadorDoSistema : public Navegador {
public:
    bool Abrir(const QUrl& endereco) override { return QDesktopServices::openUrl(endereco); }
};
} // namespace

std::unique_ptr<Navegador> sistema::CriarNavegador() {
    return std::make_unique<NavegadorDoSistema>();
}

} // namespace plataforma
