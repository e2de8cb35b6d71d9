// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leitura das fontes das figurinhas: as legendas (dados/legendas.txt) e o desenho de cada
// cartão (dados/figurinhas.txt). Qualquer defeito vira ErroDados com arquivo e linha.
#include <QColor>
#include <QList>
#include <QString>
#include <map>
#include <stdexcept>

namespace figurinhas {

struct ErroDados : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Um argumento de camada ou emblema: cor, número ou texto, com peso opcional ("2:#FFCC00").
struct Argumento {
    QString texto;
    QColor cor;
    double peso = 1;
};

// Uma chamada "nome(arg, arg...)" do arquivo de desenho.
struct Chamada {
    QString nome;
    QList<Argumento> args;
};

struct Desenho {
    int numero = 0;
    QString tipo;           // selecao, estadio, cidade, taca, bola, mascote, copa, campeao...
    QList<Chamada> fundo;   // camadas pintadas na ordem
    QColor moldura;         // cor do cartão
    QString titulo;         // "/" força a quebra de linha
    QList<Chamada> emblema; // nenhum, um ou mais desenhos por cima do fundo
    int linha = 0;
};

// Legendas 1..kFigurinhas, na ordem; índice 0 = figurinha 1.
QList<QString> LerLegendas(const QString& caminho);
// Desenhos 1..kFigurinhas; falta, repetição, número fora da faixa ou nome desconhecido é erro.
std::map<int, Desenho> LerDesenhos(const QString& caminho);

// Nomes aceitos: os das tabelas de pintores (fundos.cpp, emblemas.cpp). A leitura os confere,
// para o erro sair com a linha.
bool CamadaConhecida(const QString& nome);
bool EmblemaConhecido(const QString& nome);
QString RotuloDoTipo(const QString& tipo); // vazio quando o tipo não existe

} // namespace figurinhas
