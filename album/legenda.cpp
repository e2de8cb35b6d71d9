#include "album/legenda.h"

#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/pastadados.h"
#include "plataforma/registros.h"

#include <QDir>
#include <cstring>
#include <span>

TLegenda TabLegendas[kMaxLegendas];
QString NomeArqLegenda;

namespace {
// A última carga não leu o arquivo: regravá-lo a partir da tabela zerada apagaria todas as
// legendas. Os sorteios seguem só na memória.
bool gCargaFalhou = false;
} // namespace

void CarregaLegendas() {
    NomeArqLegenda = plataforma::CaminhoComMarcas(plataforma::kLegendasComMarcas);
    std::memset(TabLegendas, 0, sizeof TabLegendas);
    const auto r = plataforma::LerRegistros<TLegenda>(
        NomeArqLegenda, [](qint64 i, const TLegenda& reg) {
            if (i >= kMaxLegendas) return false; // o que passa da tabela fica de fora
            TabLegendas[i] = reg;
            plataforma::ProcessarMensagens();
            return true;
        });
    // Um registro incompleto no fim entra com o que tem (o resto zerado): a regravação devolve
    // os bytes dele no lugar, em vez de trocá-los por zeros.
    if (!r.Cauda.isEmpty() && r.Lidos < kMaxLegendas)
        std::memcpy(&TabLegendas[r.Lidos], r.Cauda.constData(), r.Cauda.size());
    gCargaFalhou = !r.Aberto;
    if (!r.Aberto)
        plataforma::ErroAbrirArquivo(QStringLiteral("NomeArqLegenda"),
                                     plataforma::CaminhoParaMostrar(NomeArqLegenda),
                                     plataforma::TextoCausaAbertura(r.Motivo, r.Erro));
}

int SorteiaLegenda(bool SemRepetir) {
    int naoSorteadas = 0;
    for (int i = 0; i < kFigurinhas; ++i) {
        plataforma::ProcessarMensagens();
        if (TabLegendas[i].Sorteada != 1) ++naoSorteadas;
    }
    // Com 21 ou mais livres, sobram ao menos 20 entre 1 e kFigurinhasSorteaveis: o laço
    // abaixo sempre termina.
    if (naoSorteadas <= 20)
        for (int i = 0; i < kFigurinhas; ++i) {
            plataforma::ProcessarMensagens();
            TabLegendas[i].Sorteada = 0;
        }

    plataforma::Randomize();
    int d;
    do {
        d = plataforma::Random(kFigurinhas); // 0..kFigurinhas-1, todos com a mesma chance
    } while (d == 0 || (SemRepetir && TabLegendas[d - 1].Sorteada == 1));
    TabLegendas[d - 1].Sorteada = 1;

    if (gCargaFalhou) return d; // o aviso já saiu na carga
    const auto g = plataforma::GravarRegistros<TLegenda>(
        NomeArqLegenda, std::span<const TLegenda>(TabLegendas, kFigurinhas),
        [](qint64) { plataforma::ProcessarMensagens(); });
    if (!g) {
        // Uma caixa que diz o que houve; o sorteio para aqui (figura e legenda não mudam), sem
        // uma segunda caixa da guarda.
        const QString caminho = plataforma::CaminhoParaMostrar(NomeArqLegenda);
        plataforma::MostrarErroUmaVez(
            QStringLiteral("gravar %1 %2").arg(int(g.Motivo)).arg(NomeArqLegenda),
            plataforma::TextoFalhaGravacao(caminho, g.Motivo, g.Erro) +
                QStringLiteral("\rA figurinha sorteada não foi marcada no arquivo."));
        throw plataforma::ErroJaAvisado(
            QStringLiteral("Não foi possível gravar o arquivo de legendas %1.").arg(caminho));
    }
    return d;
}

void ZerarLegendas() {
    std::memset(TabLegendas, 0, sizeof TabLegendas);
    NomeArqLegenda.clear();
    gCargaFalhou = false;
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

// Zerada junto com todo o estado global (plataforma/zeragem.h).
#include "plataforma/zeragem.h"
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "album/legenda", &ZerarLegendas);
}
