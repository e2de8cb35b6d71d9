# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Pacote Debian: o componente "debian" da instalação, fora da instalação comum (que monta a
# pasta do jogo). Árvore no estilo dos jogos do Debian, a partir de /usr:
#   games/quiqueta, games/ponteiral        os programas (quiqueta acha os dados a partir de si)
#   share/games/quiqueta/                  os dados que vêm com o jogo, só para leitura
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6, share/doc/quiqueta
# scripts/pacote monta o .deb a partir de: DESTDIR=... cmake --install B --component debian
set(QUIQUETA_SITE "https://quiqueta.example.org" CACHE STRING
    "Página do jogo: vai para a metainfo, com as capturas em SITE/capturas/")
set(QUIQUETA_ID "org.quiqueta.Quiqueta")
set(_dados share/games/quiqueta)
set(_so_pacote COMPONENT debian EXCLUDE_FROM_ALL)

install(TARGETS quiqueta_pacote ponteiral_pacote RUNTIME DESTINATION games ${_so_pacote})
install(FILES ${QUIQUETA_PASTA_JOGO}/Quest1.Dat DESTINATION ${_dados} ${_so_pacote})
install(DIRECTORY
    ${QUIQUETA_PASTA_JOGO}/PastaImg
    ${QUIQUETA_PASTA_JOGO}/PastaImgHelp
    ${QUIQUETA_PASTA_JOGO}/ImgPatroc
    ${QUIQUETA_PASTA_JOGO}/sons
    DESTINATION ${_dados} ${_so_pacote})
# As fontes são as dos pacotes de fontes do Debian (dependências do pacote): ligações, e não
# cópias, para as atualizações delas valerem também aqui. Relativas, como pede o Debian dentro
# de /usr (as fontes do sistema estão em /usr/share/fonts).
foreach(f IN LISTS QUIQUETA_FONTES_SISTEMA)
    get_filename_component(nome ${f} NAME)
    file(RELATIVE_PATH alvo /usr/${_dados}/fontes ${f})
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_dados}/fontes\")
        file(CREATE_LINK \"${alvo}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_dados}/fontes/${nome}\" SYMBOLIC)"
        ${_so_pacote})
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/pacote/quiqueta.desktop DESTINATION share/applications
    RENAME ${QUIQUETA_ID}.desktop ${_so_pacote})
string(TIMESTAMP QUIQUETA_DATA "%Y-%m-%d" UTC)
set(QUIQUETA_VERSAO ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/pacote/quiqueta.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/pacote/${QUIQUETA_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pacote/${QUIQUETA_ID}.metainfo.xml DESTINATION share/metainfo
    ${_so_pacote})
foreach(t IN LISTS QUIQUETA_TAMANHOS_ICONE)
    install(FILES ${CMAKE_BINARY_DIR}/pacote/icones/${t}.png
        DESTINATION share/icons/hicolor/${t}x${t}/apps RENAME quiqueta.png ${_so_pacote})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/arte/icone.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME quiqueta.svg ${_so_pacote})
install(FILES ${CMAKE_SOURCE_DIR}/pacote/quiqueta.6 ${CMAKE_SOURCE_DIR}/pacote/ponteiral.6
    DESTINATION share/man/man6 ${_so_pacote})
install(FILES ${CMAKE_SOURCE_DIR}/pacote/copyright DESTINATION share/doc/quiqueta ${_so_pacote})
