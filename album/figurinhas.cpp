#include "album/figurinhas.h"

#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/registros.h"
#include "shell/estado.h"

#include <QDir>
#include <span>

static_assert(kFigurinhasSorteio <= kMaxLegendas);

void SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo) {
    int naoSorteadas = 0;
    for (int i = 0; i < kFigurinhasSorteio; ++i) {
        plataforma::ProcessarMensagens();
        if (TabLegendas[i].Sorteada != 1) ++naoSorteadas;
    }
    // Com 21 ou mais livres, sobram ao menos 20 entre 1 e 138: o laço abaixo sempre termina.
    if (naoSorteadas <= 20)
        for (int i = 0; i < kFigurinhasSorteio; ++i) {
            plataforma::ProcessarMensagens();
            TabLegendas[i].Sorteada = 0;
        }

    plataforma::Randomize();
    int d;
    do {
        d = plataforma::Random(kFigurinhasSorteio); // 0..138, todos com a mesma chance
    } while (d == 0 || (SemRepetir && TabLegendas[d - 1].Sorteada == 1));
    TabLegendas[d - 1].Sorteada = 1;

    const QString numero = FormatarNumero(QString::number(d), 5, 0, u'E', u'0', u' ');

    const bool gravou = plataforma::GravarRegistros<TLegenda>(
        NomeArqLegenda, std::span<const TLegenda>(TabLegendas, kFigurinhasSorteio),
        [](qint64) { plataforma::ProcessarMensagens(); });
    if (!gravou) {
        const QString caminho = QDir::toNativeSeparators(NomeArqLegenda);
        plataforma::ErroAbrirArquivo(QStringLiteral("NomeArqLegenda"), caminho);
        throw plataforma::ErroES(
            QStringLiteral("Erro de entrada e saída ao gravar o arquivo de legendas %1.")
                .arg(caminho));
    }

    Figura->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral("PastaImg\\imagem") + numero + ".bmp"));
    Figura->Tag = d;
    Rotulo->SetCaption(TabLegendas[d - 1].Legenda.Texto());
}

QString FormatarNumero(QString Valor, std::uint8_t Tamanho, std::uint8_t Decimais, QChar Lado,
                       QChar Preenche, QChar Separador) {
    const bool comSeparador = Separador != u' ';
    if (comSeparador) TrocarTexto(Valor, QStringLiteral("."), QStringLiteral(","));

    // Vírgula na posição 2 ou depois separa a parte decimal.
    const qsizetype virgula = Valor.indexOf(u',');
    const bool temVirgula = virgula >= 1;

    QString decimal;
    if (Decimais > 0) {
        if (temVirgula) decimal = Valor.mid(virgula + 1, Decimais);
        while (decimal.size() < Decimais)
            decimal += u'0';
    }

    QString inteira = (Decimais > 0 && temVirgula) ? Valor.left(virgula) : Valor;
    const bool esquerda = Lado == u'E' || Lado == u'e';
    const bool direita = Lado == u'D' || Lado == u'd';
    if (inteira.size() > Tamanho && esquerda)
        while (inteira.startsWith(Preenche))
            inteira.remove(0, 1);

    if (inteira.size() > Tamanho) {
        inteira.truncate(Tamanho);
    } else {
        const qsizetype falta = qsizetype(Tamanho) - Decimais - inteira.size();
        if (falta > 0) {
            const QString enchimento(falta, Preenche);
            if (esquerda)
                inteira.prepend(enchimento);
            else if (direita)
                inteira.append(enchimento);
        }
    }

    QString resultado = inteira;
    if (comSeparador) resultado += Separador;
    return resultado + decimal;
}

void TrocarTexto(QString& Texto, const QString& De, const QString& Para) {
    if (De.isEmpty() || De == Para) return;
    Texto.replace(De, Para, Qt::CaseInsensitive);
}
