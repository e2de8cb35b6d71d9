#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O teste das janelas no X (dentro do com_xvfb.sh), com o openbox como gerenciador de janelas.
# Uso: no_x.sh TESTE_JANELAS
set -euo pipefail
for p in openbox xprop xdotool; do
    command -v "$p" >/dev/null || { echo "FALHA: falta $p (pacotes openbox, x11-utils, xdotool)"; exit 1; }
done
T="$(mktemp -d)"
WM=""
terminar() {
    [ -z "$WM" ] || { kill "$WM" 2>/dev/null || true; wait "$WM" 2>/dev/null || true; }
    rm -rf -- "$T"
}
trap terminar EXIT
# Casa e configurações do teste: o openbox usa a configuração do sistema.
export HOME="$T" XDG_CONFIG_HOME="$T/config" XDG_CACHE_HOME="$T/cache"
openbox --sm-disable >"$T/openbox.log" 2>&1 &
WM=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x' && break
    kill -0 "$WM" 2>/dev/null || break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x'; then
    echo "FALHA: o openbox não subiu:"; cat "$T/openbox.log"; exit 1
fi
QT_QPA_PLATFORM=xcb "$1" --gtest_filter=Janelas.NoXComGerenciador
