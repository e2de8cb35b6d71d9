// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Ponteiral: escreve na área de trabalho o atalho que abre o jogo.
#pragma once

#include <string>

// Escreve na área de trabalho do usuário o atalho `nome` para o programa `destino`, com a linha de
// comando `argumentos` e a pasta de trabalho `pasta`. Um atalho de mesmo nome é substituído.
// No Windows os textos estão na página de código ANSI (o objeto de atalho usado é o "A"); no
// Linux, em UTF-8. Devolve false, já avisada a falha, quando o atalho não pôde ser escrito.
bool MontaAtalho(const std::string& destino, const std::string& argumentos,
                 const std::string& pasta, const std::string& nome);

// Avisa uma falha: na saída de erros, quando quem chamou a capturou (scripts, testes); senão,
// numa caixa de mensagem no Windows.
void AvisaFalha(const std::string& texto);

// O único formulário: sem componentes, nunca aparece; a criação faz todo o trabalho.
class TForm1 {
public:
    void FormCreate();
    int CodigoSaida = 0; // 0 só quando o atalho foi escrito
    bool Criado = false; // FormCreate já rodou
};

extern TForm1* Form1;

// Cria Form1, o que roda FormCreate; false quando nem o formulário pôde ser criado.
bool CriaForm1();
