# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Dublês dos serviços sem tela (só QtCore): os testes da camada de dados e os alvos de fuzzing
# ligam esta biblioteca, cada um da sua pasta (a compilação do fuzzing não tem os testes).
if(TARGET quiqueta_dubles_dados)
    return()
endif()
add_library(quiqueta_dubles_dados STATIC
    ${CMAKE_CURRENT_LIST_DIR}/dubles_dados.cpp ${CMAKE_CURRENT_LIST_DIR}/dubles_dados.h)
target_link_libraries(quiqueta_dubles_dados PUBLIC quiqueta_servicos)
target_include_directories(quiqueta_dubles_dados PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
