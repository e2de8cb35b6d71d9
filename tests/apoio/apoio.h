#pragma once
// Apoio comum dos testes: pasta temporária de dados e as costuras da plataforma trocadas
// por gravadores e roteiros.
#include "apoio/dubles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace apoio {

QByteArray LerArquivo(const QString& caminho);
void GravarArquivo(const QString& caminho, const QByteArray& bytes);

// Ambiente de um teste: pasta do programa e de trabalho temporárias, som gravado, diálogos
// roteirizados, relógio virtual, sorteios de semente fixa, tela de 1280, janelas modais por
// roteiro. No fim as janelas são destruídas e todo serviço volta ao de produção.
class Ambiente : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Roteiro modal em branco. O velho sai antes: cada um devolve, ao sair, o laço que achou ao
    // entrar.
    void NovoRoteiro();
    QString Programa(const QString& relativo) const; // caminho na pasta do programa
    void CriarNoPrograma(const QString& relativo, const QByteArray& bytes) const;

    QTemporaryDir pasta_;
    QString trabalhoAnterior_;
    plataforma::teste::GravadorSom* som_ = nullptr;
    plataforma::teste::DialogosRoteirizados* dialogos_ = nullptr;
    std::unique_ptr<plataforma::teste::RoteiroModal> roteiro_;
};

} // namespace apoio
