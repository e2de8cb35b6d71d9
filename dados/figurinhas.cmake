# Cartões das figurinhas: um só processo desenha todas as figuras e o espaço vazio do álbum
# em PastaImg, a partir das legendas e do arquivo de desenho. Quantas são (QUIQUETA_FIGURINHAS)
# vem do CMakeLists.txt da raiz; os nomes seguem NomeFigura (album/nomefigura.h).
set(_fig_saidas ${QUIQUETA_PASTA_JOGO}/PastaImg/imagem0.jpg)
foreach(n RANGE 1 ${QUIQUETA_FIGURINHAS})
    string(LENGTH "${n}" _tam)
    math(EXPR _zeros "5 - ${_tam}")
    string(REPEAT "0" ${_zeros} _pre)
    list(APPEND _fig_saidas ${QUIQUETA_PASTA_JOGO}/PastaImg/imagem${_pre}${n}.bmp)
endforeach()
add_custom_command(OUTPUT ${_fig_saidas}
    COMMAND desenhafigurinhas --fontes ${QUIQUETA_PASTA_FONTES}
            --legendas ${CMAKE_CURRENT_SOURCE_DIR}/legendas.txt
            --desenho ${CMAKE_CURRENT_SOURCE_DIR}/figurinhas.txt
            --saida ${QUIQUETA_PASTA_JOGO}/PastaImg
    DEPENDS desenhafigurinhas quiqueta_fontes
            ${CMAKE_CURRENT_SOURCE_DIR}/legendas.txt ${CMAKE_CURRENT_SOURCE_DIR}/figurinhas.txt
    COMMENT "Desenhando as figurinhas" VERBATIM)
add_custom_target(quiqueta_figurinhas DEPENDS ${_fig_saidas})
add_dependencies(quiqueta_dados quiqueta_figurinhas)
