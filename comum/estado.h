// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Estado que as janelas compartilham: referências das janelas, som, escala e figurinhas
// ganhas. A lista de jogadores fica em album/jogadores.h e a tabela de legendas em
// album/legenda.h: só as janelas que as usam as incluem. O placar é da partida (match/partida.h).
// As referências são escritas só pelo condutor (shell/condutor.cpp), que cria as janelas; cada
// janela usa só a sua: quem abre as outras é o condutor.
#include "plataforma/catalogosons.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class TfPrin;
class TfJogo;
class TfAjudaGol;
class TfNome;
class TfMensagens;
class TfPlacar;
class TfAlbum;
class TfPacotinho;
class QWidget;
namespace plataforma {
class TForm;
class TImage;
}

extern QPointer<TfPrin> fPrin;
extern QPointer<TfJogo> fJogo;
extern QPointer<TfAjudaGol> fAjudaGol;
extern QPointer<TfNome> fNome;
extern QPointer<TfMensagens> fMensagens;
extern QPointer<TfPlacar> fPlacar;
extern QPointer<TfAlbum> fAlbum;
extern QPointer<TfPacotinho> fPacotinho;

extern bool SomLigado;
extern std::int32_t FatorEscala;
extern std::uint8_t FigurinhasGanhas;
extern QString LinkPropaganda;

// O nome do programa (o da barra de tarefas) e o título de uma janela dele: o nome do programa
// e o da janela, para o seletor de janelas distinguir uma da outra.
QString NomeDoJogo();
QString TituloDeJanela(const QString& janela);

// A opção de som do jogo (SomLigado) é a única que vale para todo som e toda figura de som.
// Muda a opção, guarda-a nas configurações do jogador (para o próximo arranque) e põe todas
// as figuras de som registradas de acordo. Não toca nem para som nenhum: quem chama decide.
void DefinirSomLigado(bool ligado);
// No arranque: a opção que o jogador deixou da última vez (desligado, se nunca escolheu).
void LerSomGuardado();
// O par de figuras de som de uma janela: uma delas fica à vista, a que mostra SomLigado; as
// duas viram botões com nome ("Som ligado", "Som desligado") para o teclado e o leitor de tela.
// O clique troca a opção (TrocarSom); `ambiente` é o som em laço da janela.
void RegistrarFigurasDeSom(plataforma::TImage* comSom, plataforma::TImage* semSom,
                           plataforma::Som ambiente);
// O clique numa figura de som: guarda a opção e cala o som, ou volta a tocar `ambiente`.
void TrocarSom(bool ligado, plataforma::Som ambiente);
// Depois de cada resposta, a partida espera Enter, Espaço ou um clique para seguir (em vez
// do tempo fixo da revelação): para quem ouve a explicação num leitor de tela ou lê devagar.
// Guardada junto com a opção de som. Sem escolha guardada vale ligada só com um leitor de tela
// ativo, visto na hora (o leitor pode se ligar ao jogo depois do arranque).
bool ExplicacaoAteContinuar();
void DefinirExplicacaoAteContinuar(bool ligada);
// No arranque: a escolha que o jogador deixou, se deixou alguma.
void LerExplicacaoGuardada();

// Põe todas as figuras de som registradas de acordo com SomLigado.
void MostrarSomNasFiguras();
// Volta o som ambiente da janela de baixo, se o som está ligado (depois de uma ajuda ou caixa
// que tocou o seu próprio som e o calou ao fechar).
void RetomarAmbiente(plataforma::Som ambiente);

// Escala a janela que está sendo criada (FatorEscala / 1280) e acerta a fonte dela pela
// largura da tela.
void AjustaForm(plataforma::TForm* form);
// Tamanho em pontos da fonte das janelas para uma largura de tela.
int TamanhoFonteForm(int larguraTela);

// Volta todo o estado compartilhado ao do início do programa (para os testes).
void ZerarEstadoCompartilhado();
