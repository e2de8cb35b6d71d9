// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Apoio dos testes da camada de dados (só QtCore): pastas do programa e de trabalho
// temporárias, diálogos roteirizados, relógio virtual e sorteios de semente fixa. Todo o estado
// global volta ao do arranque antes e depois de cada teste, por uma chamada só.
#include "apoio/dubles_dados.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace apoio {

QByteArray LerArquivo(const QString& caminho);
void GravarArquivo(const QString& caminho, const QByteArray& bytes);

class AmbienteDados : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Programa(const QString& relativo) const; // caminho na pasta do programa
    void CriarNoPrograma(const QString& relativo, const QByteArray& bytes) const;

    QTemporaryDir pasta_;
    QString trabalhoAnterior_;
    plataforma::teste::DialogosRoteirizados* dialogos_ = nullptr;
};

} // namespace apoio
