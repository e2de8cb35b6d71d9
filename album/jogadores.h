// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jogadores e seus álbuns: o registro TJogador (19304 bytes), a tabela em memória e o arquivo
// .\DROVAlbum.dvs da pasta de trabalho. Só QtCore: a janela da lista fica em uNome.
#include "album/legenda.h" // kFigurinhasAlbum
#include "plataforma/textocurto.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>


// Deslocamento, no registro, da contagem da figurinha n (1 a kFigurinhasAlbum).
constexpr std::size_t DeslocamentoFigurinha(int n) {
    return 92 + 16 * static_cast<std::size_t>(n);
}

#pragma pack(push, 1)
struct TJogador {
    plataforma::TextoCurto<50> eMail;
    plataforma::TextoCurto<30> Nome;
    // Do byte 82 ao fim: a contagem da figurinha n fica em DeslocamentoFigurinha(n); os outros
    // bytes não têm uso e voltam ao arquivo como vieram.
    std::uint8_t Album[19222];

    // Cópias da figurinha n que o jogador tem (0 = não tem). n fora de 1..1200: plataforma::Erro.
    std::uint8_t& Figurinhas(int n);
    std::uint8_t Figurinhas(int n) const;
};
#pragma pack(pop)

static_assert(sizeof(TJogador) == 19304);
static_assert(offsetof(TJogador, eMail) == 0);
static_assert(offsetof(TJogador, Nome) == 51);
static_assert(offsetof(TJogador, Album) == 82);
static_assert(DeslocamentoFigurinha(1) == 108);
static_assert(DeslocamentoFigurinha(2) == 124);
static_assert(DeslocamentoFigurinha(kFigurinhasAlbum) == 19292);
static_assert(DeslocamentoFigurinha(kFigurinhasAlbum) < sizeof(TJogador));

constexpr int kMaxJogadores = 50;

// Tabela numerada de 1 a kMaxJogadores (a posição 0 não é usada). As posições 1 a
// QtdJogadores são os jogadores na ordem do arquivo; as outras ficam zeradas.
extern TJogador Jogadores[kMaxJogadores + 1];
extern std::int32_t QtdJogadores;
// Cópia de trabalho do jogador em jogo (o pacotinho acrescenta figurinhas nela).
extern TJogador JogadorAtual;
// Posição em Jogadores de quem está em jogo; 0 enquanto ninguém foi escolhido.
extern std::int32_t NumJogadorAtual;

// Caminho do arquivo: .\DROVAlbum.dvs na pasta de trabalho.
QString CaminhoJogadores();

struct CargaJogadores {
    bool ArquivoExiste = false; // havia arquivo (ou jogadores ainda não gravados na memória)
    bool Falhou = false; // o arquivo existe mas não pôde ser lido (a caixa de erro já saiu)
    int Lidos = 0;       // registros lidos (pode passar de kMaxJogadores)
};

// Zera a tabela e JogadorAtual e lê o arquivo; cria-o vazio quando não existe. Para cada
// jogador que entra na tabela chama `aoListar(n, jogador)`, n de 1 a QtdJogadores. Registros
// além de kMaxJogadores não entram na tabela: ficam guardados e voltam intactos ao arquivo,
// depois dos outros, em toda gravação; os bytes de um registro incompleto no fim do arquivo
// também, por último. Ao fim, JogadorAtual é a cópia do último registro lido.
// Se a última gravação falhou, não relê o arquivo: a memória, mais nova, é que vale.
CargaJogadores CarregarJogadores(const std::function<void(int, const TJogador&)>& aoListar = {});

// Regrava o arquivo (atômico) com os jogadores 1 a QtdJogadores e os guardados além deles.
// Falha: uma caixa de erro clara, o arquivo fica como estava e a memória guarda tudo até a
// próxima gravação. Depois de uma carga que não conseguiu ler o arquivo, não grava nada.
bool GravarJogadores();

// Ao fechar o jogo: se a última gravação falhou, tenta de novo; se ainda falha, pergunta ao
// jogador se tenta outra vez ou sai sem gravar.
void GravarJogadoresAoSair();

// Copia JogadorAtual para a posição NumJogadorAtual de Jogadores (0: nada).
void GuardarJogadorAtual();

// Acrescenta um jogador ao fim da tabela, já como jogador em jogo (nome cortado em 30
// caracteres, e-mail em 50). Devolve a posição dele, ou 0 se a tabela está cheia.
int AcrescentarJogador(const QString& nome, const QString& eMail);

// Põe em jogo o jogador n (1 a QtdJogadores). Fora disso não muda nada e devolve false.
bool EscolherJogador(int n);

// Volta tudo ao estado do início do programa (para os testes).
void ZerarJogadores();
