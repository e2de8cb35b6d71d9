// O arranque do jogo, como o programa faz, mas saindo assim que o menu é pintado.
#include "apoio/dubles.h"
#include "plataforma/caminhos.h"
#include "plataforma/formulario.h"
#include "shell/estado.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include "pintura.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plataforma::DefinirPastaPrograma(QStringLiteral(QUIQUETA_PASTA_JOGO));
    plataforma::teste::RoteirizarSorteios({99}); // sem a revelação de 1 a 4 s
    IniciarQuiqueta(app);
    SairAposPintar saida;
    fPrin->installEventFilter(&saida);
    return plataforma::ExecutarAplicacao();
}
