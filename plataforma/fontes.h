// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tabela das fontes que as janelas pedem pelo nome de projeto, cada uma trocada por uma
// fonte livre que vai junto com os dados (pasta "fontes" do programa).
#include <QString>
#include <QStringList>
#include <span>

namespace plataforma {

struct FonteDoJogo {
    const char* Nome;    // como as janelas a chamam
    const char* Familia; // família da fonte livre
    const char* Arquivos; // arquivos na pasta "fontes", separados por ';'
};

const FonteDoJogo* TabelaDeFontes(int* quantidade);
// No começo do programa, antes do QApplication: prepara as fontes do sistema numa linha à
// parte enquanto o Qt sobe (a primeira fonte do jogo espera por ela). Sem fontconfig, nada.
void AquecerFontes();
// Assim que a pasta do programa é conhecida: as fontes (pelo nome de projeto) que a primeira
// janela usa são registradas na linha do aquecimento, enquanto o programa segue. Só a primeira
// chamada vale; sem aquecimento, nada (cada fonte é registrada ao ser pedida).
void AdiantarFontes(std::span<const char* const> nomes);
// Antes de o QApplication acabar: espera a linha do aquecimento, que pode estar montando a lista
// de fontes do Qt.
void TerminarAquecimento();
// Registra todas as fontes da pasta "fontes" do programa; devolve quantas famílias carregou.
// No jogo cada fonte é registrada ao ser pedida pela primeira vez (FamiliaDaFonte).
int CarregarFontes();
QString FamiliaDaFonte(const QString& nome);

} // namespace plataforma
