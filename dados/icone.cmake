# Ícone do jogo ao lado do programa: o lançador que o Ponteiral escreve no Linux aponta para ele.
quiqueta_rasterizar(${CMAKE_SOURCE_DIR}/arte/icone.svg ${QUIQUETA_PASTA_JOGO}/quiqueta.png 256 256)
add_custom_target(quiqueta_icone DEPENDS ${QUIQUETA_PASTA_JOGO}/quiqueta.png)
add_dependencies(quiqueta_dados quiqueta_icone)
