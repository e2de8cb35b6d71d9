// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Galeria: cada janela registra os seus estados num arquivo galeria_<janela>.cpp desta pasta,
// com QUIQUETA_GALERIA(nome) { ... }, e grava cada estado com Gravar.
#include <QString>
#include <functional>

class QWidget;

namespace galeria {

// Grava a janela como PNG na pasta de saída, com o nome dado.
void Gravar(QWidget* janela, const QString& nome);
// Conta uma falha (a galeria sai com erro no fim).
void Falhou(const QString& motivo);

struct Registro {
    Registro(const char* nome, int ordem, std::function<void()> estado);
};

} // namespace galeria

// `ordem` decide a sequência (menor primeiro): os estados rodam todos no mesmo programa.
#define QUIQUETA_GALERIA(nome, ordem)                                                             \
    static void galeria_##nome();                                                                 \
    static const galeria::Registro registro_##nome(#nome, ordem, galeria_##nome);                 \
    static void galeria_##nome()
