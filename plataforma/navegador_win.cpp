// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O navegador do sistema no Windows: ShellExecuteW com o verbo "open" e o endereço como
// documento, nunca uma linha de comando.
#include "plataforma/navegador.h"
#include "plataforma/sistema.h"

#include <windows.h>
#include <shellapi.h>

namespace plataforma {
namespace {
class NavegadorDoSistema : public Navegador {
public:
    bool Abrir(const QUrl& endereco) override {
        // Quem chama já conferiu; a conferência se repete porque o Windows abriria qualquer
        // esquema registrado (arquivos, programas) pelo mesmo caminho.
        const QString esquema = endereco.scheme().toLower();
        if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return false;
        const QString texto = QString::fromUtf8(endereco.toEncoded());
        if (texto.isEmpty()) return false;
        const HINSTANCE r =
            ::ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(texto.utf16()),
                            nullptr, nullptr, SW_SHOWNORMAL);
        // Mais de 32: o pedido foi entregue.
        return reinterpret_cast<INT_PTR>(r) > 32;
    }
};
} // namespace

std::unique_ptr<Navegador> sistema::CriarNavegador() {
    return std::make_unique<NavegadorDoSistema>();
}

} // namespace plataforma
