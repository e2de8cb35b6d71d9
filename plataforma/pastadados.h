// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Onde ficam os arquivos que o jogo grava: o banco com as marcas de perguntas feitas, as
// legendas com as marcas de figurinhas sorteadas e a lista de jogadores.
//
// Com a pasta do programa gravável (instalação do jogador, compilação), tudo fica como sempre:
// banco e legendas ao lado do programa, a lista na pasta de trabalho. Numa instalação que o
// jogador não pode gravar (um pacote do sistema), o banco e as legendas vão para uma cópia na
// pasta de dados do jogador ($XDG_DATA_HOME/quiqueta), feita no primeiro arranque e trocada
// quando os dados que vêm com o jogo mudam; a lista vai junto (uma por usuário, de qualquer pasta
// que o abra). Com a pasta do programa gravável, a lista só vai para lá quando a pasta de
// trabalho não pode ser gravada. A trava de uma cópia do jogo cobre as pastas que esta decisão escolhe.
#include "plataforma/costura.h"

#include <QString>
#include <QStringList>

namespace plataforma {

// Pergunta ao sistema se uma pasta aceita arquivos novos; os testes (que rodam como root, a
// quem as permissões não barram) fingem pastas só de leitura.
class Permissoes {
public:
    virtual ~Permissoes() = default;
    virtual bool PodeGravar(const QString& pasta) = 0;
};
Costura<Permissoes>& CosturaPermissoes();

// Um arquivo com marcas que vem com o jogo: nome relativo à pasta do programa, tamanho do
// registro e deslocamento do byte de marca dentro dele.
struct ArquivoComMarcas {
    const char* Relativo;
    qsizetype TamRegistro;
    qsizetype PosMarca;
};
extern const ArquivoComMarcas kBancoComMarcas;    // Quest1.Dat
extern const ArquivoComMarcas kLegendasComMarcas; // PastaImg\LegendasImg.Dat

// Pasta de dados do jogador (termina com '/'); vazia quando não se sabe qual é a pasta pessoal
// (sem HOME nem XDG_DATA_HOME absolutos): nunca a raiz do sistema.
QString PastaDadosJogador();
// A pasta do programa é a de uma instalação do sistema (o pacote): nunca é gravada, nem por
// quem roda como root, a quem as permissões não barram.
void DefinirProgramaInstalado(bool instalado);
// O banco e as legendas ficam na cópia da pasta de dados (a pasta do programa não é gravável).
bool DadosNaPastaDoJogador();
// Caminho do arquivo com marcas que o jogo lê e regrava.
QString CaminhoComMarcas(const ArquivoComMarcas& arquivo);
// Caminho da lista de jogadores (relativo dado no estilo do jogo, ex.: ".\\DROVAlbum.dvs").
QString CaminhoLista(const QString& relativo);
// Pastas em que o jogo grava nesta execução, como o jogo as abre (pode repetir a mesma pasta):
// as que a trava cobre.
QStringList PastasGravadas();

// Os dois arquivos valem como os mesmos quando têm o mesmo tamanho e só diferem nos bytes de
// marca: então a cópia do jogador, com as marcas dele, fica.
bool MesmosRegistrosForaMarcas(const QByteArray& a, const QByteArray& b, qsizetype tamRegistro,
                               qsizetype posMarca);

enum class Preparo { Pronta, Copiada, Trocada, Falhou };
struct ResultadoPreparo {
    Preparo Estado = Preparo::Pronta;
    QString Erro; // o que não deu certo, para o jogador (só com Falhou)
};
// Deixa `copia` pronta a partir de `origem` (o arquivo que vem com o jogo): cópia ausente é
// criada; cópia com outros registros é trocada inteira (as marcas recomeçam); cópia com os
// mesmos registros fica como está. A troca é atômica. Sem a origem, a cópia fica como está.
ResultadoPreparo PrepararCopia(const QString& origem, const QString& copia, qsizetype tamRegistro,
                               qsizetype posMarca);

// Cria a pasta de dados do jogador quando esta execução a usa (antes da trava, que fica nela).
// Devolve o que não deu certo, para o jogador (vazio quando deu certo ou nem foi preciso).
QString CriarPastaDados();
// Com a trava: cria a pasta e deixa prontas as cópias do banco e das legendas.
QString PrepararPastaDados();
// A mensagem do jogo que não consegue usar a pasta de dados e fecha sem mexer em nada.
QString TextoPastaDadosRuim(const QString& erro);

} // namespace plataforma
