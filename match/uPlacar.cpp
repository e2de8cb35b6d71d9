#include "match/uPlacar.h"

#include "shell/estado.h"
#include "shell/uPrin.h"

// Provisória: só mostra a janela do placar e zera o placar da partida. A versão completa
// (resultado, figurinhas ganhas, volta do estado da partida) vem com a janela do placar.
void FimDaPartida() {
    if (fPlacar) fPlacar->ShowModal();
    if (fPrin) {
        fPrin->GolsPro = 0;
        fPrin->GolsContra = 0;
    }
}
