// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O aperto de botão do mouse no Windows, para o clique fora da janela modal: as mensagens do
// sistema chegam ao filtro do Qt como MSG.
#include "plataforma/sistema.h"

#include <windows.h>

namespace plataforma {

quintptr sistema::JanelaDoAperto(const QByteArray& tipo, void* mensagem) {
    if (tipo != "windows_generic_MSG") return 0;
    const MSG* msg = static_cast<const MSG*>(mensagem);
    if (!msg || !msg->hwnd) return 0;
    switch (msg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN:
        // A janela de cima: um controle com janela própria também pertence a ela.
        return reinterpret_cast<quintptr>(::GetAncestor(msg->hwnd, GA_ROOT));
    default:
        return 0;
    }
}

} // namespace plataforma
