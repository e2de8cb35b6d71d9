// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/cliquefora.h"

#include <QApplication>
#include <QTimer>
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
xcb_window_t JanelaDoAperto(const void* mensagem) {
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

CliqueFora::CliqueFora(QWidget* modal, std::function<void()> acao)
    : modal_(modal), acao_(std::move(acao)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CliqueFora::~CliqueFora() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CliqueFora::nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) {
    if (!modal_ || tipo != "xcb_generic_event_t") return false;
    const xcb_window_t janela = JanelaDoAperto(mensagem);
    if (janela == 0) return false;
    // Só as outras janelas do programa que estão à vista; o clique na própria janela modal
    // segue o caminho normal.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == modal_ || !w->isVisible() || w->internalWinId() != janela) continue;
        QTimer::singleShot(0, modal_, acao_);
        return true;
    }
    return false;
}

} // namespace plataforma
