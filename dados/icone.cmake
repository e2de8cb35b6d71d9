# Ícone do jogo ao lado do programa: o lançador que o Ponteiral escreve no Linux aponta para ele.
quiqueta_rasterizar(${CMAKE_SOURCE_DIR}/arte/icone.svg ${QUIQUETA_PASTA_JOGO}/quiqueta.png 256 256)
add_custom_target(quiqueta_icone DEPENDS ${QUIQUETA_PASTA_JOGO}/quiqueta.png)
add_dependencies(quiqueta_dados quiqueta_icone)

# Ícones do tema (hicolor) para o pacote Debian, nos tamanhos que os menus e a loja usam.
set(QUIQUETA_TAMANHOS_ICONE 16 32 48 64 128 256)
set(_icones)
foreach(t IN LISTS QUIQUETA_TAMANHOS_ICONE)
    quiqueta_rasterizar(${CMAKE_SOURCE_DIR}/arte/icone.svg ${CMAKE_BINARY_DIR}/pacote/icones/${t}.png ${t} ${t})
    list(APPEND _icones ${CMAKE_BINARY_DIR}/pacote/icones/${t}.png)
endforeach()
add_custom_target(quiqueta_icones_pacote ALL DEPENDS ${_icones})
set(QUIQUETA_TAMANHOS_ICONE ${QUIQUETA_TAMANHOS_ICONE} PARENT_SCOPE)
set(QUIQUETA_FONTES_SISTEMA ${QUIQUETA_FONTES_SISTEMA} PARENT_SCOPE) # o pacote liga as fontes do sistema
