# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Os textos que contam figurinhas e páginas saem do número de figurinhas: a conta para dois
# tamanhos de coleção, e a frase do README, a página de ajuda do álbum e a metainfo gerada com
# o número desta compilação.
# Uso: cmake -DRAIZ=... -DFIGURINHAS=N -DAJUDA=pagina.svg -DPASTA_METAINFO=pasta -P este
include(${RAIZ}/cmake/TextosDoAlbum.cmake)
file(GLOB METAINFO ${PASTA_METAINFO}/*.metainfo.xml)

set(falhas "")
function(confere figurinhas sorteaveis paginas)
    quiqueta_textos_do_album(${figurinhas})
    set(esperada "${sorteaveis} figurinhas para colecionar, em ${paginas} páginas de 12")
    if(NOT QUIQUETA_FIGURINHAS_SORTEAVEIS EQUAL sorteaveis OR
       NOT QUIQUETA_PAGINAS_ALBUM EQUAL paginas OR
       NOT QUIQUETA_FRASE_ALBUM STREQUAL esperada)
        set(falhas "${falhas}  ${figurinhas} figurinhas: ${QUIQUETA_FIGURINHAS_SORTEAVEIS}, "
                   "${QUIQUETA_PAGINAS_ALBUM} páginas, \"${QUIQUETA_FRASE_ALBUM}\"\n" PARENT_SCOPE)
    endif()
endfunction()
confere(139 138 12)
confere(30 29 3)
confere(12 11 1)

quiqueta_textos_do_album(${FIGURINHAS})
function(contem arquivo texto)
    file(READ ${arquivo} conteudo)
    string(FIND "${conteudo}" "${texto}" pos)
    if(pos LESS 0)
        set(falhas "${falhas}  ${arquivo} não diz \"${texto}\"\n" PARENT_SCOPE)
    endif()
    # Nenhuma marca de configuração sobrando.
    if(conteudo MATCHES "@QUIQUETA_[A-Z_]+@")
        set(falhas "${falhas}  ${arquivo} ficou com ${CMAKE_MATCH_0}\n" PARENT_SCOPE)
    endif()
endfunction()
contem(${RAIZ}/README.md "${QUIQUETA_FRASE_ALBUM}")
contem(${AJUDA} ">${QUIQUETA_FIGURINHAS_SORTEAVEIS}<")
contem(${AJUDA} "${QUIQUETA_PAGINAS_ALBUM} páginas")
contem(${AJUDA} "de ${QUIQUETA_FIGURINHAS_SORTEAVEIS}<")
contem(${METAINFO} "álbum de ${QUIQUETA_FIGURINHAS_SORTEAVEIS} figurinhas")
contem(${METAINFO} "em ${QUIQUETA_PAGINAS_ALBUM} páginas")

if(falhas)
    message(FATAL_ERROR "Textos do álbum fora do número de figurinhas:\n${falhas}")
endif()
message(STATUS "Textos do álbum de acordo com ${FIGURINHAS} figurinhas.")
