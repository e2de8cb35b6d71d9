// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O arranque do jogo pelo mesmo caminho do programa, mas saindo assim que o menu chega à tela.
#include "apoio/dubles.h"
#include "plataforma/caminhos.h"
#include "plataforma/fontes.h"
#include "shell/programa.h"

#include "pintura.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // A pasta do jogo é uma cópia só da medida (o bench_arranque a faz): nunca a da compilação,
    // onde outra cópia aberta teria a trava e o jogo pararia numa caixa.
    const char* pasta = std::getenv("QUIQUETA_PASTA_ARRANQUE");
    if (!pasta || !*pasta) {
        std::fprintf(stderr, "arranque_quiqueta: falta QUIQUETA_PASTA_ARRANQUE, a cópia da pasta "
                             "do jogo (%s) que a medida usa\n", QUIQUETA_PASTA_JOGO);
        return 2;
    }
    plataforma::AquecerFontes();
    QApplication app(argc, argv);
    // Como o atalho da área de trabalho abre o jogo: a pasta do programa é a de trabalho.
    QDir::setCurrent(QString::fromLocal8Bit(pasta));
    plataforma::DefinirPastaPrograma(QString::fromLocal8Bit(pasta));
    plataforma::teste::RoteirizarSorteios({99}); // sem a revelação de 1 a 4 s
    SairAposPintar saida;
    app.installEventFilter(&saida);
    return ExecutarQuiqueta(app);
}
