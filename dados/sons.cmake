# Sons do jogo, sintetizados na compilação por ferramentas/sons (nenhum WAV no repositório). Os
# nomes saem do catálogo que o jogo toca e a ferramenta sintetiza: uma grafia só por arquivo.
set(_catalogo_sons ${CMAKE_SOURCE_DIR}/plataforma/catalogosons.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_catalogo_sons})
file(READ ${_catalogo_sons} _texto_sons)
string(REGEX MATCHALL "X\\([A-Za-z0-9_]+, \"[^\"]+\"\\)" _entradas_sons "${_texto_sons}")
set(QUIQUETA_SONS "")
foreach(_entrada IN LISTS _entradas_sons)
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" _arquivo "${_entrada}")
    list(APPEND QUIQUETA_SONS ${_arquivo})
endforeach()
if(NOT QUIQUETA_SONS)
    message(FATAL_ERROR "Nenhum som achado em ${_catalogo_sons}")
endif()
list(TRANSFORM QUIQUETA_SONS PREPEND ${QUIQUETA_PASTA_JOGO}/sons/ OUTPUT_VARIABLE _saidas_sons)
add_custom_command(OUTPUT ${_saidas_sons}
    COMMAND sintetizasons ${QUIQUETA_PASTA_JOGO}/sons
    DEPENDS sintetizasons
    COMMENT "Sintetizando os sons do jogo" VERBATIM)
add_custom_target(quiqueta_sons DEPENDS ${_saidas_sons})
add_dependencies(quiqueta_dados quiqueta_sons)
