// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Um desenho da arte das janelas (arte/*.svg, nos recursos do programa). No Linux é o próprio
// SVG, desenhado no tamanho pedido; no Windows, cujo Qt não tem o módulo de SVG, é a figura que
// a compilação desenhou do mesmo SVG em tamanho maior, reduzida com suavização.
#include <QIcon>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace plataforma {

class Vetorial {
public:
    explicit Vetorial(const QString& caminho); // ":/arte/NOME.svg" ou um arquivo .svg
    ~Vetorial();
    Vetorial(const Vetorial&) = delete;
    Vetorial& operator=(const Vetorial&) = delete;

    // O desenho está nos recursos (ou no disco), sem lê-lo.
    static bool Existe(const QString& caminho);

    bool Valido() const;
    QSize TamanhoPadrao() const; // o tamanho de projeto do desenho
    void Desenhar(QPainter& p, const QRectF& alvo);

private:
    struct Dados;
    std::unique_ptr<Dados> d_;
};

// O ícone de um botão a partir de um desenho da arte.
QIcon IconeVetorial(const QString& recurso);

} // namespace plataforma
