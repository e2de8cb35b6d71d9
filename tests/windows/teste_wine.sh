#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O jogo do Windows no Wine, como uma família o usa: o instalador por usuário (sem
# administrador), o atalho na área de trabalho e no menu Iniciar, uma partida inteira pelo
# mouse e pelo teclado numa tela virtual com o openbox, os dados do jogador em %APPDATA% depois
# de fechar e abrir de novo, uma gravação interrompida à força, a trava de uma segunda cópia, o
# .zip portátil e o desinstalador, que leva o programa e deixa os dados do jogador.
# Uso: teste_wine.sh RAIZ COMPILACAO_WINDOWS SAIDA_WINDOWS [PASTA_DAS_CAPTURAS]
# Termina com a linha "N passed, 0 failed" (um caso por linha "ok").
set -euo pipefail
RAIZ="$1" WIN="$2" SAIDA="$3" CAPTURAS="${4:-}"
AQUI="$(cd "$(dirname "$0")" && pwd)"
for p in wine wineserver xdotool openbox Xvfb import unzip; do
    command -v "$p" >/dev/null || { echo "FALHA: falta $p (scripts/pacotes-teste.txt)" >&2; exit 1; }
done
T="$(mktemp -d)"
CASOS=0
terminar() {
    wineserver -k 2>/dev/null || true
    rm -rf -- "$T"
}
trap terminar EXIT
falha() {
    echo "FALHA: $*" >&2
    exit 1
}
ok() {
    CASOS=$((CASOS + 1))
    echo "ok $CASOS - $*"
}

export WINEPREFIX="$T/prefixo" WINEDEBUG=-all WINEARCH=win64 HOME="$T/casa"
# Sem o Mono e o Gecko (não há rede) e sem os lançadores do Linux que o Wine faria dos atalhos.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME/Desktop"
echo "== prefixo do Wine"
timeout 300 wine wineboot -i >/dev/null 2>&1 || falha "o wineboot não terminou"
wineserver -w
# A versão do Windows que o Wine diz ser (a que o jogo vê).
echo "Wine: $(wine --version); Windows: $(wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' \
    /v ProductName 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p') \
    ($(wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v CurrentBuild 2>/dev/null |
        tr -d '\r' | sed -n 's/.*REG_SZ *//p'))"
# Os caminhos do Windows, vistos do Linux.
janelas() { wine cmd /c "echo $1" 2>/dev/null | tr -d '\r'; }
unix() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
LOCAL="$(unix "$(janelas %LOCALAPPDATA%)")"
ROAMING="$(unix "$(janelas %APPDATA%)")"
[ -d "$LOCAL" ] && [ -d "$ROAMING" ] || falha "sem as pastas do usuário no prefixo ($LOCAL, $ROAMING)"
INSTALADO="$LOCAL/Programs/Quiqueta"
DADOS="$ROAMING/Quiqueta"
MENU_INICIAR="$ROAMING/Microsoft/Windows/Start Menu/Programs/Quiqueta"
CHAVE='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quiqueta'

echo "== instalador"
wine "$SAIDA/Quiqueta-instalador.exe" /S
wineserver -w
for f in Quiqueta.exe Ponteiral.exe Desinstalar.exe Quest1.Dat PastaImg/LegendasImg.Dat sons/apito.wav \
    PastaImgHelp/ImagemExp1.jpg fontes/LiberationSans-Regular.ttf; do
    [ -f "$INSTALADO/$f" ] || falha "o instalador não pôs $f em $INSTALADO"
done
[ ! -e "$INSTALADO/portatil.txt" ] || falha "a instalação não é portátil"
ok "o instalador instala em %LOCALAPPDATA%\\Programs\\Quiqueta sem pedir administrador"
[ -f "$MENU_INICIAR/Quiqueta.lnk" ] && [ -f "$MENU_INICIAR/Desinstalar o Quiqueta.lnk" ] ||
    falha "sem os atalhos do menu Iniciar"
