/*
 * Defines the state the windows share and fits a form to the screen. The window pointers start
 * null, while FigurinhasGanhas carries the prize from the end of a match to the packet and the
 * album.
 */
#include "shell/estado.h"

#include "album/legenda.h"
#include "plataforma/tela.h"
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "plataforma/formulario.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstring>

QPointer<TfPrin> fPrin;
QPointer<TfJogo> fJogo;
QPointer<TfAjudaGol> fAjudaGol;
QPointer<TfNome> fNome;
QPointer<TfMensagens> fMensagens;
QPointer<TfPlacar> fPlacar;
QPointer<TfAlbum> fAlbum;
QPointer<TfPacotinho> fPacotinho;

bool SomLigado = false;
std::int32_t FatorEscala = 0;
std::uint8_t FigurinhasGanhas = 0;
QString LinkPropaganda;

// Widths under 600 match no range and get 11, like those above 1200: 1024 gives 10, 1920 gives 11.
int TamanhoFonteForm(int larguraTela) {
    if (larguraTela >= 600 && larguraTela <= 700) return 7;
    if (larguraTela >= 701 && larguraTela <= 850) return 8;
    if (larguraTela >= 851 && larguraTela <= 1200) return 10;
    return 11;
}

void AjustaForm(plataforma::TForm* form) {
    plataforma::EscalarArvore(form, FatorEscala, 1280);
    plataforma::ProcessarMensagens();
    // Só a fonte da própria janela muda; controles com fonte própria ficam como estão.
    QFont f = form->font();
    f.setPointSize(TamanhoFonteForm(plataforma::LarguraTela()));
    form->setFont(f);
}

// Resets values, legends and players only; the window pointers keep pointing at whatever windows
// exist.
void ZerarEstadoCompartilhado() {
    SomLigado = false;
    FatorEscala = 0;
    ZerarLegendas();
    FigurinhasGanhas = 0;
    LinkPropaganda.clear();
    ZerarJogadores();
}
