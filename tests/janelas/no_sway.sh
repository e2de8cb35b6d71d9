#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O teste das janelas no Wayland de verdade: um sway sem tela (saída virtual, sem dispositivos)
# e o jogo pelo plugin Wayland do Qt. Um sway que não sobe é falha, com o registro dele.
# Uso: no_sway.sh TESTE_JANELAS
set -euo pipefail
command -v sway >/dev/null || { echo "FALHA: falta o sway (pacote sway)"; exit 1; }
T="$(mktemp -d)"
chmod 700 "$T"
SWAY=""
terminar() {
    [ -z "$SWAY" ] || { kill "$SWAY" 2>/dev/null || true; wait "$SWAY" 2>/dev/null || true; }
    rm -rf -- "$T"
}
trap terminar EXIT
export HOME="$T" XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T/config"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
printf 'output HEADLESS-1 resolution 1280x800\n' >"$T/sway.conf"
# O sway se recusa a rodar como root (a CI roda como root): lá ele roda como nobody, dono da
# pasta; o teste, root, fala com os soquetes dele.
COMO=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || { echo "FALHA: falta o setpriv (pacote util-linux)"; exit 1; }
    chown 65534:65534 "$T" "$T/sway.conf"
    COMO=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${COMO[@]}" sway -c "$T/sway.conf" >"$T/sway.log" 2>&1 &
SWAY=$!
SOCK=""
for _ in $(seq 100); do
    SOCK="$(ls "$T"/sway-ipc.*.sock 2>/dev/null | head -n1 || true)"
    [ -n "$SOCK" ] && ls "$T"/wayland-* >/dev/null 2>&1 && break
    kill -0 "$SWAY" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$SOCK" ] || ! SWAYSOCK="$SOCK" swaymsg -t get_version >/dev/null 2>&1; then
    echo "FALHA: o sway não subiu:"; cat "$T/sway.log"; exit 1
fi
export SWAYSOCK="$SOCK"
WAYLAND_DISPLAY="$(basename "$(ls "$T"/wayland-* | grep -v '\.lock$' | head -n1)")"
export WAYLAND_DISPLAY
QT_QPA_PLATFORM=wayland "$1" --gtest_filter=Janelas.NoSway
