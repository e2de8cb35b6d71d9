// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dublês dos serviços da tela (Qt Widgets), para testes, galeria e benchmarks: som, navegador,
// largura da tela e o laço modal. Os sem tela vêm de dubles_dados.h.
#include "apoio/dubles_dados.h"
#include "plataforma/formulario.h"
#include "plataforma/navegador.h"
#include "plataforma/som.h"
#include "plataforma/tela.h"

#include <QString>
#include <functional>
#include <memory>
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

// Navegador que só entrega o endereço aceito a uma função.
class NavegadorDesviado : public Navegador {
public:
    std::function<void(const QString&)> Abridor;
    bool Abrir(const QUrl& u) override {
        if (Abridor) Abridor(u.toString());
        return true;
    }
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
void DesviarAbertura(std::function<void(const QString&)> abridor); // nullptr: o de produção

} // namespace plataforma::teste

// Largura da tela que as janelas enxergam (0 volta à tela real).
void FixarLarguraTela(int largura);
