// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Quiqueta: o quiz de futebol.
#include "plataforma/pastadados.h"
#include "plataforma/caminhos.h"
#include "plataforma/fontes.h"
#include "plataforma/instalacao.h"
#include "shell/programa.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    plataforma::AquecerFontes();
    QApplication app(argc, argv);
#ifdef QUIQUETA_PASTA_DADOS
    // Instalação no estilo do sistema (pacote): o programa em .../games, os dados que vêm com
    // ele em .../share/games/quiqueta. O caminho é relativo ao programa, então a árvore
    // instalada funciona também extraída noutra raiz.
    plataforma::DefinirPastaPrograma(QDir::cleanPath(
        QDir(app.applicationDirPath()).filePath(QStringLiteral(QUIQUETA_PASTA_DADOS))));
    plataforma::DefinirProgramaInstalado(true);
#endif
    if (plataforma::ProgramaSemDadosDoJogador()) plataforma::DefinirProgramaInstalado(true);
    return ExecutarQuiqueta(app);
}
