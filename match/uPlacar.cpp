// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/uPlacar.h"

#include "plataforma/erros.h"
#include "plataforma/kit.h"
#include "comum/estado.h"

#include <QKeyEvent>

using namespace plataforma;

namespace {

// Shows the final score, the result and the stickers won, and closes on a click or a key. The
// constructor lays out the lines with provisional texts, MostrarResultado fills them in, and
// AnunciarResultado tells the screen reader; it reuses the caption of lbGanhou, so it has to come
// after MostrarResultado. Clicks and closing keys all end in Panel1Click. The CliqueFora object
// lives from FormActivate to FormClose.
const QColor kCorEmpate{255, 255, 255};
const QColor kCorDerrota{255, 128, 0};

// As linhas do placar: centradas, na largura do painel.
TLabel* Linha(QWidget* pai, int topo, int altura, const QString& texto, const QColor& cor,
              const QFont& fonte) {
    return NovoRotulo(pai, {20, topo, 645, altura}, cor, fonte, Qt::AlignCenter, texto);
}

} // namespace

QString TextoPremio(int figurinhas) {
    // Zero and negative counts share this text; 1 takes the singular and 3 gives "Prêmio: 3
    // figurinhas para o álbum".
    if (figurinhas <= 0) return QStringLiteral("Sem figurinhas desta vez.");
    return figurinhas == 1 ? QStringLiteral("Prêmio: 1 figurinha para o álbum")
                           : QStringLiteral("Prêmio: %1 figurinhas para o álbum").arg(figurinhas);
}

TfPlacar::TfPlacar() : TForm(QStringLiteral("fPlacar")) {
    setWindowTitle(TituloDeJanela(QStringLiteral("Placar")));
    Panel1 = NovaMoldura(this, Alinhamento::Cliente, {0, 0, 688, 475}, Chanfro::Baixo, Chanfro::Alto,
                         5, cor::Preto);

    const QFont destine = Fonte(QStringLiteral("AR DESTINE"), 67);
    Label1 = Linha(Panel1, 32, 77, QStringLiteral("Placar Final"), cor::Amarelo, destine);
    lbPlacar = Linha(Panel1, 128, 171, QStringLiteral("0 x 0"), cor::Lima,
                          Fonte(QStringLiteral("Akka"), 133));
    lbGanhou = Linha(Panel1, 313, 76, QStringLiteral("você ganhou"), cor::Amarelo, destine);
    // Logo abaixo do resultado, quantas figurinhas ele valeu; o convite para sair desce um
    // pouco para dar lugar a ela.
    lbFigurinhas = Linha(Panel1, 384, 36, QString(), cor::Branco,
                              Fonte(QStringLiteral("Automatic Black SSi"), 27));
    // The sticker line ends at 384 + 36 = 420, so this one starts 4 pixels below it and ends at
    // 456, inside the 475 of the window.
    Label2 =
        Linha(Panel1, 424, 32, QStringLiteral("Clique em qualquer lugar da tela para sair"),
                   cor::Amarelo, Fonte(QStringLiteral("AR DESTINE"), 27));
    Label2->setCursor(Qt::PointingHandCursor);

    // The labels lie over the panel, so each gets the same handler and a click on a text closes
    // just like one beside it.
    Panel1->OnClick = Label1->OnClick = lbPlacar->OnClick = lbGanhou->OnClick =
        lbFigurinhas->OnClick = Label2->OnClick = [this] { Panel1Click(); };
    setAccessibleName(QStringLiteral("Placar final"));
    Label2->setAccessibleDescription(QStringLiteral("Enter, Espaço ou Esc também fecham"));
    setFocusPolicy(Qt::StrongFocus);

    // The size comes before the alignment, since Panel1 is aligned to fill the form.
    DefinirTamanho(688, 475);
    AplicarAlinhamentoArvore(this);
}

void TfPlacar::FormCreate() {
    AjustaForm(this);
}

void TfPlacar::FormActivate() {
    // The keys that close the window reach keyPressEvent only while it has the focus.
    setFocus();
    // A new activation replaces the previous object, so one at most remains.
    cliqueFora_ =
        std::make_unique<CliqueFora>(this, [this] { Guardar([this] { Panel1Click(); }); });
}

void TfPlacar::FormClose() {
    // Released on closing, so its callback does not outlive the time the score is open; with
    // nothing held, reset does nothing.
    cliqueFora_.reset();
}

void TfPlacar::Panel1Click() {
    Close();
}

// Enter, Espaço ou Esc fecham o placar como o clique.
void TfPlacar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        // A key still held down only repeats, and repeats are swallowed: an Enter kept pressed
        // since the match does not close the score before it is read.
        if (!e->isAutoRepeat()) Guardar([this] { Panel1Click(); });
        return;
    default: TForm::keyPressEvent(e);
    }
}

// The wording and colour come from premio alone and are not checked against pro and contra, so the
// caller must pass values that agree.
void TfPlacar::MostrarResultado(int pro, int contra, const Premio& premio) {
    lbPlacar->SetCaption(QStringLiteral("%1 x %2").arg(pro).arg(contra));
    // An invalid colour until a case sets it; a new result value would need its own case here.
    QColor corResultado;
    switch (premio.Resultado) {
    case ResultadoPartida::Vitoria:
        lbGanhou->SetCaption(QStringLiteral("Você ganhou!"));
        corResultado = cor::Lima;
        break;
    case ResultadoPartida::Empate:
        lbGanhou->SetCaption(QStringLiteral("Empatou!"));
        corResultado = kCorEmpate;
        break;
    case ResultadoPartida::Derrota:
        lbGanhou->SetCaption(QStringLiteral("Você perdeu!"));
        corResultado = kCorDerrota;
        break;
    }
    lbFigurinhas->SetCaption(TextoPremio(premio.Figurinhas));
    lbGanhou->CorFonte = corResultado;
    lbPlacar->CorFonte = corResultado;
    lbGanhou->update();
    lbPlacar->update();
}

// With 3, 1 and 2 after a win it says "Placar final: 3 x 1. Você ganhou! Figurinhas ganhas: 2.";
// the caption brings its own exclamation mark.
void TfPlacar::AnunciarResultado(int pro, int contra, int figurinhas) {
    // Para o leitor de tela: o resultado inteiro e as figurinhas ganhas.
    Anunciar(Panel1, QStringLiteral("Placar final: %1 x %2. %3 Figurinhas ganhas: %4.")
                         .arg(pro)
                         .arg(contra)
                         .arg(lbGanhou->Caption())
                         .arg(figurinhas));
}
