#pragma once
// Sons WAV da pasta "sons": um de cada vez; um novo encerra o anterior, inclusive o em laço.
#include "plataforma/costura.h"

#include <QString>

namespace plataforma {

enum class ModoSom { Uma, Laco, Esperar, Parar };

class SaidaSom {
public:
    virtual ~SaidaSom() = default;
    // `caminho` já resolvido; arquivo ausente ou defeituoso fica em silêncio.
    virtual void Tocar(const QString& caminho, ModoSom modo) = 0;
    virtual void Parar() = 0;
};

Costura<SaidaSom>& CosturaSom(); // produção: SDL2_mixer

// As quatro operações do jogo. `arquivo` é o nome dentro de "sons" (ex.: "apito.wav").
void TocarSom(const QString& arquivo);         // uma vez, sem esperar
void TocarSomEmLaco(const QString& arquivo);   // repete até outro som ou Parar
void TocarSomEEsperar(const QString& arquivo); // volta só quando o som acabou
void PararSom();

} // namespace plataforma
