# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# O jogo do Windows: os dados que vão ao lado do programa são os da compilação do Linux (as
# ferramentas que os fazem rodam lá), copiados para a pasta jogo/ desta compilação, que assim já
# se joga no Wine. A instalação (cmake --install) monta a pasta do programa: Quiqueta.exe,
# Ponteiral.exe e os dados, sem lista de jogadores.
set(_origem ${QUIQUETA_COMPILACAO_LINUX}/jogo)
set(QUIQUETA_DADOS_WINDOWS Quest1.Dat PastaImg PastaImgHelp ImgPatroc sons fontes)
set(_copias)
foreach(d IN LISTS QUIQUETA_DADOS_WINDOWS)
    if(IS_DIRECTORY ${_origem}/${d})
        list(APPEND _copias COMMAND ${CMAKE_COMMAND} -E copy_directory ${_origem}/${d} ${QUIQUETA_PASTA_JOGO}/${d})
    else()
        list(APPEND _copias COMMAND ${CMAKE_COMMAND} -E copy ${_origem}/${d} ${QUIQUETA_PASTA_JOGO}/${d})
    endif()
endforeach()
add_custom_target(quiqueta_dados ALL ${_copias} VERBATIM)

# O ícone do programa (Explorer, menu Iniciar, atalho), nos tamanhos de um .ico.
set(QUIQUETA_ICONE_WINDOWS ${CMAKE_BINARY_DIR}/quiqueta.ico)
set(_tam_icone 16 24 32 48 64 256)
set(_pngs_icone)
foreach(t IN LISTS _tam_icone)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icone/${t}.png
        COMMAND ${QUIQUETA_COMPILACAO_LINUX}/ferramentas/rasteriza/rasteriza
                ${CMAKE_SOURCE_DIR}/arte/icone.svg ${CMAKE_BINARY_DIR}/icone/${t}.png ${t} ${t}
        DEPENDS ${CMAKE_SOURCE_DIR}/arte/icone.svg VERBATIM)
    list(APPEND _pngs_icone ${CMAKE_BINARY_DIR}/icone/${t}.png)
endforeach()
find_program(QUIQUETA_CONVERT convert REQUIRED)
add_custom_command(OUTPUT ${QUIQUETA_ICONE_WINDOWS}
    COMMAND ${QUIQUETA_CONVERT} ${_pngs_icone} ${QUIQUETA_ICONE_WINDOWS}
    DEPENDS ${_pngs_icone} VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/cmake/quiqueta.rc.in ${CMAKE_BINARY_DIR}/quiqueta.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/quiqueta.rc PROPERTIES
    OBJECT_DEPENDS ${QUIQUETA_ICONE_WINDOWS})
# O jogo (em shell/) depende dos dados: o ícone vai junto, feito antes do .rc.
add_custom_target(quiqueta_icone_windows DEPENDS ${QUIQUETA_ICONE_WINDOWS})
add_dependencies(quiqueta_dados quiqueta_icone_windows)

install(FILES ${_origem}/Quest1.Dat DESTINATION .)
install(DIRECTORY ${_origem}/PastaImg ${_origem}/PastaImgHelp ${_origem}/ImgPatroc ${_origem}/sons
    ${_origem}/fontes DESTINATION .)
