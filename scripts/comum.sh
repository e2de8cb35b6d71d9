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

# Opções do cmake para a compilação normal (build/), em OPCOES_NORMAL: as mesmas do pacote Debian
# (tipo None com as opções do dpkg-buildflags, endurecimento completo) e pelo ccache, com a raiz do
# repositório como base. O pacote-fonte, compilado numa cópia com a raiz dela como base, acha
# então os mesmos objetos no cache: o teste "pacote" não faz mais uma compilação inteira.
opcoes_normal() {
    OPCOES_NORMAL=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    command -v dpkg-buildflags >/dev/null || return 0
    # As opções de endurecimento são as do debian/rules (a fonte única delas).
    local f=() v opcoes
    opcoes="$(cd "$RAIZ" && make -s -f debian/rules --eval \
        'opcoes-quiqueta: ; @echo "$(DEB_BUILD_MAINT_OPTIONS)|$(DEB_CXXFLAGS_MAINT_APPEND)"' opcoes-quiqueta)"
    for v in CXXFLAGS CPPFLAGS LDFLAGS; do
        f+=("$(cd "$RAIZ" && DEB_BUILD_MAINT_OPTIONS="${opcoes%%|*}" DEB_CXXFLAGS_MAINT_APPEND="${opcoes#*|}" \
            dpkg-buildflags --get "$v")")
    done
    # Como o debhelper: as CPPFLAGS vão junto das CXXFLAGS.
    OPCOES_NORMAL=(-DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=${f[0]} ${f[1]}" "-DCMAKE_EXE_LINKER_FLAGS=${f[2]}")
    if command -v ccache >/dev/null; then
        OPCOES_NORMAL+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="$RAIZ" CCACHE_NOHASHDIR=1
    fi
}
