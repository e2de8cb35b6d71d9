// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Costura de um serviço (som, relógio, diálogos, sorteios, navegador, disco, tela, laço
// modal): todos se trocam do mesmo jeito. A implementação de produção fica valendo até alguém
// instalar outra; RestaurarServicos volta todas à de produção de uma vez, para que um teste
// que falhou não deixe um serviço apontando para algo que já morreu.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plataforma {

namespace detalhe {
std::vector<std::function<void()>>& Restauradores();
}

template <class Servico> class Costura {
public:
    using Fabrica = std::unique_ptr<Servico> (*)();

    explicit Costura(Fabrica producao) : producao_(producao) {
        detalhe::Restauradores().push_back([this] { Instalar(nullptr); });
    }
    Costura(const Costura&) = delete;
    Costura& operator=(const Costura&) = delete;

    // O serviço em uso (o de produção é criado no primeiro uso).
    Servico& operator*() {
        if (!atual_) atual_ = producao_();
        return *atual_;
    }
    Servico* operator->() { return &**this; }
    // O instalado agora, sem criar o de produção (nullptr se nenhum).
    Servico* Instalado() const { return atual_.get(); }

    // Troca o serviço; devolve o anterior. nullptr volta ao de produção.
    std::unique_ptr<Servico> Instalar(std::unique_ptr<Servico> novo) {
        return std::exchange(atual_, std::move(novo));
    }
    // Uma camada de cima (as janelas) pode trazer a implementação de produção de verdade.
    void DefinirProducao(Fabrica producao) { producao_ = producao; }

private:
    Fabrica producao_;
    std::unique_ptr<Servico> atual_;
};

// Volta todos os serviços à implementação de produção.
void RestaurarServicos();

} // namespace plataforma
