# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Os textos que contam figurinhas e páginas do álbum (ajuda, metainfo, README) saem de um
# número só, o tamanho da coleção: a última figurinha nunca sai no sorteio, e cada página
# tem 12 vagas. Também roda em modo script (o teste dos textos).
function(quiqueta_textos_do_album figurinhas)
    math(EXPR _sorteaveis "${figurinhas} - 1")
    math(EXPR _paginas "(${figurinhas} + 11) / 12")
    set(QUIQUETA_FIGURINHAS_SORTEAVEIS ${_sorteaveis} PARENT_SCOPE)
    set(QUIQUETA_PAGINAS_ALBUM ${_paginas} PARENT_SCOPE)
    # A frase do README e da ajuda; o README a traz escrita, e o teste confere que é a mesma.
    set(QUIQUETA_FRASE_ALBUM
        "${_sorteaveis} figurinhas para colecionar, em ${_paginas} páginas de 12"
        PARENT_SCOPE)
endfunction()
