#include "shell/programa.h"

#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/fontes.h"
#include "plataforma/formulario.h"
#include "shell/estado.h"
#include "shell/uPrin.h"

#include <QApplication>

void IniciarQuiqueta(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quiqueta 2018"));
    app.setApplicationDisplayName(QStringLiteral("Quiqueta 2018"));
    using plataforma::CriarForm;
    CriarForm(fPrin);
    CriarForm(fJogo);
    CriarForm(fAjudaGol);
    CriarForm(fNome);
    CriarForm(fMensagens);
    CriarForm(fPlacar);
    CriarForm(fAlbum);
    CriarForm(fPacotinho);
}

int ExecutarQuiqueta(QApplication& app) {
    IniciarQuiqueta(app);
    return plataforma::ExecutarAplicacao();
}
