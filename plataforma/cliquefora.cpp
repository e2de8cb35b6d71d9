// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/cliquefora.h"

#include "plataforma/sistema.h"

#include <QApplication>
#include <QTimer>

namespace plataforma {

CliqueFora::CliqueFora(QWidget* modal, std::function<void()> acao)
    : modal_(modal), acao_(std::move(acao)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CliqueFora::~CliqueFora() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CliqueFora::nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) {
    if (!modal_) return false;
    // O evento vem no formato do sistema de janelas (X ou Windows): cliquefora_posix.cpp e
    // cliquefora_win.cpp acham nele a janela do aperto.
    const quintptr janela = sistema::JanelaDoAperto(tipo, mensagem);
    if (janela == 0) return false;
    // Só as outras janelas do programa que estão à vista; o clique na própria janela modal
    // segue o caminho normal.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == modal_ || !w->isVisible() || quintptr(w->internalWinId()) != janela) continue;
        QTimer::singleShot(0, modal_, acao_);
        return true;
    }
    return false;
}

} // namespace plataforma
