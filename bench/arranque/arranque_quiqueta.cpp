// O arranque do jogo pelo mesmo caminho do programa, mas saindo assim que o menu é pintado.
#include "apoio/dubles.h"
#include "plataforma/caminhos.h"
#include "shell/programa.h"

#include "pintura.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Como o atalho da área de trabalho abre o jogo: a pasta do programa é a de trabalho.
    QDir::setCurrent(QStringLiteral(QUIQUETA_PASTA_JOGO));
    plataforma::DefinirPastaPrograma(QStringLiteral(QUIQUETA_PASTA_JOGO));
    plataforma::teste::RoteirizarSorteios({99}); // sem a revelação de 1 a 4 s
    SairAposPintar saida;
    app.installEventFilter(&saida);
    return ExecutarQuiqueta(app);
}
