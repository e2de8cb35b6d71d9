// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Menu: altura cheia com e sem som, no meio da revelação, e o "Explicar".
#include "galeria.h"

#include "apoio/dubles.h"
#include "plataforma/aleatorio.h"
#include "plataforma/formulario.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

QUIQUETA_GALERIA(menu, 10) {
    plataforma::teste::RoteirizarSorteios({99});
    fPrin->Show();
    galeria::Gravar(fPrin, QStringLiteral("menu-sem-som"));
    // Clicking the sound-off image switches sound on; imComSomClick below switches it back for the
    // states that follow.
    fPrin->imSemSomClick();
    galeria::Gravar(fPrin, QStringLiteral("menu-com-som"));
    fPrin->imComSomClick();
    // Kept so the last line can undo the shrinking, since later states use this same fPrin.
    const int cheia = fPrin->height();
    fPrin->DefinirAltura(fPrin->pnTitulo->height() + fPrin->pnPropaganda->height());
    galeria::Gravar(fPrin, QStringLiteral("menu-revelacao-inicio"));
    // Grows from the height just set, so this picture is 3 * 43 = 129 taller than the previous
    // one.
    fPrin->DefinirAltura(fPrin->height() + 3 * 43);
    galeria::Gravar(fPrin, QStringLiteral("menu-revelacao-meio"));
    fPrin->DefinirAltura(cheia);
}

QUIQUETA_GALERIA(explicar, 20) {
    // Must be in place before Image3Click, which returns only once the script closes fMensagens.
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fMensagens"), [](plataforma::TForm& f) {
        galeria::Gravar(&f, QStringLiteral("explicar"));
        f.Close();
    });
    fPrin->Image3Click();
}
