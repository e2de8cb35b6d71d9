#pragma once
// Ambiente comum dos alvos: pasta do programa temporária e caixas de diálogo gravadas.
#include "plataforma/dialogos.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// Prepara uma vez: pasta temporária como pasta do programa, diálogos que só anotam.
void Preparar();
QString Caminho(const QString& relativo);
void Gravar(const QString& relativo, const std::uint8_t* dados, std::size_t tamanho);
QByteArray Ler(const QString& relativo);
// Caixas de diálogo que só anotam o texto (confirmação: Não).
class CaixasAnotadas : public plataforma::Dialogos {
public:
    std::vector<QString> Caixas;
    void Erro(const QString& t) override { Caixas.push_back(t); }
    void Mensagem(const QString& t) override { Caixas.push_back(t); }
    bool Confirmar(const QString& t) override {
        Caixas.push_back(t);
        return false;
    }
};
CaixasAnotadas& Dialogos();
// Para o alvo com uma mensagem: o libFuzzer guarda a entrada que quebrou a regra.
[[noreturn]] void Falha(const char* regra);

} // namespace fuzz
