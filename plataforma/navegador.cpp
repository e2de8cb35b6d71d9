// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/navegador.h"

#include "plataforma/sistema.h"

namespace plataforma {

// Filters web addresses and opens the accepted ones: AbrirEndereco asks EnderecoAbrivel first,
// then passes the parsed URL to the Navegador held by this single shared seam.
Costura<Navegador>& CosturaNavegador() {
    // O do sistema: navegador_posix.cpp, navegador_win.cpp.
    static Costura<Navegador> c(sistema::CriarNavegador);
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
    // Trimmed and parsed as in the check, so both see the same URL.
    return CosturaNavegador()->Abrir(QUrl(endereco.trimmed(), QUrl::StrictMode));
}

} // namespace plataforma
