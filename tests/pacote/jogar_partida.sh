#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O jogador de verdade na tela virtual, com xdotool: no jogo já aberto, "Jogar", o jogador
# (cadastra NOME, ou com --escolher dá duplo clique no primeiro da lista), quatro respostas pelo
# teclado (A e Enter), Esc no placar, no pacotinho e no álbum, e "Fim de Jogo". Os cliques vão a
# pontos do projeto das janelas, na escala em que o jogo as mostra.
# Uso: jogar_partida.sh --cadastrar NOME | --escolher
# Com QUIQUETA_CAPTURAS=PASTA, grava ali a tela de cada janela que aparece (NN-janela.png).
set -euo pipefail

# A janela do jogo no topo da pilha (xwininfo lista do topo para baixo), das visíveis.
de_cima() {
    xwininfo -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "\([^"]*Quiqueta 2018[^"]*\)": .* \([0-9]*\)x[0-9]*+.*/\1 \3/p' |
        while read -r id largura; do
            if [ "$largura" -ge 100 ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                echo "$id"
                break
            fi
        done
}
# Espera outra janela no topo, diferente de $1, por até $2 décimos de segundo.
nova() {
    local j
    for _ in $(seq "$2"); do
        j="$(de_cima)"
        if [ -n "$j" ] && [ "$j" != "$1" ]; then echo "$j"; return 0; fi
        sleep 0.1
    done
    return 1
}
# Clica na janela $1 no ponto ($2, $3) do projeto, de largura $4 no projeto.
clicar() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2 * WIDTH / $4)) $((Y + $3 * WIDTH / $4))
    if [ "${5:-}" = duplo ]; then xdotool click --repeat 2 --delay 100 1; else xdotool click 1; fi
}
N_CAPTURA=0
capturar() { # nome
    [ -n "${QUIQUETA_CAPTURAS:-}" ] || return 0
    N_CAPTURA=$((N_CAPTURA + 1))
    sleep 0.7 # a janela termina de se desenhar
    import -window root "$QUIQUETA_CAPTURAS/$(printf %02d "$N_CAPTURA")-$1.png" 2>/dev/null || true
}
falha() {
    echo "FALHA: $*" >&2
    import -window root "${QUIQUETA_CAPTURA:-/dev/null}" 2>/dev/null || true
    exit 1
}

MENU="$(nova none 600)" || falha "o menu não apareceu"
capturar menu
LISTA=""
for _ in 1 2 3 4 5 6 7 8; do # o menu pode estar se desenrolando: clica de novo
    sleep 1
    clicar "$MENU" 113 250 608
    LISTA="$(nova "$MENU" 50)" && break
done
[ -n "$LISTA" ] || falha "a lista de jogadores não abriu"
sleep 0.5
capturar lista
if [ "$1" = --cadastrar ]; then
    # Sem jogadores, a lista já abre no cadastro: um clique no nome dá o foco à janela.
    clicar "$LISTA" 200 157 443
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 40 "$2"
    xdotool key Return
    sleep 0.3
    xdotool key Return
else
    clicar "$LISTA" 100 262 443 duplo # a primeira linha da lista (abaixo dela, nada acontece)
fi
PARTIDA="$(nova "$LISTA" 300)" || falha "a partida não começou"
sleep 2
capturar partida
# Responde "A" e confirma, de novo e de novo, até o placar vir: enquanto a certa pisca, as opções
# não respondem, então as teclas a mais não contam. Numa máquina carregada a revelação demora.
PLACAR=""
for _ in $(seq 120); do
    xdotool key a
    sleep 0.2
    xdotool key Return
    PLACAR="$(nova "$PARTIDA" 8)" && break
done
[ -n "$PLACAR" ] || falha "o placar não apareceu"
capturar placar
# Esc fecha o placar e, depois de uma vitória ou empate, sai do pacotinho (que se abre sozinho e
# guarda as figurinhas) e do álbum, até o menu voltar.
ANTERIOR="$PLACAR"
for i in $(seq 30); do
    [ "$(de_cima)" = "$MENU" ] && break
    xdotool key Escape
    sleep 1
    J="$(de_cima)"
    if [ -n "$J" ] && [ "$J" != "$ANTERIOR" ] && [ "$J" != "$MENU" ]; then
        capturar "depois-do-placar-$i"
        ANTERIOR="$J"
    fi
done
[ "$(de_cima)" = "$MENU" ] || falha "o menu não voltou depois do placar"
sleep 1
clicar "$MENU" 489 250 608 # "Fim de Jogo"
