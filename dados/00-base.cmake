# Fontes livres (com as licenças) e o logotipo da faixa de propaganda.
set(QUIQUETA_FONTES_SISTEMA
    /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
    /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf
    /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf
    /usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf
    /usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf
    /usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
set(QUIQUETA_LICENCAS_FONTES
    fonts-roboto-unhinted fonts-kaushanscript fonts-dancingscript fonts-comfortaa
    fonts-liberation2)
set(QUIQUETA_PASTA_FONTES ${QUIQUETA_PASTA_JOGO}/fontes)
set(_saidas_fontes)
foreach(f IN LISTS QUIQUETA_FONTES_SISTEMA)
    get_filename_component(nome ${f} NAME)
    add_custom_command(OUTPUT ${QUIQUETA_PASTA_FONTES}/${nome}
        COMMAND ${CMAKE_COMMAND} -E copy ${f} ${QUIQUETA_PASTA_FONTES}/${nome}
        DEPENDS ${f} VERBATIM)
    list(APPEND _saidas_fontes ${QUIQUETA_PASTA_FONTES}/${nome})
endforeach()
foreach(pacote IN LISTS QUIQUETA_LICENCAS_FONTES)
    add_custom_command(OUTPUT ${QUIQUETA_PASTA_FONTES}/LICENCA-${pacote}.txt
        COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${pacote}/copyright
                ${QUIQUETA_PASTA_FONTES}/LICENCA-${pacote}.txt
        DEPENDS /usr/share/doc/${pacote}/copyright VERBATIM)
    list(APPEND _saidas_fontes ${QUIQUETA_PASTA_FONTES}/LICENCA-${pacote}.txt)
endforeach()
add_custom_target(quiqueta_fontes DEPENDS ${_saidas_fontes})
add_dependencies(quiqueta_dados quiqueta_fontes)

# Função para as figuras geradas de SVG: rasteriza com as fontes do jogo.
function(quiqueta_rasterizar entrada saida largura altura)
    add_custom_command(OUTPUT ${saida}
        COMMAND rasteriza --fontes ${QUIQUETA_PASTA_FONTES} ${entrada} ${saida} ${largura} ${altura} ${ARGN}
        DEPENDS rasteriza quiqueta_fontes ${entrada} VERBATIM)
endfunction()

quiqueta_rasterizar(${CMAKE_SOURCE_DIR}/arte/logo.svg ${QUIQUETA_PASTA_JOGO}/ImgPatroc/LogoDROV.bmp 608 189)
add_custom_target(quiqueta_logo DEPENDS ${QUIQUETA_PASTA_JOGO}/ImgPatroc/LogoDROV.bmp)
add_dependencies(quiqueta_dados quiqueta_logo)
