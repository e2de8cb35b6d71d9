# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Funções comuns de scripts/jogar, scripts/testar e scripts/instalar.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NUCLEOS="$(nproc 2>/dev/null || echo 2)"

# Lê nomes de pacotes de um arquivo (ignora comentários e linhas vazias).
pacotes_de() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$1"; }

# Instala, pelo apt, os pacotes que faltam: como root direto, senão com sudo; sem nenhum dos
# dois, diz o que instalar e para.
instalar_pacotes() {
    local faltam=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    echo ">> Instalando: ${faltam[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Faltam pacotes e não há como instalá-los (nem root, nem sudo)." >&2
            echo "Peça a quem administra a máquina: apt-get install ${faltam[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${faltam[@]}"
}
