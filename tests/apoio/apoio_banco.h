// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ambiente das janelas com os dados de uma partida; os bancos pequenos vêm de bancos.h.
#include "apoio/apoio.h"
#include "apoio/bancos.h"

#include <QByteArray>
#include <QString>

namespace apoio {

class AmbienteBanco : public Ambiente {
protected:
    static constexpr int R = sizeof(TRegQuestao);
    // Dados que uma partida abre: banco de n questões, legendas vazias, as figurinhas
    // sorteáveis e o espaço vazio do álbum (figuras pequenas), na pasta do programa.
    void CriarDadosDaPartida(int questoes = 10) const;
};

// Figura BMP lisa, verde-escura, do tamanho dado (a figura mínima que o jogo abre).
QByteArray BmpVerde(int largura = 4, int altura = 4);

} // namespace apoio
