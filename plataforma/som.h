#pragma once
// Sons WAV da pasta "sons": um de cada vez; um novo encerra o anterior, inclusive o em laço.
#include <QString>
#include <memory>
#include <vector>

namespace plataforma {

enum class ModoSom { Uma, Laco, Esperar, Parar };

class SaidaSom {
public:
    virtual ~SaidaSom() = default;
    // `caminho` já resolvido; arquivo ausente ou defeituoso fica em silêncio.
    virtual void Tocar(const QString& caminho, ModoSom modo) = 0;
    virtual void Parar() = 0;
};

// As quatro operações do jogo. `arquivo` é o nome dentro de "sons" (ex.: "apito.wav").
void TocarSom(const QString& arquivo);       // uma vez, sem esperar
void TocarSomEmLaco(const QString& arquivo); // repete até outro som ou Parar
void TocarSomEEsperar(const QString& arquivo); // volta só quando o som acabou
void PararSom();

// Troca a saída de som (testes); devolve a anterior. nullptr volta à saída padrão (SDL).
std::unique_ptr<SaidaSom> InstalarSaidaSom(std::unique_ptr<SaidaSom> nova);

namespace teste {
// Grava o que foi pedido: "uma:apito.wav", "laco:estadio1.wav", "esperar:x.wav", "parar".
class GravadorSom : public SaidaSom {
public:
    std::vector<QString> Pedidos;
    void Tocar(const QString& caminho, ModoSom modo) override;
    void Parar() override { Pedidos.push_back(QStringLiteral("parar")); }
};
} // namespace teste

} // namespace plataforma
