// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/figurinhas.h"

#include "album/legenda.h"
#include "album/nomefigura.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"

// Links a sticker number to its image, its caption and its spoken name. The draw comes first, then
// the display, then Tag, so an exception in either earlier step leaves the old Tag in place.
int SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo) {
    const int d = SorteiaLegenda(SemRepetir);
    MostrarFigurinha(d, Figura, Rotulo);
    Figura->Tag = d;
    return d;
}

void MostrarFigurinha(int n, plataforma::TImage* Figura, plataforma::TLabel* Rotulo) {
    Figura->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral("PastaImg\\") + NomeFigura(n)));
    // The caption sits at n - 1, so n must be from 1 to kMaxLegendas.
    Rotulo->SetCaption(TabLegendas[n - 1].Legenda.Texto());
}

QString NomeDaFigurinha(int n, int copias) {
    const QString base = QStringLiteral("Figurinha %1").arg(n);
    if (copias <= 0) return base + QStringLiteral(": ainda não tem");
    // Sem legenda (número além das que existem), só o número.
    const QString legenda =
        n >= 1 && n <= kMaxLegendas ? TabLegendas[n - 1].Legenda.Texto().trimmed() : QString();
    // A caption made only of spaces is empty after trimmed(), which avoids a name ending in a bare
    // colon.
    QString t = legenda.isEmpty() ? base : base + QStringLiteral(": ") + legenda;
    if (copias >= 2) t += QStringLiteral(" (%1 cópias)").arg(copias);
    return t;
}
