# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Inclui toda subpasta que tenha CMakeLists.txt, em ordem alfabética: cada módulo novo
# entra sozinho, sem mexer na lista dos outros.
function(quiqueta_subpastas)
    file(GLOB filhos LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT filhos)
    foreach(f IN LISTS filhos)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${f} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f}/CMakeLists.txt)
            add_subdirectory(${f})
        endif()
    endforeach()
endfunction()
