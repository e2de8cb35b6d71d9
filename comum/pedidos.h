// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O que uma janela pede ao programa quando o jogador quer ir a outra janela. Nenhuma janela
// conhece outra: quem cria, abre e liga as janelas é o condutor (shell/condutor.cpp), que
// implementa esta interface e é o único a defini-la.
#include <QString>
#include <functional>

class Partida;

class Pedidos {
public:
    virtual ~Pedidos() = default;

    // A partida nova que a janela da partida mostra (uma por janela, isto é, por partida).
    virtual Partida& NovaPartida() = 0;
    // Menu, "Jogar": a lista de jogadores; volta quando ela fecha.
    virtual void AbrirListaDeJogadores() = 0;
    // Lista de jogadores: o jogador escolhido entra em campo; volta quando a partida sai.
    virtual void EntrarEmCampo(const QString& nome) = 0;
    // Lista de jogadores: o álbum do jogador escolhido, na primeira página com figurinha.
    virtual void AbrirAlbumDoJogador() = 0;
    // Uma página de ajuda no diálogo (menu, pênalti).
    virtual void MostrarAjuda(const QString& figura, const QString& textoFechar) = 0;

    // Partida, "Auxílio Técnico": `antes` roda com a cobrança já criada, logo antes de ela
    // aparecer. Devolve o que a cobrança deixou.
    struct Cobranca {
        int QtdChutes = 0;
        bool FezGol = false;
    };
    virtual Cobranca CobrarPenalti(const std::function<void()>& antes) = 0;
    // Partida, "Substituição": o diálogo de SIM e NÃO; true só para um SIM dito agora.
    virtual bool ConfirmarSubstituicao() = 0;
    // Partida: a última revelação acabou; volta depois do placar (e do pacotinho e do álbum).
    virtual void FimDaPartida() = 0;
    // Altura da janela da partida (0 sem ela): a saída da cobrança desce esse tanto.
    virtual int AlturaDaPartida() const = 0;
};

Pedidos& PedidosDoPrograma();
