// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Caixas de diálogo da aplicação: erro, mensagem simples e confirmação Sim/Não.
#include "plataforma/costura.h"

#include <QString>

namespace plataforma {

class Dialogos {
public:
    virtual ~Dialogos() = default;
    virtual void Erro(const QString& texto) = 0;     // ícone de erro, botão OK
    virtual void Mensagem(const QString& texto) = 0; // botão OK
    virtual bool Confirmar(const QString& texto) = 0; // ícone de pergunta, Sim/Não
    // Pergunta com dois botões de textos próprios; true = o primeiro.
    virtual bool Escolher(const QString& texto, const QString& primeiro, const QString& segundo) {
        (void)primeiro;
        (void)segundo;
        return Confirmar(texto);
    }
};

// Produção: as caixas da tela quando há janelas (as janelas instalam); sem tela (ferramentas),
// o texto vai para a saída de erros e a confirmação responde Não.
Costura<Dialogos>& CosturaDialogos();

// Faz das caixas da tela as de produção (parte das janelas; a primeira janela criada chama).
void UsarDialogosDaTela();
namespace teste {
// As caixas da tela, sem instalar (definidas com as janelas).
std::unique_ptr<Dialogos> CriarDialogosDaTela();
} // namespace teste

void MostrarErro(const QString& texto);
void MostrarMensagem(const QString& texto);
bool Confirmar(const QString& texto);
bool Escolher(const QString& texto, const QString& primeiro, const QString& segundo);

// "Problemas para abrir o arquivo \r" + variável + ": " + caminho, e a causa na linha de baixo
// quando se sabe qual é.
QString TextoErroAbrir(const QString& variavel, const QString& caminho,
                       const QString& causa = {});
void ErroAbrirArquivo(const QString& variavel, const QString& caminho, const QString& causa = {});

// Uma caixa de erro por tipo de falha em cada exibição de janela: a mesma falha repetida (o
// disco cheio a cada figurinha do pacotinho) mostra uma caixa só. Devolve se mostrou.
bool MostrarErroUmaVez(const QString& tipo, const QString& texto);
// Uma exibição modal começou: os tipos já mostrados podem aparecer de novo.
void NovaExibicao();

} // namespace plataforma
