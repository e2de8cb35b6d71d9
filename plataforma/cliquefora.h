// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clique nas janelas que uma exibição modal bloqueia. O Qt descarta em silêncio o clique numa
// janela bloqueada, antes de qualquer filtro de eventos; uma janela modal que deve reagir a
// ele (o placar final fecha com um clique em qualquer lugar) o pega aqui, no evento do sistema
// de janelas, enquanto este objeto viver.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace plataforma {

class CliqueFora : public QAbstractNativeEventFilter {
public:
    // `acao` roda no laço de eventos, depois do clique, e só enquanto `modal` existir.
    CliqueFora(QWidget* modal, std::function<void()> acao);
    ~CliqueFora() override;
    CliqueFora(const CliqueFora&) = delete;
    CliqueFora& operator=(const CliqueFora&) = delete;

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr* resultado) override;

private:
    QPointer<QWidget> modal_;
    std::function<void()> acao_;
};

} // namespace plataforma
