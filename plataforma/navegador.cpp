// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/navegador.h"

#include <QDesktopServices>

namespace plataforma {
namespace {
class NavegadorDoSistema : public Navegador {
public:
    bool Abrir(const QUrl& endereco) override { return QDesktopServices::openUrl(endereco); }
};
} // namespace

Costura<Navegador>& CosturaNavegador() {
    static Costura<Navegador> c(
        []() -> std::unique_ptr<Navegador> { return std::make_unique<NavegadorDoSistema>(); });
    return c;
}

bool EnderecoAbrivel(const QString& endereco) {
    const QString t = endereco.trimmed();
    if (t.isEmpty()) return false;
    const QUrl url(t, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

bool AbrirEndereco(const QString& endereco) {
    if (!EnderecoAbrivel(endereco)) return false;
    return CosturaNavegador()->Abrir(QUrl(endereco.trimmed(), QUrl::StrictMode));
}

} // namespace plataforma
