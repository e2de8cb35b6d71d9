// galeria PASTA [--programa PASTA_DO_JOGO]
// Desenha as janelas do jogo na plataforma offscreen, nos estados que importam, e grava cada
// uma como PNG em PASTA. Serve para olhar o jogo inteiro sem jogar.
#include "dialogs/fMsg.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/formulario.h"
#include "plataforma/som.h"
#include "shell/estado.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString gSaida;
int gFalhas = 0;

void Gravar(QWidget* janela, const QString& nome) {
    const QString arq = QDir(gSaida).filePath(nome + QStringLiteral(".png"));
    if (!janela->grab().save(arq)) {
        std::fprintf(stderr, "galeria: não gravou %s\n", qPrintable(arq));
        ++gFalhas;
        return;
    }
    std::printf("%s\n", qPrintable(arq));
}

// Menu: altura cheia com e sem som, e no meio da revelação (só título e propaganda).
void Menu() {
    plataforma::teste::RoteirizarSorteios({99});
    fPrin->Show();
    Gravar(fPrin, QStringLiteral("menu-sem-som"));
    fPrin->imSemSomClick();
    Gravar(fPrin, QStringLiteral("menu-com-som"));
    fPrin->imComSomClick();
    const int cheia = fPrin->height();
    fPrin->DefinirAltura(fPrin->pnTitulo->height() + fPrin->pnPropaganda->height());
    Gravar(fPrin, QStringLiteral("menu-revelacao-inicio"));
    fPrin->DefinirAltura(fPrin->height() + 3 * 43);
    Gravar(fPrin, QStringLiteral("menu-revelacao-meio"));
    fPrin->DefinirAltura(cheia);
}

void Explicar() {
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fMensagens"), [](plataforma::TForm& f) {
        Gravar(&f, QStringLiteral("explicar"));
        f.Close();
    });
    fPrin->Image3Click();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString programa = QStringLiteral(QUIQUETA_PASTA_JOGO);
    if (const auto i = args.indexOf(QStringLiteral("--programa")); i >= 0 && i + 1 < args.size()) {
        programa = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        std::fputs("uso: galeria PASTA_DE_SAIDA [--programa PASTA_DO_JOGO]\n", stderr);
        return 2;
    }
    gSaida = args[0];
    QDir().mkpath(gSaida);
    plataforma::DefinirPastaPrograma(programa);
    plataforma::InstalarSaidaSom(std::make_unique<plataforma::teste::GravadorSom>());
    auto dialogos = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    auto* caixas = dialogos.get();
    plataforma::InstalarDialogos(std::move(dialogos));
    plataforma::teste::UsarRelogioVirtual(true);
    FixarLarguraTela(1280);
    IniciarQuiqueta(app);

    const std::vector<std::function<void()>> estados = {Menu, Explicar};
    for (const auto& e : estados) plataforma::Guardar(e);
    for (const auto& c : caixas->Caixas)
        std::fprintf(stderr, "galeria: caixa \"%s\": %s\n", qPrintable(c.Tipo), qPrintable(c.Texto));
    plataforma::FinalizarFormularios();
    return gFalhas == 0 ? 0 : 1;
}
