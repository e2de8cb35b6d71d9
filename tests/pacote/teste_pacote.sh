#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O pacote-fonte de ponta a ponta: dpkg-buildpackage numa cópia limpa (scripts/pacote, pelo
# ccache que a compilação normal encheu), conferido pelas ferramentas do Debian (lintian,
# hardening-check, blhc, reuse, appstreamcli, desktop-file-validate); os dois pacotes extraídos
# numa raiz temporária e o jogo jogado dali por um usuário que não pode gravar a instalação,
# numa tela virtual: os arquivos que o jogo grava vão para a pasta de dados dele, e a instalação
# não muda um byte.
# Uso: teste_pacote.sh RAIZ COMPILACAO
set -euo pipefail
RAIZ="$1" COMPILACAO="$2"
AQUI="$(cd "$(dirname "$0")" && pwd)"
falha() {
    echo "FALHA: $*" >&2
    exit 1
}
faltam=()
for p in dpkg-buildpackage dh lintian hardening-check blhc reuse appstreamcli desktop-file-validate \
    xdotool setpriv; do
    command -v "$p" >/dev/null || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] || falha "faltam ${faltam[*]}: instale os pacotes de scripts/pacotes-teste.txt"

T="$(mktemp -d)"
JOGO=""
terminar() {
    if [ -n "$JOGO" ]; then kill "$JOGO" 2>/dev/null || true; wait "$JOGO" 2>/dev/null || true; fi
    rm -rf -- "$T"
}
trap terminar EXIT
chmod 755 "$T" # o usuário do jogo atravessa a pasta

echo "== monta e confere os pacotes"
inicio=$(date +%s)
QUIQUETA_SEM_INSTALAR=1 QUIQUETA_LOG="$T/compilacao.log" "$RAIZ/scripts/pacote" "$T/saida"
echo "pacotes montados e conferidos em $(($(date +%s) - inicio)) s"
echo "== blhc"
# Sem --all: ele pediria -fPIE/-pie explícitos, que o compilador do Debian já põe por padrão.
blhc "$T/compilacao.log" || falha "o blhc achou opções faltando na compilação"

DEB="$(echo "$T"/saida/quiqueta_*_*.deb)"
DADOS_DEB="$(echo "$T"/saida/quiqueta-data_*_all.deb)"
[ -f "$DEB" ] && [ -f "$DADOS_DEB" ] || falha "os pacotes não saíram"
[ -n "$(echo "$T"/saida/quiqueta-dbgsym_*.deb)" ] || falha "sem o pacote -dbgsym"
conteudo() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./||'; }
conteudo "$DEB" >"$T/conteudo"
conteudo "$DADOS_DEB" >"$T/conteudo-dados"
for f in usr/games/quiqueta usr/games/ponteiral \
    usr/share/applications/org.quiqueta.Quiqueta.desktop \
    usr/share/metainfo/org.quiqueta.Quiqueta.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/quiqueta.svg \
    usr/share/icons/hicolor/48x48/apps/quiqueta.png usr/share/icons/hicolor/256x256/apps/quiqueta.png \
    usr/share/man/man6/quiqueta.6.gz usr/share/doc/quiqueta/copyright; do
    grep -qx "$f" "$T/conteudo" || falha "o pacote quiqueta não tem $f"
done
for f in usr/share/games/quiqueta/Quest1.Dat usr/share/games/quiqueta/PastaImg/LegendasImg.Dat \
    usr/share/games/quiqueta/sons/apito.wav usr/share/doc/quiqueta-data/copyright; do
    grep -qx "$f" "$T/conteudo-dados" || falha "o pacote quiqueta-data não tem $f"
done
! grep -q '^usr/share/games/' "$T/conteudo" || falha "dados no pacote de arquitetura"
DEPENDE="$(dpkg-deb -f "$DEB" Depends)"
for p in libqt6widgets6 libqt6svg6 libsdl2-mixer-2.0-0 'quiqueta-data (= [^)]*)'; do
    grep -q "\b$p" <<<"$DEPENDE" || falha "Depends sem $p: $DEPENDE"
done
DEPENDE="$(dpkg-deb -f "$DADOS_DEB" Depends)"
for p in fonts-roboto-unhinted fonts-comfortaa; do
    grep -q "\b$p\b" <<<"$DEPENDE" || falha "Depends de quiqueta-data sem $p: $DEPENDE"
