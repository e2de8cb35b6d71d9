// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/erros.h"

#include "plataforma/dialogos.h"

namespace plataforma {

// Runs a handler and turns an escaping exception into an error box and false; ErroJaAvisado is
// caught ahead of its base std::exception, so it stays silent.
bool Guardar(const std::function<void()>& tratador) {
    try {
        tratador();
        return true;
    } catch (const ErroJaAvisado&) {
    } catch (const std::exception& e) {
        MostrarErro(QString::fromStdString(e.what()));
    } catch (...) {
        MostrarErro(QStringLiteral("Erro inesperado."));
    }
    return false;
}

} // namespace plataforma
