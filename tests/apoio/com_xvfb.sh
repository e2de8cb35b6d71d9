#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Roda um comando numa tela virtual só dele: sobe um Xvfb próprio (o servidor escolhe um número
# livre e o informa por -displayfd, sem a corrida de dois "xvfb-run -a" escolhendo o mesmo),
# com um arquivo de autorização próprio, espera o servidor responder, roda o comando com DISPLAY
# e XAUTHORITY apontando para ele e, no fim, derruba só esse servidor.
# Uso: com_xvfb.sh [-s "ARGUMENTOS DO XVFB"] COMANDO [ARGUMENTOS...]
set -euo pipefail

ARGS_XVFB="-screen 0 1280x800x24"
if [ "${1:-}" = "-s" ]; then
    ARGS_XVFB="$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "uso: com_xvfb.sh [-s 'ARGS'] COMANDO..." >&2; exit 2; }
for p in Xvfb xauth xwininfo; do
    command -v "$p" >/dev/null || { echo "com_xvfb.sh: falta o programa $p" >&2; exit 2; }
done

DIR_X="$(mktemp -d)"
XVFB_PID=""
terminar_x() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf -- "$DIR_X"
}
trap terminar_x EXIT
trap 'exit 130' INT TERM

export XAUTHORITY="$DIR_X/Xauthority"
BISCOITO="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
# O servidor lê o arquivo ao subir e aceita o biscoito de qualquer entrada; a entrada com o
# número certo, que os clientes procuram, entra quando o número for conhecido.
touch "$XAUTHORITY"
xauth -q add :0 . "$BISCOITO"

# -noreset: sem a regeneração do servidor quando o último cliente sai (a sondagem abaixo é um
# cliente que sai logo antes do comando chegar).
mkfifo "$DIR_X/numero"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset $ARGS_XVFB \
    3>"$DIR_X/numero" >"$DIR_X/xvfb.log" 2>&1 &
XVFB_PID=$!
NUMERO=""
# A leitura termina quando o servidor escreve o número (já escutando) ou quando ele morre.
read -r -t 60 NUMERO <"$DIR_X/numero" || true
if [ -z "$NUMERO" ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "com_xvfb.sh: o Xvfb não subiu:" >&2
    cat "$DIR_X/xvfb.log" >&2
    exit 2
fi
export DISPLAY=":$NUMERO"
xauth -q add "$DISPLAY" . "$BISCOITO"
# O servidor responde a um cliente com este biscoito antes de o comando começar.
for _ in $(seq 300); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xwininfo -root >/dev/null 2>"$DIR_X/sonda.log"; then
    echo "com_xvfb.sh: o Xvfb em $DISPLAY não responde:" >&2
    cat "$DIR_X/sonda.log" "$DIR_X/xvfb.log" >&2
    exit 2
fi

set +e
"$@"
RC=$?
set -e
exit "$RC"
