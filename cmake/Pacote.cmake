# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Pacote Debian: o componente "debian" da instalação, fora da instalação comum (que monta a
# pasta do jogo). Árvore no estilo dos jogos do Debian, a partir de /usr:
#   games/quiqueta, games/ponteiral        os programas (quiqueta acha os dados a partir de si)
#   share/games/quiqueta/                  os dados que vêm com o jogo, só para leitura
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6, share/doc/quiqueta
# O debian/rules monta os pacotes a partir de: DESTDIR=... cmake --install B --component debian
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
# Data da versão: a do debian/changelog (ou a do SOURCE_DATE_EPOCH, que o dpkg-buildpackage tira
# dele), nunca a do dia da compilação: o mesmo código dá a mesma metainfo.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP QUIQUETA_DATA "%Y-%m-%d" UTC)
else()
    file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog _assinatura REGEX "^ -- " LIMIT_COUNT 1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
    if(NOT _assinatura MATCHES "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "debian/changelog sem a data na assinatura: ${_assinatura}")
    endif()
    set(_dia ${CMAKE_MATCH_1})
    set(_ano ${CMAKE_MATCH_3})
    set(_meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND _meses ${CMAKE_MATCH_2} _mes)
    math(EXPR _mes "${_mes} + 1")
    string(LENGTH "${_dia}" _n)
    if(_n EQUAL 1)
        set(_dia 0${_dia})
    endif()
    if(_mes LESS 10)
        set(_mes 0${_mes})
    endif()
    set(QUIQUETA_DATA ${_ano}-${_mes}-${_dia})
endif()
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
