// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O que cada sistema faz do seu jeito, para as partes comuns da plataforma. Cada função tem
// uma versão em *_posix.cpp e outra em *_win.cpp; a compilação escolhe uma. Só a plataforma
// inclui este cabeçalho.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace plataforma {
class SaidaSom;
class Navegador;

namespace sistema {

// caminhos: a pasta do programa em execução (termina com '/'), vazia se não se sabe.
QString PastaRealDoPrograma();

// pastadados: a pasta de dados do jogo para este usuário (termina com '/'); vazia quando não
// se sabe qual é a pasta pessoal (nunca a raiz do sistema).
QString PastaDadosDoJogador();
// O que dizer quando PastaDadosDoJogador() é vazia.
QString TextoSemPastaPessoal();
// A pasta aceita arquivos novos deste processo?
bool PastaAceitaArquivos(const QString& pasta);

// cliquefora: a janela nativa de um aperto de botão do mouse, 0 se o evento é outro.
quintptr JanelaDoAperto(const QByteArray& tipo, void* mensagem);

// som: a saída de som de produção.
std::unique_ptr<SaidaSom> CriarSaidaSom();

// navegador: o navegador do sistema.
std::unique_ptr<Navegador> CriarNavegador();

} // namespace sistema
} // namespace plataforma
