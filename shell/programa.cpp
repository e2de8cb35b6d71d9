#include "shell/programa.h"

#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/dialogos.h"
#include "plataforma/fontes.h"
#include "plataforma/formulario.h"
#include "shell/estado.h"
#include "shell/trava.h"
#include "shell/uPrin.h"

#include <QApplication>

namespace {
void NomearAplicacao(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quiqueta 2018"));
    app.setApplicationDisplayName(QStringLiteral("Quiqueta 2018"));
}

// Plataformas sem tela de verdade (offscreen, minimal): uma caixa modal ali nunca seria
// fechada por ninguém; o aviso vai para a saída de erros.
bool TemTelaVisivel() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}
} // namespace

void IniciarQuiqueta(QApplication& app) {
    NomearAplicacao(app);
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
    NomearAplicacao(app);
    // Antes de ler ou criar qualquer arquivo: a segunda cópia avisa e sai sem tocar em nada.
    TravaDoJogo trava;
    if (!trava.Travar()) {
        if (TemTelaVisivel()) plataforma::UsarDialogosDaTela();
        plataforma::MostrarMensagem(TextoJogoJaAberto(trava.Ocupada()));
        return 1;
    }
    IniciarQuiqueta(app);
    return plataforma::ExecutarAplicacao();
}
