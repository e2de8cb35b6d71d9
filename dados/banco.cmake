# Banco de questões e legendas das figurinhas, compilados pelo bancoquest a partir das fontes
# legíveis. A semente fixa do bancoquest faz a mesma fonte dar sempre os mesmos bytes.
file(GLOB _fontes_perguntas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/perguntas/*.txt)
list(SORT _fontes_perguntas)
if(_fontes_perguntas)
    add_custom_command(OUTPUT ${QUIQUETA_PASTA_JOGO}/Quest1.Dat
        COMMAND bancoquest compilar -o ${QUIQUETA_PASTA_JOGO}/Quest1.Dat ${_fontes_perguntas}
        DEPENDS bancoquest ${_fontes_perguntas}
        COMMENT "Compilando o banco de questões Quest1.Dat" VERBATIM)
    add_custom_target(quiqueta_banco DEPENDS ${QUIQUETA_PASTA_JOGO}/Quest1.Dat)
    add_dependencies(quiqueta_dados quiqueta_banco)
else()
    message(STATUS "Sem fontes em dados/perguntas: Quest1.Dat não será gerado")
endif()

set(_fonte_legendas ${CMAKE_CURRENT_SOURCE_DIR}/legendas.txt)
if(EXISTS ${_fonte_legendas})
    set(_saida_legendas ${QUIQUETA_PASTA_JOGO}/PastaImg/LegendasImg.Dat)
    add_custom_command(OUTPUT ${_saida_legendas}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIQUETA_PASTA_JOGO}/PastaImg
        COMMAND bancoquest legendas -o ${_saida_legendas} ${_fonte_legendas}
        DEPENDS bancoquest ${_fonte_legendas}
        COMMENT "Gerando as legendas das figurinhas LegendasImg.Dat" VERBATIM)
    add_custom_target(quiqueta_legendas DEPENDS ${_saida_legendas})
    add_dependencies(quiqueta_dados quiqueta_legendas)
endif()
