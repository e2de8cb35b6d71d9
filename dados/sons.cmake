# Sons do jogo, sintetizados na compilação por ferramentas/sons (nenhum WAV no repositório).
# "saida.wav" do pênalti é o mesmo arquivo que "Saida.wav": os nomes valem sem caixa.
set(QUIQUETA_SONS
    estadio1.wav Estadio2.wav apito.wav acerto.wav errada1.wav errada2.wav Saida.wav
    goleiro.wav suspense.wav certo4.wav Tempo.wav)
list(TRANSFORM QUIQUETA_SONS PREPEND ${QUIQUETA_PASTA_JOGO}/sons/ OUTPUT_VARIABLE _saidas_sons)
add_custom_command(OUTPUT ${_saidas_sons}
    COMMAND sintetizasons ${QUIQUETA_PASTA_JOGO}/sons
    DEPENDS sintetizasons
    COMMENT "Sintetizando os sons do jogo" VERBATIM)
add_custom_target(quiqueta_sons DEPENDS ${_saidas_sons})
add_dependencies(quiqueta_dados quiqueta_sons)
