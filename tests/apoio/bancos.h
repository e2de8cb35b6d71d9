// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bancos pequenos montados pela própria ferramenta, para os testes (só a camada de dados).
#include "apoio/apoio_dados.h"
#include "banco.h"
#include "match/questoes.h"

#include <QByteArray>

namespace apoio {

// Questão i com textos previsíveis ("Pergunta i", "Certa i"...), sem nível.
banco::Questao QuestaoSimples(int i);
// Banco de n registros compilado com a semente padrão, sem níveis (como os antigos: o sorteio
// é o de sempre).
QByteArray BancoDe(int n);
// O mesmo, com os níveis em rodízio: 1 fácil, 2 médio, 3 difícil, 4 fácil...
QByteArray BancoComNiveis(int n);
// Registro i (contando de 1) dentro dos bytes de um banco.
TRegQuestao& Registro(QByteArray& banco, int i);

// Ambiente dos testes de dados que leem e gravam bancos.
class AmbienteDadosBanco : public AmbienteDados {
protected:
    static constexpr int R = sizeof(TRegQuestao);
};

} // namespace apoio
