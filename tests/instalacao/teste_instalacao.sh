#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Instalação por usuário, de ponta a ponta, numa casa temporária: regras do CMake, lançadores,
# reinstalação que guarda os dados do jogador e remoção.
# Uso: teste_instalacao.sh RAIZ COMPILACAO PASTA_JOGO DESKTOP_VALIDATE GIO
set -euo pipefail
RAIZ="$1" COMPILACAO="$2" JOGO="$3" VALIDA="$4" GIO="$5"
INSTALAR="$RAIZ/scripts/instalar"

falha() {
    echo "FALHA: $*" >&2
    exit 1
}

T="$(mktemp -d)"
trap 'rm -rf -- "$T"' EXIT
export HOME="$T/casa"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/dados do usuário"
export QUIQUETA_COMPILACAO="$COMPILACAO" QUIQUETA_MARCA="$T/marca.txt"
mkdir -p "$XDG_CONFIG_HOME" "$T/outra"
echo 'XDG_DESKTOP_DIR="$HOME/Área de Trabalho"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
AREA="$HOME/Área de Trabalho/Quiqueta 2022.desktop"
MENU="$XDG_DATA_HOME/applications/quiqueta.desktop"
ICONE="$XDG_DATA_HOME/icons/hicolor/256x256/apps/quiqueta.png"
PASTA="$T/Meus Jogos/Copa São João"
cd "$T/outra" # nunca a pasta do jogo

instalar() {
    "$INSTALAR" "$@" >"$T/saida.txt" 2>&1 || { cat "$T/saida.txt" >&2; falha "instalar $* saiu com erro"; }
}

# Mesmos registros fora o byte de marca ($3: tamanho do registro, $4: posição da marca): quem
# abre o jogo da pasta jogo/ da compilação muda as marcas dali, nunca os textos.
mesmos_fora_marcas() {
    [ "$(stat -c %s "$1")" = "$(stat -c %s "$2")" ] || return 1
    ! (set +o pipefail; cmp -l "$1" "$2" | awk -v t="$3" -v m="$4" '($1 - 1) % t != m' | grep -q .)
}

lista() { # arquivos e pastas, sem a lista de jogadores e o manifesto da instalação
    (cd "$1" && find . -mindepth 1 -printf '%P\n' | grep -viE '^(drovalbum\.dvs|\.quiqueta-arquivos)$' | LC_ALL=C sort)
}

somas() { # sha256 de cada arquivo comum, fora os programas e os dois arquivos com marcas
    (cd "$1" && find . -type f -printf '%P\0' |
        grep -zvxiE 'Quiqueta|Ponteiral|Quest1\.Dat|PastaImg/LegendasImg\.Dat|drovalbum\.dvs|\.quiqueta-arquivos' |
        LC_ALL=C sort -z | xargs -0 sha256sum --)
}

# A pasta instalada $1 é igual à pasta jogo/ da compilação.
confere_igual_ao_jogo() {
    diff <(lista "$JOGO") <(lista "$1") || falha "$1 não tem os mesmos arquivos que $JOGO"
    diff <(somas "$JOGO") <(somas "$1") || falha "$1 tem arquivos diferentes dos de $JOGO"
    [ -x "$1/Quiqueta" ] && [ -x "$1/Ponteiral" ] || falha "programas não executáveis em $1"
    mesmos_fora_marcas "$JOGO/Quest1.Dat" "$1/Quest1.Dat" 576 572 || falha "Quest1.Dat difere"
    mesmos_fora_marcas "$JOGO/PastaImg/LegendasImg.Dat" "$1/PastaImg/LegendasImg.Dat" 160 155 ||
        falha "LegendasImg.Dat difere"
}

