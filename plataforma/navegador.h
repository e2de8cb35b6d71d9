// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "plataforma/costura.h"

#include <QString>
#include <QUrl>

namespace plataforma {

class Navegador {
public:
    virtual ~Navegador() = default;
    virtual bool Abrir(const QUrl& endereco) = 0; // já conferido: http ou https
};
Costura<Navegador>& CosturaNavegador(); // produção: o navegador do sistema

// Abre um endereço da web no navegador. Só http e https; endereço vazio não faz nada;
// nunca passa por linha de comando. Devolve true se o pedido foi entregue ao sistema.
bool AbrirEndereco(const QString& endereco);
// O endereço passaria nas conferências acima (http ou https, com servidor).
bool EnderecoAbrivel(const QString& endereco);

} // namespace plataforma
