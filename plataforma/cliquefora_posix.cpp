// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O aperto de botão do mouse no X (xcb), para o clique fora da janela modal.
#include "plataforma/sistema.h"

#include <cstdint>
#include <xcb/xcb.h>

namespace plataforma {
namespace {

// Evento de dispositivo do XInput 2, por onde o Qt recebe o mouse quando o servidor o tem: o
// cabeçalho até a janela do evento (o protocolo fixa essas posições).
struct EventoXI2 {
    std::uint8_t response_type;
    std::uint8_t extension;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t event_type;
    std::uint16_t deviceid;
    std::uint32_t time;
    std::uint32_t detail;
    std::uint32_t root;
    std::uint32_t event;
};
constexpr std::uint16_t kXIApertoDeBotao = 4;

// A janela de um aperto de botão do mouse (pelo protocolo básico ou pelo XInput 2); 0 se o
// evento é outro.
xcb_window_t JanelaDoEvento(const void* mensagem) {
    const auto* ev = static_cast<const xcb_generic_event_t*>(mensagem);
    switch (ev->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        return static_cast<const xcb_button_press_event_t*>(mensagem)->event;
    case XCB_GE_GENERIC: {
        const auto* xi = static_cast<const EventoXI2*>(mensagem);
        return xi->event_type == kXIApertoDeBotao ? xi->event : 0;
    }
    default:
        return 0;
    }
}

} // namespace

quintptr sistema::JanelaDoAperto(const QByteArray& tipo, void* mensagem) {
    if (tipo != "xcb_generic_event_t") return 0;
    return JanelaDoEvento(mensagem);
}

} // namespace plataforma
