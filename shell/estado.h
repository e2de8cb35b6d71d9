#pragma once
// Estado que as janelas compartilham: referências das janelas, som, escala, legendas e
// figurinhas ganhas; a lista de jogadores vem de album/jogadores.h. O placar da partida fica
// nos campos GolsPro/GolsContra de fPrin.
#include "album/jogadores.h"
#include "album/legenda.h"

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
namespace plataforma {
class TForm;
}

extern TfPrin* fPrin;
extern TfJogo* fJogo;
extern TfAjudaGol* fAjudaGol;
extern TfNome* fNome;
extern TfMensagens* fMensagens;
extern TfPlacar* fPlacar;
extern TfAlbum* fAlbum;
extern TfPacotinho* fPacotinho;

extern bool SomLigado;
extern std::int32_t FatorEscala;
extern TLegenda TabLegendas[kMaxLegendas];
extern QString NomeArqLegenda;
extern std::uint8_t FigurinhasGanhas;
extern QString LinkPropaganda;

// Escala a janela que está sendo criada (FatorEscala / 1280) e acerta a fonte dela pela
// largura da tela.
void AjustaForm(plataforma::TForm* form);
// Tamanho em pontos da fonte das janelas para uma largura de tela.
int TamanhoFonteForm(int larguraTela);
// Largura da tela usada por AjustaForm; os testes podem fixá-la (0 volta à tela real).
int LarguraTela();
void FixarLarguraTela(int largura);

// Carrega a tabela de legendas do arquivo PastaImg\LegendasImg.Dat da pasta do programa.
// Um arquivo com mais de kMaxLegendas registros tem só os primeiros carregados.
void CarregaLegendas();

// Volta todo o estado compartilhado ao do início do programa (para os testes).
void ZerarEstadoCompartilhado();
