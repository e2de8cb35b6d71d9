#include "album/figurinhas.h"

#include "album/legenda.h"
#include "album/nomefigura.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"

void SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo) {
    const int d = SorteiaLegenda(SemRepetir);
    Figura->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral("PastaImg\\") + NomeFigura(d)));
    Figura->Tag = d;
    Rotulo->SetCaption(TabLegendas[d - 1].Legenda.Texto());
}
