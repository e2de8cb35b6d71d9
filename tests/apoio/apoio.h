// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Apoio comum dos testes das janelas: o dos dados (apoio_dados.h) mais o som gravado, a tela de
// 1280 e as janelas modais por roteiro.
#include "apoio/apoio_dados.h"
#include "apoio/dubles.h"

#include <memory>

namespace apoio {

// Ambiente de um teste: pasta do programa e de trabalho temporárias, som gravado, diálogos
// roteirizados, relógio virtual, sorteios de semente fixa, tela de 1280, janelas modais por
// roteiro. No fim as janelas são destruídas e todo o estado volta ao do arranque.
class Ambiente : public AmbienteDados {
protected:
    void SetUp() override;
    void TearDown() override;

    // Roteiro modal em branco. O velho sai antes: cada um devolve, ao sair, o laço que achou ao
    // entrar.
    void NovoRoteiro();
    // Fim do programa no meio do teste: as janelas são destruídas (o que gravam ao sair vai
    // para os arquivos); o estado e os dublês ficam.
    static void FecharJanelas();
    // Um arranque novo no mesmo processo: janelas e todo o estado do jogo do zero; os dublês
    // e o roteiro ficam.
    static void NovoArranque();

    plataforma::teste::GravadorSom* som_ = nullptr;
    std::unique_ptr<plataforma::teste::RoteiroModal> roteiro_;
};

} // namespace apoio
