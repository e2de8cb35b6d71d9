// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/questoes.h"

#include "plataforma/arquivotabela.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/pastadados.h"
#include "plataforma/zeragem.h"
#include "match/decodifica.h"

#include <algorithm>
#include <cstring>

TRegQuestao TabQuestoes[kMaxQuestoes + 1];
TRegQuestao TabQuestoesArq[kMaxQuestoes + 1];
std::int32_t QtdQuestoes = 0;
QString NomeArqQuest;

namespace {

// O que o banco tem de próprio; o resto da política é a de todo arquivo de registros. Um banco
// maior que a tabela tem só as primeiras questões carregadas, e as demais voltam intactas.
constexpr plataforma::DescricaoArquivo kArquivoQuestoes{
    .Tamanho = sizeof(TRegQuestao),
    .Capacidade = kMaxQuestoes,
    .ExigeEscrita = true,
    // Só regrava o que uma carga abriu: nunca troca o banco por tabelas vazias.
    .GravaSemCarga = false,
    .VariavelNaCaixa = u"NomeArqQuest",
    .AposFalhaGravar = u"As questões desta partida continuam valendo como não feitas.",
};
plataforma::ArquivoTabela gArquivo(kArquivoQuestoes);

// Chave de cada posição carregada pode ser usada.
bool gChaveBoa[kMaxQuestoes + 1];

QString CaminhoMostrado() {
    return plataforma::CaminhoParaMostrar(NomeArqQuest);
}

// Decodifica direto no campo de destino (outro objeto): mesma regra de DecodificaCampo.
// O texto decodificado tem o tamanho do guardado, que já cabe na capacidade do campo.
template <std::size_t N>
void Decodifica(const plataforma::TextoCurto<N>& origem, int k,
                plataforma::TextoCurto<N>& destino) {
    const QByteArrayView guardado(origem.Dados, static_cast<qsizetype>(origem.TamanhoValido()));
    destino.Tamanho = static_cast<std::uint8_t>(DecodificaEm(guardado, k, destino.Dados));
}

} // namespace

void DecodificaRegistro(const TRegQuestao& arquivo, TRegQuestao& destino) {
    // A chave é a mesma nos cinco campos: lida uma vez (e, se não serve, antes de tudo).
    const int k = DeslocamentoChave(
        QByteArrayView(arquivo.Chave.Dados, static_cast<qsizetype>(arquivo.Chave.TamanhoValido())));
    TRegQuestao r = arquivo;
    Decodifica(arquivo.Pergunta, k, r.Pergunta);
    Decodifica(arquivo.OpCerta, k, r.OpCerta);
    Decodifica(arquivo.OpErrada1, k, r.OpErrada1);
    Decodifica(arquivo.OpErrada2, k, r.OpErrada2);
    Decodifica(arquivo.Complemento, k, r.Complemento);
    destino = r;
}

void CarregaQuestoes() {
    NomeArqQuest = plataforma::CaminhoComMarcas(plataforma::kBancoComMarcas);
    std::int32_t lidos = 0;
    const auto c = gArquivo.Carregar(
        NomeArqQuest,
        [&](qint64, const char* bytes) {
            ++lidos;
            std::memcpy(&TabQuestoes[lidos], bytes, sizeof(TRegQuestao));
            std::memcpy(&TabQuestoesArq[lidos], bytes, sizeof(TRegQuestao));
        },
        [] { QtdQuestoes = 0; });
    if (c.Resultado == plataforma::ArquivoTabela::Como::Falhou) return;
    QtdQuestoes = lidos;

    // Uma chave inutilizável não interrompe a carga: o registro fica fora do sorteio (para
    // não mostrar texto embaralhado) e a caixa de erro sai uma vez só, no fim.
    int ruins = 0, primeira = 0;
    QString motivo;
    for (int i = 1; i <= QtdQuestoes; ++i) {
        try {
            DecodificaRegistro(TabQuestoesArq[i], TabQuestoes[i]);
            gChaveBoa[i] = true;
        } catch (const plataforma::ErroConversao& e) {
            gChaveBoa[i] = false;
            if (ruins++ == 0) {
                primeira = i;
                motivo = e.Mensagem();
            }
        }
    }
    if (ruins > 0) {
        const QString resumo =
            ruins == 1 ? QStringLiteral("1 questão com chave inválida fica fora do sorteio.")
                       : QStringLiteral("%1 questões com chave inválida ficam fora do sorteio.")
                             .arg(ruins);
        plataforma::MostrarErro(QStringLiteral("Questão %1 de %2: %3\r%4")
                                    .arg(primeira)
                                    .arg(CaminhoMostrado(), motivo, resumo));
    }
}

void GravaQuestoes() {
    gArquivo.Gravar(NomeArqQuest, reinterpret_cast<const char*>(&TabQuestoesArq[1]), QtdQuestoes);
}

namespace {
bool Utilizavel(int i) {
    return i >= 1 && i <= QtdQuestoes && TabQuestoes[i].NumRegistro == i && gChaveBoa[i];
}
} // namespace

bool QuestaoSorteavel(int i) {
    return Utilizavel(i) && TabQuestoes[i].JaFeita != 1;
}

int QtdQuestoesUtilizaveis() {
    int n = 0;
    for (int i = 1; i <= QtdQuestoes; ++i)
        n += Utilizavel(i) ? 1 : 0;
    return n;
}

int LimpaMarcasFeitas(const std::vector<int>& manter) {
    int limpas = 0;
    for (int i = 1; i <= QtdQuestoes; ++i) {
        if (!Utilizavel(i) || TabQuestoes[i].JaFeita != 1) continue;
        if (std::find(manter.begin(), manter.end(), i) != manter.end()) continue;
        TabQuestoes[i].JaFeita = 0;
        TabQuestoesArq[i].JaFeita = 0;
        ++limpas;
    }
    return limpas;
}

int QtdQuestoesSorteaveis() {
    int n = 0;
    for (int i = 1; i <= QtdQuestoes; ++i)
        n += QuestaoSorteavel(i) ? 1 : 0;
    return n;
}

void MarcaQuestaoFeita(int i) {
    if (i < 1 || i > QtdQuestoes) return;
    TabQuestoes[i].JaFeita = 1;
    TabQuestoesArq[i].JaFeita = 1;
}

int NivelDaQuestao(int i) {
    if (i < 1 || i > QtdQuestoes) return kNivelNenhum;
    return NivelValido(TabQuestoes[i].Nivel);
}

void ZerarQuestoes() {
    std::memset(TabQuestoes, 0, sizeof TabQuestoes);
    std::memset(TabQuestoesArq, 0, sizeof TabQuestoesArq);
    std::memset(gChaveBoa, 0, sizeof gChaveBoa);
    QtdQuestoes = 0;
    NomeArqQuest.clear();
    gArquivo.Zerar();
}

// Zerada junto com todo o estado global (plataforma/zeragem.h).
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "match/questoes", &ZerarQuestoes);
}