AREA="$(unix "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Desktop 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ *//p')")"
[ -f "$AREA/Quiqueta 2022.lnk" ] || falha "sem o atalho na área de trabalho ($AREA)"
grep -qa "Quiqueta.exe" "$AREA/Quiqueta 2022.lnk" || falha "o atalho não aponta para o jogo"
ok "atalhos no menu Iniciar e na área de trabalho (pelo Ponteiral)"
wine reg query "$CHAVE" /v UninstallString 2>/dev/null | grep -q 'Desinstalar.exe' ||
    falha "o desinstalador não está em Aplicativos instalados"
ok "o desinstalador está registrado para o usuário"

retrato() { (cd "$INSTALADO" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
retrato >"$T/instalacao"

# Uma partida na tela virtual, com o openbox: o jogo instalado aberto como pelo atalho (na pasta
# dele), o jogador pelo xdotool.
partida() { # argumentos do jogar_partida.sh
    cat >"$T/na_tela.sh" <<FIM
set -euo pipefail
openbox >/dev/null 2>&1 &
sleep 1
(cd "$INSTALADO" && exec wine ./Quiqueta.exe) >"$T/jogo.log" 2>&1 &
JOGO=\$!
QUIQUETA_CAPTURA="$WIN/teste_wine_falhou.png" QUIQUETA_CAPTURAS="\${QUIQUETA_CAPTURAS:-}" \
    bash "$RAIZ/tests/pacote/jogar_partida.sh" "\$@" || { kill \$JOGO; exit 1; }
for _ in \$(seq 300); do kill -0 \$JOGO 2>/dev/null || break; sleep 0.1; done
kill -0 \$JOGO 2>/dev/null && { kill \$JOGO; echo "o jogo não fechou no Fim de Jogo" >&2; exit 1; }
wait \$JOGO
FIM
    bash "$RAIZ/tests/apoio/com_xvfb.sh" -s "-screen 0 1366x768x24" bash "$T/na_tela.sh" "$@" ||
        { cat "$T/jogo.log" >&2; falha "a partida $* não foi até o fim"; }
    wineserver -w
}
marcas() { # arquivo, tamanho do registro, posição da marca: quantos registros marcados com 1
    od -An -v -tu1 -w"$2" "$1" | awk -v c=$(($3 + 1)) '$c == 1 { n++ } END { print n + 0 }'
}

echo "== partida: cadastro, quatro respostas, placar, pacotinho, álbum, fim"
[ -z "$CAPTURAS" ] || mkdir -p "$CAPTURAS"
QUIQUETA_CAPTURAS="$CAPTURAS" partida --cadastrar "João Ação"
[ -f "$DADOS/DROVAlbum.dvs" ] || falha "a lista de jogadores não está em %APPDATA%\\Quiqueta"
[ "$(stat -c %s "$DADOS/DROVAlbum.dvs")" = 19304 ] || falha "a lista não tem um jogador só"
# O nome fica em Windows-1252, como nos arquivos do jogo.
grep -qa "$(printf 'Jo\xe3o A\xe7\xe3o')" "$DADOS/DROVAlbum.dvs" || falha "o jogador não está na lista"
BANCO="$INSTALADO/Quest1.Dat"
[ "$(marcas "$DADOS/Quest1.Dat" 576 572)" = $(($(marcas "$BANCO" 576 572) + 4)) ] ||
    falha "a cópia do banco em %APPDATA% não tem as 4 perguntas feitas"
ok "a partida inteira pelo mouse e pelo teclado; jogador e perguntas feitas em %APPDATA%\\Quiqueta"
retrato | diff "$T/instalacao" - >/dev/null || falha "o jogo gravou na pasta do programa"
ok "a pasta do programa não muda quando se joga"

echo "== segundo arranque: o jogador continua na lista"
partida --escolher
[ "$(stat -c %s "$DADOS/DROVAlbum.dvs")" = 19304 ] || falha "a lista ganhou outro jogador"
[ "$(marcas "$DADOS/Quest1.Dat" 576 572)" = $(($(marcas "$BANCO" 576 572) + 8)) ] ||
    falha "a segunda partida não marcou mais 4 perguntas na mesma cópia"
ok "depois de fechar e abrir, o jogador e o álbum estão lá"

echo "== gravação interrompida à força"
SONDA="$WIN/tests/windows/sonda.exe"
[ -f "$SONDA" ] || falha "sem $SONDA"
ALVO_W="$(janelas %APPDATA%)\\Quiqueta\\interrompida.dvs"
ALVO="$DADOS/interrompida.dvs"
for i in $(seq 12); do
    wine "$SONDA" gravar "$ALVO_W" 19304 >"$T/sonda.txt" 2>&1 &
    S=$!
    for _ in $(seq 200); do grep -q gravou "$T/sonda.txt" && break; sleep 0.05; done
    grep -q gravou "$T/sonda.txt" || { cat "$T/sonda.txt" >&2; falha "a sonda não gravou"; }
    sleep "0.$((RANDOM % 9 + 1))"
    # O processo do Windows morre como num TerminateProcess: sem aviso nenhum.
    pkill -KILL -f 'sonda.exe gravar' || true
    wait "$S" 2>/dev/null || true
    wineserver -w
    wine "$SONDA" conferir "$ALVO_W" 19304 >/dev/null 2>&1 ||
        falha "na interrupção $i o arquivo ficou pela metade ($(stat -c %s "$ALVO") bytes)"
done
rm -f -- "$ALVO"
ok "12 gravações mortas no meio deixam o arquivo antigo ou o novo, inteiro"

echo "== segunda cópia: a trava"
cat >"$T/trava.sh" <<FIM
set -euo pipefail
(cd "$INSTALADO" && exec wine ./Quiqueta.exe) >/dev/null 2>&1 &
JOGO=\$!
for _ in \$(seq 600); do
    xwininfo -root -children 2>/dev/null | grep -q 'Quiqueta 2018' && break
    sleep 0.1
done
sleep 2
wine "$SONDA" trava "$(janelas %APPDATA%)\\\\Quiqueta" >"$T/trava.txt" 2>&1 || true
kill \$JOGO 2>/dev/null || true
FIM
bash "$RAIZ/tests/apoio/com_xvfb.sh" bash "$T/trava.sh"
wineserver -k 2>/dev/null || true
tr -d '\r' <"$T/trava.txt" >"$T/trava-unix.txt"
head -n 1 "$T/trava-unix.txt" | grep -qx Ocupada || { cat "$T/trava-unix.txt" >&2; falha "a segunda cópia não viu a trava"; }
grep -q "O Quiqueta já está aberto nesta pasta" "$T/trava-unix.txt" || falha "sem a mensagem da trava"
ok "com o jogo aberto, a segunda cópia acha a pasta travada e diz quem a segura"

echo "== .zip portátil"
mkdir -p "$T/portatil"
unzip -q "$SAIDA/Quiqueta.zip" -d "$T/portatil"
for f in Quiqueta/Quiqueta.exe Quiqueta/Ponteiral.exe Quiqueta/portatil.txt Quiqueta/Quest1.Dat \
    Quiqueta/sons/apito.wav; do
    [ -f "$T/portatil/$f" ] || falha "o .zip não tem $f"
done
ok "o .zip traz o jogo portátil"

echo "== desinstalador"
wine "$INSTALADO/Desinstalar.exe" /S
wineserver -w
for _ in $(seq 100); do [ ! -e "$INSTALADO/Quiqueta.exe" ] && break; sleep 0.1; done
[ ! -e "$INSTALADO" ] || { find "$INSTALADO" >&2; falha "o desinstalador deixou a pasta do programa"; }
[ ! -e "$MENU_INICIAR" ] || falha "o desinstalador deixou o menu Iniciar"
[ ! -e "$AREA/Quiqueta 2022.lnk" ] || falha "o desinstalador deixou o atalho da área de trabalho"
! wine reg query "$CHAVE" >/dev/null 2>&1 || falha "o desinstalador deixou o registro"
ok "o desinstalador tira o programa, os atalhos e o registro"
grep -qa "$(printf 'Jo\xe3o A\xe7\xe3o')" "$DADOS/DROVAlbum.dvs" && [ -f "$DADOS/Quest1.Dat" ] ||
    falha "o desinstalador apagou os dados do jogador"
ok "os dados do jogador ficam em %APPDATA%\\Quiqueta depois da desinstalação"

echo "$CASOS passed, 0 failed"
