// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uma chamada só volta todo o estado global ao do arranque. Cada módulo que guarda estado
// global registra a sua função de zerar com um objeto Zeragem no próprio .cpp, no mesmo
// arquivo objeto do estado: quem liga o estado liga também a zeragem dele.
#include <string>
#include <vector>

namespace plataforma {

// Etapas, de cima para baixo nas camadas: as janelas saem primeiro (ao serem destruídas ainda
// gravam o banco e a lista, com o estado e os serviços de agora), depois o estado das janelas,
// os dados e por último os serviços. Dentro da etapa vale a ordem dos nomes: a ordem de
// inicialização dos estáticos entre arquivos não é ordem nenhuma.
enum class Etapa { Janelas, Jogo, Dados, Servicos };

class Zeragem {
public:
    Zeragem(Etapa etapa, const char* nome, void (*zerar)());
    Zeragem(const Zeragem&) = delete;
    Zeragem& operator=(const Zeragem&) = delete;
};

// Roda as zeragens das etapas até `ultima`, inclusive, na ordem acima. Zerar(Etapa::Janelas)
// é o fim do programa; Zerar(Etapa::Dados), um arranque novo com os mesmos serviços.
void Zerar(Etapa ultima);
// Tudo, serviços inclusive: o processo como recém-aberto.
void ZerarTudo();
// "etapa:nome" de cada zeragem registrada, na ordem em que rodam.
std::vector<std::string> Zeragens();

} // namespace plataforma
