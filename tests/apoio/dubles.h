#pragma once
// Dublês dos serviços da plataforma, para testes, galeria e benchmarks. Cada um se instala pela
// costura do seu serviço; as funções curtas abaixo instalam o dublê quando ainda não está lá.
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "plataforma/formulario.h"
#include "plataforma/navegador.h"
#include "plataforma/registros.h"
#include "plataforma/som.h"
#include "plataforma/tela.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace plataforma::teste {

// Grava o que foi pedido: "uma:apito.wav", "laco:estadio1.wav", "esperar:x.wav", "parar".
class GravadorSom : public SaidaSom {
public:
    std::vector<QString> Pedidos;
    void Tocar(const QString& caminho, ModoSom modo) override;
    void Parar() override { Pedidos.push_back(QStringLiteral("parar")); }
};

// Registra os textos e responde às confirmações com o roteiro (acabado o roteiro: Não).
class DialogosRoteirizados : public Dialogos {
public:
    struct Caixa {
        QString Tipo; // "erro", "mensagem", "confirmar"
        QString Texto;
    };
    std::vector<Caixa> Caixas;
    std::deque<bool> Respostas;
    void Erro(const QString& t) override { Caixas.push_back({QStringLiteral("erro"), t}); }
    void Mensagem(const QString& t) override {
        Caixas.push_back({QStringLiteral("mensagem"), t});
    }
    bool Confirmar(const QString& t) override;
    std::vector<QString> Erros() const;
};

// Relógio virtual: Esperar só soma o tempo e anota a espera, sem dormir.
class RelogioVirtual : public Relogio {
public:
    std::int64_t Tempo = 0;
    std::vector<int> Esperas;
    void Esperar(int ms) override {
        Tempo += ms;
        Esperas.push_back(ms);
    }
};

// Sorteios: primeiro os valores roteirizados, em ordem (cada um reduzido a 0..n-1); depois um
// gerador de semente fixa. Randomize não troca a semente nem mexe no roteiro.
class SorteiosDeTeste : public Gerador {
public:
    explicit SorteiosDeTeste(std::uint64_t semente = 1234) : g_(semente) {}
    std::deque<int> Roteiro;
    void Randomize() override {}
    int Random(int n) override;
    void Semente(std::uint64_t s) { g_.seed(s); }

private:
    std::mt19937_64 g_;
};

// Navegador que só entrega o endereço aceito a uma função.
class NavegadorDesviado : public Navegador {
public:
    std::function<void(const QString&)> Abridor;
    bool Abrir(const QUrl& u) override {
        if (Abridor) Abridor(u.toString());
        return true;
    }
};

// Disco que falha: gravação a partir do registro FalharApos (-1: nunca), troca final recusada.
class DiscoComFalhas : public Disco {
public:
    qint64 FalharApos = -1;
    bool RecusarTroca = false;
    bool FalharAoGravar(const QString&, qint64 r) override { return FalharApos >= 0 && r >= FalharApos; }
    bool FalharAoTrocar(const QString&) override { return RecusarTroca; }
};

class TelaFixa : public Tela {
public:
    explicit TelaFixa(int largura) : LarguraFixa(largura) {}
    int LarguraFixa;
    int Largura() override { return LarguraFixa; }
};

// Laço modal por roteiro: "quando a janela X for mostrada em modal, rode isto". Um roteiro que
// não fecha a janela é encerrado pelo driver (e anotado em NaoFechadas). Janela sem roteiro
// fecha logo. Enquanto o objeto vive, é ele o laço das exibições modais.
class RoteiroModal {
public:
    RoteiroModal();
    ~RoteiroModal();
    void Quando(const QString& nomeForm, std::function<void(TForm&)> roteiro);
    std::vector<QString> Mostradas;
    std::vector<QString> NaoFechadas;
    void Rodar(TForm& f);

private:
    std::vector<std::pair<QString, std::function<void(TForm&)>>> roteiros_;
    std::unique_ptr<DriverModal> anterior_;
};

// Atalhos: instalam o dublê se ainda não está instalado e o ajustam.
void UsarRelogioVirtual(bool ligado);
std::int64_t TempoVirtual();
const std::vector<int>& EsperasFeitas();
void ZerarRelogio();
void RoteirizarSorteios(std::vector<int> valores);
void FixarSemente(std::uint64_t semente);
void LiberarGerador(); // volta ao gerador de produção
void DesviarAbertura(std::function<void(const QString&)> abridor); // nullptr: o de produção
void FalharGravacaoApos(qint64 registros);                         // -1: disco de produção

} // namespace plataforma::teste

// Largura da tela que as janelas enxergam (0 volta à tela real).
void FixarLarguraTela(int largura);
