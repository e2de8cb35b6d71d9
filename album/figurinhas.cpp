#include "album/figurinhas.h"

#include "album/legenda.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"

void SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo) {
    const int d = SorteiaLegenda(SemRepetir);
    const QString numero = FormatarNumero(QString::number(d), 5, 0, u'E', u'0', u' ');
    Figura->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral("PastaImg\\imagem") + numero + ".bmp"));
    Figura->Tag = d;
    Rotulo->SetCaption(TabLegendas[d - 1].Legenda.Texto());
}
