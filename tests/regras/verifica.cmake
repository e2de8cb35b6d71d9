# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
set(proibidos
    "SDL_" "Mix_" "QMessageBox" "QThread::[a-z]*sleep" "usleep[(]" "nanosleep" "sleep_for"
    "std::rand" "[^a-zA-Z_:]rand[(]" "srand[(]" "mt19937" "random_device" "QRandomGenerator"
    "QDesktopServices" "QProcess" "system[(]")
set(falhas "")
foreach(pasta shell match penalty album dialogs)
    file(GLOB_RECURSE fontes ${RAIZ}/${pasta}/*.cpp ${RAIZ}/${pasta}/*.h)
    foreach(arq IN LISTS fontes)
        file(STRINGS ${arq} linhas)
        set(n 0)
        foreach(linha IN LISTS linhas)
            math(EXPR n "${n} + 1")
            foreach(p IN LISTS proibidos)
                if(linha MATCHES "${p}")
                    file(RELATIVE_PATH rel ${RAIZ} ${arq})
                    string(APPEND falhas "  ${rel}:${n}: usa '${p}' fora da plataforma\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(falhas)
    message(FATAL_ERROR "Chamadas diretas que devem passar pela plataforma:\n${falhas}")
endif()
message(STATUS "Nenhuma chamada direta fora da plataforma.")
