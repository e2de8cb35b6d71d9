// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ambiente comum dos alvos: pasta do programa temporária e caixas de diálogo gravadas (o
// dublê dos testes, que só anota: a confirmação fica sem roteiro e responde Não).
#include "apoio/dubles_dados.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Prepara uma vez: pasta temporária como pasta do programa, diálogos que só anotam.
void Preparar();
QString Caminho(const QString& relativo);
void Gravar(const QString& relativo, const std::uint8_t* dados, std::size_t tamanho);
QByteArray Ler(const QString& relativo);
plataforma::teste::DialogosRoteirizados& Dialogos();
// Para o alvo com uma mensagem: o libFuzzer guarda a entrada que quebrou a regra.
[[noreturn]] void Falha(const char* regra);

} // namespace fuzz
