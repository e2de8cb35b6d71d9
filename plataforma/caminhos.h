// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Caminhos no estilo do jogo: nomes relativos com '\', achados sem diferenciar maiúsculas.
#include <QString>

namespace plataforma {

// Pasta do programa em execução (termina com '/'), achada pelo caminho real do executável.
// Se o nome da pasta não é texto (bytes que não são UTF-8), ela fica aberta e é vista por
// /proc/self/fd/N/ (no Windows os nomes são sempre texto). Vazio se não se sabe qual é: nunca
// a raiz por engano. Os testes podem trocá-la.
QString PastaPrograma();
void DefinirPastaPrograma(const QString& pasta); // vazio volta à pasta real
// O mesmo a partir dos bytes do nome da pasta, como o sistema de arquivos os guarda.
void DefinirPastaProgramaNativa(const QByteArray& pasta);
// Pasta (em bytes) -> caminho que o jogo usa: o próprio nome, se é texto, senão /proc/self/fd/N.
// Vazio se a pasta não abre.
QString PastaUtilizavel(const QByteArray& pasta);

// Caminho para mostrar ao jogador: /proc/self/fd/N volta ao nome da pasta (com os bytes que não
// são texto trocados por um sinal) e as barras ficam as do sistema.
QString CaminhoParaMostrar(const QString& caminho);

// Pasta do programa + nome relativo (ex.: "sons\\apito.wav", ".\\PastaImgHelp\\ImagemExp1.jpg").
QString CaminhoPrograma(const QString& relativo);
// Nome relativo à pasta de trabalho atual (ex.: ".\\DROVAlbum.dvs").
QString CaminhoTrabalho(const QString& relativo);

// Troca '\' por '/', tira os "./" e, onde o nome exato não existe, procura cada parte sem
// diferenciar maiúsculas (no Windows o próprio sistema já faz isso). Se nada for achado,
// devolve o caminho normalizado como está.
QString ResolverCaminho(const QString& caminho);

} // namespace plataforma
