# Páginas ilustradas da ajuda: cada SVG de ajuda/ vira um JPEG em PastaImgHelp, que o diálogo
# de mensagens estica sobre a sua figura (513 × 481 no projeto). Geramos no tamanho dessa figura
# numa tela de 1920 pixels de largura (escala 1920/1200 = 1,6): nítido na tela mais comum e,
# reduzido com suavização, ainda legível nas menores.
set(_ajuda_paginas
    ImagemExp1 ImagemExp2 ImagemExp7 ImagemExp8 ImagemExp9 ImagemExp11 ImagemExp12 ImagemExp13
    ImagemExp14 ImagemPgt1)
# Os botões e figuras das páginas vêm dos mesmos SVG de arte/ que as janelas usam
# (referências "arte:NOME.svg", embutidas pelo rasteriza): mudou um botão, muda a ajuda.
# O texto de cada página (o <desc> do mesmo SVG) vai ao lado da figura, num .txt que o diálogo
# dá ao leitor de tela: figura e texto saem do mesmo arquivo.
file(GLOB _ajuda_arte ${CMAKE_SOURCE_DIR}/arte/*.svg)
set(_ajuda_saidas)
foreach(pagina IN LISTS _ajuda_paginas)
    set(_saida ${QUIQUETA_PASTA_JOGO}/PastaImgHelp/${pagina}.jpg)
    set(_texto ${QUIQUETA_PASTA_JOGO}/PastaImgHelp/${pagina}.txt)
    # Os números do álbum (@QUIQUETA_FIGURINHAS_SORTEAVEIS@ e outros) entram na configuração.
    set(_entrada ${CMAKE_CURRENT_BINARY_DIR}/ajuda/${pagina}.svg)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/ajuda/${pagina}.svg ${_entrada} @ONLY)
    # Qualidade 92: texto em JPEG borra abaixo disso.
    add_custom_command(OUTPUT ${_saida} ${_texto}
        COMMAND rasteriza --fontes ${QUIQUETA_PASTA_FONTES} --arte ${CMAKE_SOURCE_DIR}/arte
                --texto ${_texto} ${_entrada} ${_saida} 821 770 92
        DEPENDS rasteriza quiqueta_fontes ${_entrada} ${_ajuda_arte} VERBATIM)
    list(APPEND _ajuda_saidas ${_saida} ${_texto})
endforeach()
add_custom_target(quiqueta_ajuda DEPENDS ${_ajuda_saidas})
add_dependencies(quiqueta_dados quiqueta_ajuda)
