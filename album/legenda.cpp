// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/legenda.h"

#include "plataforma/aleatorio.h"
#include "plataforma/arquivotabela.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/pastadados.h"
#include "plataforma/zeragem.h"

#include <cstring>

TLegenda TabLegendas[kMaxLegendas];
QString NomeArqLegenda;

namespace {
// O que as legendas têm de próprio; o resto da política é a de todo arquivo de registros. Cada
// sorteio regrava exatamente kFigurinhas registros: o que passa da tabela fica de fora, e um
// registro incompleto no fim entra na sua vaga com o resto zerado.
constexpr plataforma::DescricaoArquivo kArquivoLegendas{
    .Tamanho = sizeof(TLegenda),
    .Capacidade = kMaxLegendas,
    .Excedentes = plataforma::PoliticaExcedentes::Ignorar,
    .Cauda = plataforma::PoliticaCauda::NaVaga,
    .VariavelNaCaixa = u"NomeArqLegenda",
    .AposFalhaGravar = u"A figurinha sorteada não foi marcada no arquivo.",
};
plataforma::ArquivoTabela gArquivo(kArquivoLegendas);
} // namespace

void CarregaLegendas() {
    NomeArqLegenda = plataforma::CaminhoComMarcas(plataforma::kLegendasComMarcas);
    // Se a carga falha, os sorteios seguem só na memória: regravar o arquivo a partir da
    // tabela zerada apagaria todas as legendas.
    gArquivo.Carregar(
        NomeArqLegenda,
        [](qint64 i, const char* bytes) { std::memcpy(&TabLegendas[i], bytes, sizeof(TLegenda)); },
        [] { std::memset(TabLegendas, 0, sizeof TabLegendas); });
}

void CarregaLegendasSeFaltam() {
    if (NomeArqLegenda.isEmpty()) CarregaLegendas();
}

int SorteiaLegenda(bool SemRepetir) {
    int naoSorteadas = 0;
    for (int i = 0; i < kFigurinhas; ++i)
        if (TabLegendas[i].Sorteada != 1) ++naoSorteadas;
    // Com 21 ou mais livres, sobram ao menos 20 entre 1 e kFigurinhasSorteaveis: o laço
    // abaixo sempre termina.
    if (naoSorteadas <= 20)
        for (int i = 0; i < kFigurinhas; ++i)
            TabLegendas[i].Sorteada = 0;

    plataforma::Randomize();
    int d;
    do {
        d = plataforma::Random(kFigurinhas); // 0..kFigurinhas-1, todos com a mesma chance
    } while (d == 0 || (SemRepetir && TabLegendas[d - 1].Sorteada == 1));
    TabLegendas[d - 1].Sorteada = 1;

    using Gravado = plataforma::ArquivoTabela::Gravado;
    if (gArquivo.Gravar(NomeArqLegenda, reinterpret_cast<const char*>(TabLegendas), kFigurinhas) ==
        Gravado::Falhou)
        // A caixa já disse o que houve; o sorteio para aqui (figura e legenda não mudam), sem
        // uma segunda caixa da guarda.
        throw plataforma::ErroJaAvisado(
            QStringLiteral("Não foi possível gravar o arquivo de legendas %1.")
                .arg(plataforma::CaminhoParaMostrar(NomeArqLegenda)));
    return d;
}

void ZerarLegendas() {
    std::memset(TabLegendas, 0, sizeof TabLegendas);
    NomeArqLegenda.clear();
    gArquivo.Zerar();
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
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "album/legenda", &ZerarLegendas);
}