done
# A data da versão na metainfo é a do debian/changelog, não a do dia.
dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/share/metainfo/org.quiqueta.Quiqueta.metainfo.xml |
    grep -q "date=\"$(date -u -d "$(dpkg-parsechangelog -l "$RAIZ/debian/changelog" -SDate)" +%F)\"" ||
    falha "a metainfo não tem a data do debian/changelog"

echo "== extrai e joga como usuário sem permissão de escrita na instalação"
R="$T/raiz"
dpkg-deb -x "$DEB" "$R"
dpkg-deb -x "$DADOS_DEB" "$R"
# As fontes do pacote são ligações para as dos pacotes de fontes: na raiz de teste, as do
# sistema vão para o mesmo lugar relativo.
for l in "$R"/usr/share/games/quiqueta/fontes/*; do
    alvo="$(realpath -m -- "$(dirname "$l")/$(readlink "$l")")"
    mkdir -p "$(dirname "$alvo")"
    cp -- "/usr/${alvo#"$R/usr/"}" "$alvo"
done
CASA="$T/casa"
mkdir -p "$CASA"
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$CASA"
    COMO=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
    chmod -R a-w "$R" # sem root, a árvore extraída é de quem extraiu
    COMO=()
fi
retrato() { (cd "$R" && find . -printf '%p %y %m %s %l\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
retrato >"$T/antes"
DADOS="$CASA/.local/share/quiqueta"
# Como pelo menu, de uma pasta que não pode ser gravada (a dos programas).
jogo() { (cd "$R/usr/games" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$CASA" "${COMO[@]}" "$@"); }
marcas() { # arquivo, tamanho do registro, posição da marca: quantos registros marcados com 1
    od -An -v -tu1 -w"$2" "$1" | awk -v c=$(($3 + 1)) '$c == 1 { n++ } END { print n + 0 }'
}

# A partida na tela virtual: o jogo do pacote como o outro usuário, o jogador pelo xdotool.
partida() {
    cat >"$T/na_tela.sh" <<FIM
set -euo pipefail
cp "\$XAUTHORITY" "$T/xauth"; chmod 644 "$T/xauth"
(cd "$R/usr/games" && exec env -u XDG_DATA_HOME HOME="$CASA" XAUTHORITY="$T/xauth" QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy ${COMO[*]} ./quiqueta) &
JOGO=\$!
QUIQUETA_CAPTURA="$COMPILACAO/teste_pacote_falhou.png" bash "$AQUI/jogar_partida.sh" "\$@" || { kill \$JOGO; exit 1; }
for _ in \$(seq 300); do kill -0 \$JOGO 2>/dev/null || break; sleep 0.1; done
kill -0 \$JOGO 2>/dev/null && { kill \$JOGO; echo "o jogo não fechou no Fim de Jogo" >&2; exit 1; }
wait \$JOGO
FIM
    bash "$RAIZ/tests/apoio/com_xvfb.sh" -s "-screen 0 1366x768x24" bash "$T/na_tela.sh" "$@" ||
        falha "a partida $* não foi até o fim"
}
partida --cadastrar Tatiana
BANCO="$R/usr/share/games/quiqueta/Quest1.Dat"
LEGENDAS="$R/usr/share/games/quiqueta/PastaImg/LegendasImg.Dat"
[ "$(marcas "$DADOS/Quest1.Dat" 576 572)" = $(($(marcas "$BANCO" 576 572) + 4)) ] ||
    falha "a cópia do banco não tem as 4 perguntas feitas"
# A figurinha da partida marca uma legenda; numa vitória ou empate, o pacotinho (aberto ao sair
# dele) marca mais as que sortear.
[ "$(marcas "$DADOS/PastaImg/LegendasImg.Dat" 160 155)" -ge $(($(marcas "$LEGENDAS" 160 155) + 1)) ] ||
    falha "a cópia das legendas não tem a figurinha sorteada"
[ "$(stat -c %s "$DADOS/DROVAlbum.dvs")" = 19304 ] && grep -q Tatiana "$DADOS/DROVAlbum.dvs" ||
    falha "a lista de jogadores não está na pasta de dados"
retrato | diff "$T/antes" - || falha "a instalação mudou"

echo "== segundo arranque: o jogador está na lista"
partida --escolher
[ "$(marcas "$DADOS/Quest1.Dat" 576 572)" = $(($(marcas "$BANCO" 576 572) + 8)) ] ||
    falha "a segunda partida não marcou mais 4 perguntas na mesma cópia"
[ "$(stat -c %s "$DADOS/DROVAlbum.dvs")" = 19304 ] || falha "a lista ganhou outro jogador"
retrato | diff "$T/antes" - || falha "a instalação mudou"

echo "== atualização do pacote"
# Abre o jogo sem tela até a cópia do banco ficar como $1 (ou o tempo acabar), e o fecha.
abrir_ate() {
    # Sem função no meio: $! tem de ser o próprio jogo, para o kill chegar nele.
    (cd "$R/usr/games" && exec env -u XDG_DATA_HOME HOME="$CASA" QT_QPA_PLATFORM=offscreen \
        SDL_AUDIODRIVER=dummy "${COMO[@]}" ./quiqueta) >"$T/saida.txt" 2>&1 &
    JOGO=$!
    # A cópia é feita antes do menu; com a cópia igual desde o começo, espera um pouco mais.
    for _ in $(seq 100); do cmp -s "$DADOS/Quest1.Dat" "$1" && break; sleep 0.1; done
    sleep 3
    kill "$JOGO"; wait "$JOGO" 2>/dev/null || true
    JOGO=""
}
cp "$DADOS/Quest1.Dat" "$T/marcado"
cp "$DADOS/DROVAlbum.dvs" "$T/lista"
# Mesmas perguntas, outras marcas no que vem com o jogo: a cópia do jogador fica como está.
chmod u+w "$BANCO"
printf '\x01' | dd of="$BANCO" bs=1 seek=$((9 * 576 + 572)) conv=notrunc status=none
abrir_ate "$T/marcado"
cmp -s "$DADOS/Quest1.Dat" "$T/marcado" || falha "com as mesmas perguntas, as marcas do jogador se perderam"
# Uma pergunta mudou: a cópia é trocada pela nova (as marcas recomeçam); a lista fica.
printf 'Z' | dd of="$BANCO" bs=1 seek=$((2 * 576 + 20)) conv=notrunc status=none
abrir_ate "$BANCO"
cmp -s "$DADOS/Quest1.Dat" "$BANCO" || falha "o banco novo não substituiu a cópia do jogador"
cmp -s "$DADOS/DROVAlbum.dvs" "$T/lista" || falha "a lista de jogadores mudou na atualização"

echo "== pasta de dados que não pode ser criada"
mkdir -p "$T/casa2"
echo "não é pasta" >"$T/casa2/.local"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$T/casa2"
retrato >"$T/antes2"
set +e
(cd "$R/usr/games" && env -u XDG_DATA_HOME HOME="$T/casa2" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "${COMO[@]}" ./quiqueta) >"$T/saida.txt" 2>&1
rc=$?
set -e
[ "$rc" = 1 ] || falha "o jogo sem pasta de dados saiu com $rc"
grep -q "Não foi possível criar a pasta de dados do jogo" "$T/saida.txt" &&
    grep -q "O jogo vai fechar sem mexer em nada" "$T/saida.txt" ||
    { cat "$T/saida.txt" >&2; falha "sem a mensagem da pasta de dados"; }
[ "$(grep -c 'Não foi possível\|Problemas' "$T/saida.txt")" = 1 ] || falha "mais de uma mensagem"
retrato | diff "$T/antes2" - || falha "a instalação mudou"
[ "$(cat "$T/casa2/.local")" = "não é pasta" ] || falha "o arquivo no lugar da pasta mudou"

echo "== o Ponteiral do pacote escreve o atalho do jogo do pacote"
jogo ./ponteiral
ATALHO="$CASA/Desktop/Quiqueta 2022.desktop"
desktop-file-validate "$ATALHO"
grep -qx "Exec=\"$R/usr/games/quiqueta\"" "$ATALHO" && grep -qx 'Icon=quiqueta' "$ATALHO" ||
    { cat "$ATALHO" >&2; falha "o atalho não aponta para o jogo do pacote"; }
echo "== reuse lint"
reuse --root "$RAIZ" lint >"$T/reuse.txt" || { tail -n 30 "$T/reuse.txt" >&2; falha "reuse lint"; }
echo "pacote conferido"
