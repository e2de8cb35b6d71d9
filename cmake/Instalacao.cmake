# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Instalação: a pasta de destino (o prefixo) fica igual à pasta jogo/ da compilação, com o
# programa e os dados lado a lado. O jogo grava nela as marcas dos dados e, aberto pelo
# lançador, também a lista de jogadores: a pasta tem de ser do jogador e gravável.
# Uso: cmake --install build --prefix PASTA (scripts/instalar faz isso e guarda os dados do
# jogador numa reinstalação).
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    # Sem prefixo escolhido, a pasta de sempre do usuário, e não as pastas do sistema.
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/share/quiqueta" CACHE PATH "Pasta do jogo instalado" FORCE)
endif()
install(TARGETS Quiqueta Ponteiral RUNTIME DESTINATION .)
# Os dados um a um, e não a pasta inteira: numa compilação em que se jogou, a pasta jogo/ pode
# ter a lista de jogadores de quem testou, que não vai junto.
install(FILES ${QUIQUETA_PASTA_JOGO}/Quest1.Dat ${QUIQUETA_PASTA_JOGO}/quiqueta.png DESTINATION .)
install(DIRECTORY
    ${QUIQUETA_PASTA_JOGO}/PastaImg
    ${QUIQUETA_PASTA_JOGO}/PastaImgHelp
    ${QUIQUETA_PASTA_JOGO}/ImgPatroc
    ${QUIQUETA_PASTA_JOGO}/sons
    ${QUIQUETA_PASTA_JOGO}/fontes
    DESTINATION .)