troca_byte() { # arquivo, posição: um valor diferente do que está lá (marca ou texto)
    local v
    v="$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' ')"
    printf "\\x$(printf %02x $(((v + 1) % 2)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

echo "== cmake --install reproduz a pasta jogo/"
cmake --install "$COMPILACAO" --prefix "$T/direto" >/dev/null
confere_igual_ao_jogo "$T/direto"
for f in Quest1.Dat PastaImg/LegendasImg.Dat; do
    [ -w "$T/direto/$f" ] || falha "$f instalado sem permissão de escrita"
done

echo "== scripts/instalar: pasta, lançadores e ícone"
instalar "$PASTA"
REAL="$(realpath "$PASTA")"
confere_igual_ao_jogo "$PASTA"
[ -f "$AREA" ] || falha "sem o lançador da área de trabalho"
[ -f "$MENU" ] || falha "sem o lançador do menu"
cmp -s "$ICONE" "$PASTA/quiqueta.png" || falha "ícone do tema ausente ou diferente"
grep -qx 'Icon=quiqueta' "$MENU" || falha "o menu não usa o ícone do tema"

# O programa instalado trocado por um falso que anota como foi iniciado.
printf '#!/bin/sh\nprintf "%%s\\n%%s\\n" "$0" "$(pwd -P)" > "$QUIQUETA_MARCA"\n' >"$PASTA/Quiqueta"
for lancador in "$AREA" "$MENU"; do
    "$VALIDA" "$lancador" || falha "desktop-file-validate recusou $lancador"
    rm -f "$QUIQUETA_MARCA"
    "$GIO" launch "$lancador" || falha "gio launch $lancador"
    for _ in $(seq 500); do
        [ "$(wc -l <"$QUIQUETA_MARCA" 2>/dev/null || echo 0)" -ge 2 ] && break
        sleep 0.02
    done
    printf '%s/Quiqueta\n%s\n' "$REAL" "$REAL" | cmp -s - "$QUIQUETA_MARCA" ||
        falha "$lancador não abriu $PASTA/Quiqueta na pasta do jogo: $(cat "$QUIQUETA_MARCA" 2>&1)"
done

echo "== reinstalação guarda a lista de jogadores e as marcas"
head -c 19304 /dev/urandom >"$PASTA/DROVAlbum.dvs"
troca_byte "$PASTA/Quest1.Dat" 572
troca_byte "$PASTA/Quest1.Dat" $((576 * 2 + 572))
troca_byte "$PASTA/PastaImg/LegendasImg.Dat" $((160 + 155))
mkdir -p "$T/antes"
cp "$PASTA/DROVAlbum.dvs" "$PASTA/Quest1.Dat" "$PASTA/PastaImg/LegendasImg.Dat" "$T/antes/"
# Um arquivo de uma versão antiga que a nova não tem mais.
echo velho >"$PASTA/PastaImg/imagem99999.bmp"
echo PastaImg/imagem99999.bmp >>"$PASTA/.quiqueta-arquivos"
instalar "$PASTA"
cmp "$PASTA/DROVAlbum.dvs" "$T/antes/DROVAlbum.dvs" || falha "lista de jogadores mudou"
cmp "$PASTA/Quest1.Dat" "$T/antes/Quest1.Dat" || falha "marcas do banco perdidas"
cmp "$PASTA/PastaImg/LegendasImg.Dat" "$T/antes/LegendasImg.Dat" || falha "marcas das legendas perdidas"
grep -q mudou "$T/saida.txt" && falha "avisou mudança sem haver: $(cat "$T/saida.txt")"
[ ! -e "$PASTA/PastaImg/imagem99999.bmp" ] || falha "sobrou arquivo da versão antiga"
confere_igual_ao_jogo "$PASTA"
cmp -s "$PASTA/Quiqueta" "$T/direto/Quiqueta" || falha "o programa falso não foi trocado"

echo "== banco ou legendas de outras fontes são trocados, com aviso"
for caso in "Quest1.Dat 20 banco" "Quest1.Dat trunca banco" "PastaImg/LegendasImg.Dat 10 legendas"; do
    read -r arq pos nome <<<"$caso"
    if [ "$pos" = trunca ]; then truncate -s 1000 "$PASTA/$arq"; else troca_byte "$PASTA/$arq" "$pos"; fi
    instalar "$PASTA"
    grep -q "$nome.*mudou" "$T/saida.txt" || falha "$caso: sem aviso: $(cat "$T/saida.txt")"
    confere_igual_ao_jogo "$PASTA"
    cmp -s "$PASTA/DROVAlbum.dvs" "$T/antes/DROVAlbum.dvs" || falha "$caso: lista de jogadores mudou"
done

echo "== pasta de outra coisa não recebe o jogo nem é apagada"
mkdir -p "$T/alheia"
echo meu >"$T/alheia/meu.txt"
for args in "$T/alheia" "--remover $T/alheia"; do
    # shellcheck disable=SC2086 # a pasta temporária não tem espaços
    if "$INSTALAR" $args >/dev/null 2>&1; then falha "instalar $args aceitou uma pasta alheia"; fi
    [ "$(ls -A "$T/alheia")" = meu.txt ] || falha "instalar $args mexeu na pasta alheia"
done

echo "== --remover não segue ligações para fora da pasta nem apaga pastas do jogador"
mkdir -p "$T/fora" "$PASTA/minha pasta"
mv -- "$PASTA/sons" "$T/sons-instalados"
cp -R -- "$T/sons-instalados/." "$T/fora/"
ln -s -- "$T/fora" "$PASTA/sons"
(cd "$T/fora" && find . -type f | LC_ALL=C sort) >"$T/fora.antes"
instalar --remover "$PASTA"
[ "$(cd "$T/fora" && find . -type f | LC_ALL=C sort)" = "$(cat "$T/fora.antes")" ] ||
    falha "--remover apagou arquivos fora da pasta, por uma ligação"
[ -d "$PASTA/minha pasta" ] || falha "--remover apagou uma pasta vazia do jogador"
rm -f -- "$PASTA/sons"
rmdir -- "$PASTA/minha pasta"
instalar "$PASTA"

echo "== --remover deixa só a lista de jogadores; --tudo apaga tudo"
instalar --remover "$PASTA"
[ "$(ls -A "$PASTA")" = DROVAlbum.dvs ] || falha "sobrou na pasta: $(ls -A "$PASTA")"
cmp -s "$PASTA/DROVAlbum.dvs" "$T/antes/DROVAlbum.dvs" || falha "lista de jogadores mudou"
for f in "$AREA" "$MENU" "$ICONE"; do [ ! -e "$f" ] || falha "sobrou $f"; done
instalar "$PASTA" # de volta sobre a lista que ficou
cmp -s "$PASTA/DROVAlbum.dvs" "$T/antes/DROVAlbum.dvs" || falha "lista de jogadores mudou"
instalar --remover --tudo "$PASTA"
[ ! -e "$PASTA" ] || falha "sobrou a pasta: $(ls -A "$PASTA")"
for f in "$AREA" "$MENU" "$ICONE"; do [ ! -e "$f" ] || falha "sobrou $f"; done
echo "ok"
