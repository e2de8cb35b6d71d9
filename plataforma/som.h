// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sons WAV da pasta "sons": um de cada vez; um novo encerra o anterior, inclusive o em laço.
#include "plataforma/catalogosons.h"
#include "plataforma/costura.h"

#include <QString>
#include <functional>

namespace plataforma {

enum class ModoSom { Uma, Laco, Esperar, Parar };

class SaidaSom {
public:
    virtual ~SaidaSom() = default;
    // `caminho` já resolvido; arquivo ausente ou defeituoso fica em silêncio.
    virtual void Tocar(const QString& caminho, ModoSom modo) = 0;
    virtual void Parar() = 0;
};

Costura<SaidaSom>& CosturaSom(); // produção: SDL2_mixer; no Windows, PlaySoundW

// As quatro operações do jogo, com o som pelo nome (o arquivo vem do catálogo).
void TocarSom(Som som);         // uma vez, sem esperar
void TocarSomEmLaco(Som som);   // repete até outro som ou Parar
void TocarSomEEsperar(Som som); // volta só quando o som acabou
void PararSom();

// Quem decide se o jogo faz barulho (o jogo liga a sua opção de som aqui). Com ela desligada
// nenhum som toca; "tocar e esperar" espera o tempo do som calado, para que o que fica na tela
// enquanto ele toca continue à vista o mesmo tempo. Sem função definida, tudo toca.
void DefinirPermissaoSom(std::function<bool()> permitido);
// Duração de um arquivo WAV em milissegundos (0 se não for um WAV legível).
int DuracaoWavMs(const QString& caminho);

} // namespace plataforma
