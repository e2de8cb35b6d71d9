#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O jogo instalado abre o menu numa tela virtual: aberto da pasta de instalação, como pelo
# lançador, acha os dados dali e mostra o menu, sem caixa de erro na frente.
# Uso: com_xvfb.sh teste_xvfb.sh COMPILACAO (numa tela só deste teste, já respondendo)
set -euo pipefail
T="$(mktemp -d)"
JOGO=""
terminar() {
    if [ -n "$JOGO" ]; then kill "$JOGO" 2>/dev/null || true; wait "$JOGO" 2>/dev/null || true; fi
    rm -rf -- "$T"
}
trap terminar EXIT
PASTA="$T/Jogo Instalado"
cmake --install "$1" --prefix "$PASTA" >/dev/null
cd "$PASTA"
# Na tela do Xvfb, mesmo quando quem chama pediu a plataforma sem tela.
HOME="$T" QT_QPA_PLATFORM=xcb ./Quiqueta &
JOGO=$!

# A janela principal tem o título do menu; uma caixa de erro na abertura teria o mesmo título,
# mas é baixa e viria antes do menu.
menu_na_tela() {
    local id info altura
    for id in $(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quiqueta 2018": .*/\1/p'); do
        info="$(xwininfo -id "$id" 2>/dev/null || true)"
        altura="$(sed -n 's/^ *Height: //p' <<<"$info")"
        grep -q IsViewable <<<"$info" && [ "${altura:-0}" -ge 300 ] && return 0
    done
    return 1
}
for _ in $(seq 600); do
    if menu_na_tela; then
        echo "menu na tela"
        exit 0
    fi
    kill -0 "$JOGO" 2>/dev/null || { echo "FALHA: o jogo terminou antes de mostrar o menu" >&2; exit 1; }
    sleep 0.1
done
echo "FALHA: o menu não apareceu; janelas: $(xwininfo -root -tree | grep '"' || true)" >&2
exit 1
