#pragma once
// Bancos pequenos montados pela própria ferramenta, para os testes.
#include "banco.h"

#include <QByteArray>
#include <QString>

namespace apoio {

// Questão i com textos previsíveis ("Pergunta i", "Certa i"...).
banco::Questao QuestaoSimples(int i);
// Banco de n registros compilado com a semente padrão.
QByteArray BancoDe(int n);
// Registro i (contando de 1) dentro dos bytes de um banco.
TRegQuestao& Registro(QByteArray& banco, int i);

} // namespace apoio
