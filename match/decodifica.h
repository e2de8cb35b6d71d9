// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Textos embaralhados do banco de questões: cada registro traz a sua chave, e cada campo
// volta a texto legível com ela. Tudo em bytes Windows-1252.
#include <QByteArray>
#include <QByteArrayView>

// Campo que guarda um texto vazio.
inline constexpr QByteArrayView MarcaVazio{"&#&#&#&#&#%$%$%$%$%$"};

// Deslocamento (−9..+9) que a chave dá. Chave que não serve (dígito faltando, posição 0 ou
// além do fim): lança plataforma::ErroConversao com o motivo.
int DeslocamentoChave(QByteArrayView chave);
// Diz, sem lançar, se a chave pode ser usada.
bool ChaveUtilizavel(QByteArrayView chave);

// Decodifica com o deslocamento já lido da chave, escrevendo em `destino` (cabe ao menos
// texto.size() bytes); devolve o tamanho do texto legível (0 para a marca de vazio).
qsizetype DecodificaEm(QByteArrayView texto, int k, char* destino);

// Devolve o texto legível do campo. A chave é lida antes de tudo, mesmo para a marca de
// vazio: chave inutilizável lança plataforma::ErroConversao.
QByteArray DecodificaCampo(QByteArrayView texto, QByteArrayView chave);

// Inverso exato da decodificação: cada par troca de lugar e perde k (com volta em 256).
QByteArray Embaralhar(QByteArrayView texto, int k);
// Campo como vai ao arquivo: vazio vira a marca de vazio.
QByteArray EmbaralharCampo(QByteArrayView texto, int k);
