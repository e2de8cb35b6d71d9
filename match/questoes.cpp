#include "match/questoes.h"

#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/pastadados.h"
#include "plataforma/registros.h"
#include "shell/decodifica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

TRegQuestao TabQuestoes[kMaxQuestoes + 1];
TRegQuestao TabQuestoesArq[kMaxQuestoes + 1];
std::int32_t QtdQuestoes = 0;
QString NomeArqQuest;

namespace {

// A última carga abriu o arquivo: só então a regravação pode substituí-lo.
bool gArquivoAberto = false;
// Registros além da capacidade das tabelas, guardados para voltarem ao arquivo.
QByteArray gExcedentes;
// Bytes de um registro incompleto no fim do arquivo: voltam depois de todos, como vieram.
QByteArray gCauda;
// Chave de cada posição carregada pode ser usada.
bool gChaveBoa[kMaxQuestoes + 1];

constexpr qsizetype kTamRegistro = sizeof(TRegQuestao);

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

bool Gravavel(const QString& caminho) {
    // Mesmo critério da regravação: sem permissão de escrita não se carrega, nem como root.
    const QFileInfo info(caminho);
    return !info.exists() || (info.permissions() & QFile::WriteOwner);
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
    gArquivoAberto = false;
    gExcedentes.clear();
    gCauda.clear();
    QtdQuestoes = 0;

    std::int32_t lidos = 0;
    plataforma::LeituraRegistros r;
    if (!Gravavel(NomeArqQuest))
        r.Motivo = plataforma::Causa::SemPermissao;
    else
        r = plataforma::LerRegistrosBrutos(
            NomeArqQuest, kTamRegistro,
            [&](qint64 n, const char* bytes) {
                plataforma::ProcessarMensagens();
                if (n < kMaxQuestoes) {
                    ++lidos;
                    std::memcpy(&TabQuestoes[lidos], bytes, kTamRegistro);
                    std::memcpy(&TabQuestoesArq[lidos], bytes, kTamRegistro);
                } else {
                    gExcedentes.append(bytes, kTamRegistro);
                }
                return true;
            },
            /*exigeEscrita=*/true);
    if (!r.Aberto) {
        gExcedentes.clear();
        plataforma::ErroAbrirArquivo(QStringLiteral("NomeArqQuest"), CaminhoMostrado(),
                                     plataforma::TextoCausaAbertura(r.Motivo, r.Erro));
        return;
    }
    gArquivoAberto = true;
    QtdQuestoes = lidos;
    gCauda = r.Cauda;

    // Uma chave inutilizável não interrompe a carga: o registro fica fora do sorteio (para
    // não mostrar texto embaralhado) e a caixa de erro sai uma vez só, no fim.
    int ruins = 0, primeira = 0;
    QString motivo;
    for (int i = 1; i <= QtdQuestoes; ++i) {
        plataforma::ProcessarMensagens();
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
    if (!gArquivoAberto) return;
    const auto antes = [](qint64) { plataforma::ProcessarMensagens(); };
    plataforma::Gravacao ok;
    if (gExcedentes.isEmpty()) {
        ok = plataforma::GravarRegistrosBrutos(NomeArqQuest,
                                               reinterpret_cast<const char*>(&TabQuestoesArq[1]),
                                               kTamRegistro, QtdQuestoes, antes, gCauda);
    } else {
        QByteArray tudo;
        tudo.reserve(QtdQuestoes * kTamRegistro + gExcedentes.size());
        tudo.append(reinterpret_cast<const char*>(&TabQuestoesArq[1]), QtdQuestoes * kTamRegistro);
        tudo.append(gExcedentes);
        ok = plataforma::GravarRegistrosBrutos(NomeArqQuest, tudo.constData(), kTamRegistro,
                                               tudo.size() / kTamRegistro, antes, gCauda);
    }
    if (!ok)
        plataforma::MostrarErroUmaVez(
            QStringLiteral("gravar %1 %2").arg(int(ok.Motivo)).arg(NomeArqQuest),
            plataforma::TextoFalhaGravacao(CaminhoMostrado(), ok.Motivo, ok.Erro) +
                QStringLiteral("\rAs questões desta partida continuam valendo como não feitas."));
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

void ZerarQuestoes() {
    std::memset(TabQuestoes, 0, sizeof TabQuestoes);
    std::memset(TabQuestoesArq, 0, sizeof TabQuestoesArq);
    std::memset(gChaveBoa, 0, sizeof gChaveBoa);
    QtdQuestoes = 0;
    NomeArqQuest.clear();
    gArquivoAberto = false;
    gExcedentes.clear();
    gCauda.clear();
}

// Zerada junto com todo o estado global (plataforma/zeragem.h).
#include "plataforma/zeragem.h"
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "match/questoes", &ZerarQuestoes);
}
