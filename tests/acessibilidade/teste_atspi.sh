#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O jogo instalado seguido por um leitor de tela: numa tela virtual só dele, com um barramento
# de sessão próprio e o registro de acessibilidade, o leitor_de_tela.py acha o menu, cadastra
# um jogador e lê a primeira questão. Sem barramento, o teste falha dizendo por quê.
# Uso: teste_atspi.sh COMPILACAO BANCOQUEST (dentro do com_xvfb.sh)
set -euo pipefail
AQUI="$(cd "$(dirname "$0")" && pwd)"
for p in dbus-run-session /usr/bin/python3; do
    command -v "$p" >/dev/null || { echo "FALHA: falta $p (pacotes dbus-daemon, python3)"; exit 1; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FALHA: falta o at-spi-bus-launcher (pacote at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FALHA: falta o python3-pyatspi"; exit 1; }

T="$(mktemp -d)"
trap 'rm -rf -- "$T"' EXIT
cmake --install "$1" --prefix "$T/jogo" >/dev/null
"$2" listar "$T/jogo/Quest1.Dat" >"$T/banco.txt"
mkdir -p "$T/trabalho" "$T/config" "$T/casa"
cd "$T/trabalho"
# Nada do usuário de verdade: casa, configurações e a pasta de trabalho são do teste.
export HOME="$T/casa" XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/casa"
chmod 700 "$T/casa"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_A11Y=atspi
# Um barramento que não sobe faz o dbus-run-session falhar antes do leitor: o teste falha e diz.
dbus-run-session -- true || { echo "FALHA: o barramento de sessão (dbus-run-session) não pôde ser iniciado"; exit 1; }
dbus-run-session -- /usr/bin/python3 "$AQUI/leitor_de_tela.py" "$T/jogo/Quiqueta" "$T/banco.txt"
