#include "album/jogadores.h"

#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/pastadados.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

TJogador Jogadores[kMaxJogadores + 1];
std::int32_t QtdJogadores = 0;
TJogador JogadorAtual;
std::int32_t NumJogadorAtual = 0;

namespace {

constexpr qsizetype kTamRegistro = sizeof(TJogador);

// Registros do arquivo além da tabela, como vieram: um jogador nunca é perdido pelo jogo.
QByteArray gExcedentes;
// Bytes de um registro incompleto no fim do arquivo: voltam depois de todos, como vieram.
QByteArray gCauda;
// A última carga achou o arquivo mas não conseguiu lê-lo: gravar apagaria os jogadores.
bool gLeituraFalhou = false;
// A última gravação falhou: a memória tem o que o arquivo não tem.
bool gPendente = false;

std::size_t PosicaoNoAlbum(int n) {
    if (n < 1 || n > kFigurinhasAlbum)
        throw plataforma::Erro(
            QStringLiteral("Figurinha %1 fora do álbum (1 a %2).").arg(n).arg(kFigurinhasAlbum));
    return DeslocamentoFigurinha(n) - offsetof(TJogador, Album);
}

QString CaminhoMostrado() {
    return plataforma::CaminhoParaMostrar(QFileInfo(CaminhoJogadores()).absoluteFilePath());
}

// JogadorAtual como o último registro "do arquivo" que está na memória.
void UltimoComoAtual() {
    const qsizetype extras = gExcedentes.size() / kTamRegistro;
    if (extras > 0)
        std::memcpy(&JogadorAtual, gExcedentes.constData() + (extras - 1) * kTamRegistro,
                    kTamRegistro);
    else if (QtdJogadores > 0)
        JogadorAtual = Jogadores[QtdJogadores];
    else
        std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
}

} // namespace

std::uint8_t& TJogador::Figurinhas(int n) {
    return Album[PosicaoNoAlbum(n)];
}
std::uint8_t TJogador::Figurinhas(int n) const {
    return Album[PosicaoNoAlbum(n)];
}

QString CaminhoJogadores() {
    return plataforma::CaminhoLista(QStringLiteral(".\\DROVAlbum.dvs"));
}

CargaJogadores CarregarJogadores(const std::function<void(int, const TJogador&)>& aoListar) {
    CargaJogadores c;
    if (gPendente && !gLeituraFalhou) {
        // O arquivo ficou para trás numa gravação que falhou: relê-lo perderia os jogadores
        // novos. A lista sai da memória, e a próxima gravação tenta de novo.
        c.ArquivoExiste = true;
        c.Lidos = QtdJogadores + static_cast<int>(gExcedentes.size() / kTamRegistro);
        for (int n = 1; n <= QtdJogadores; ++n) {
            plataforma::ProcessarMensagens();
            if (aoListar) aoListar(n, Jogadores[n]);
        }
        UltimoComoAtual();
        return c;
    }

    std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
    std::memset(Jogadores, 0, sizeof Jogadores);
    QtdJogadores = 0;
    gExcedentes.clear();
    gCauda.clear();
    gLeituraFalhou = false;
    gPendente = false;

    const QString caminho = CaminhoJogadores();
    if (!QFileInfo::exists(caminho)) {
        // Primeira vez nesta pasta: o arquivo nasce vazio. Se a pasta não deixa criar, quem
        // avisa é a gravação ao fim da lista.
        plataforma::GravarRegistrosBrutos(caminho, nullptr, kTamRegistro, 0);
        return c;
    }
    c.ArquivoExiste = true;
    const auto r =
        plataforma::LerRegistrosBrutos(caminho, kTamRegistro, [&](qint64 i, const char* b) {
            plataforma::ProcessarMensagens();
            std::memcpy(&JogadorAtual, b, kTamRegistro);
            if (i < kMaxJogadores) {
                Jogadores[++QtdJogadores] = JogadorAtual;
                if (aoListar) aoListar(QtdJogadores, JogadorAtual);
            } else {
                gExcedentes.append(b, kTamRegistro);
            }
            return true;
        });
    if (!r.Aberto) {
        gLeituraFalhou = true;
        c.Falhou = true;
        std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
        plataforma::MostrarErro(
            QStringLiteral("Não foi possível ler a lista de jogadores no arquivo\r%1\r%2\r"
                           "Confira se o arquivo pode ser lido. Ele não foi alterado.")
                .arg(CaminhoMostrado(), plataforma::TextoCausaAbertura(r.Motivo, r.Erro)));
        return c;
    }
    c.Lidos = static_cast<int>(r.Lidos);
    gCauda = r.Cauda;
    return c;
}

bool GravarJogadores() {
    if (gLeituraFalhou) return false; // quem leu mal não regrava: o aviso já saiu na carga
    QByteArray tudo;
    tudo.reserve(QtdJogadores * kTamRegistro + gExcedentes.size());
    tudo.append(reinterpret_cast<const char*>(&Jogadores[1]), QtdJogadores * kTamRegistro);
    tudo.append(gExcedentes);
    const auto g = plataforma::GravarRegistrosBrutos(CaminhoJogadores(), tudo.constData(),
                                                     kTamRegistro, tudo.size() / kTamRegistro,
                                                     {}, gCauda);
    if (g) {
        gPendente = false;
        return true;
    }
    gPendente = true;
    plataforma::MostrarErroUmaVez(
        QStringLiteral("gravar %1 %2").arg(int(g.Motivo)).arg(CaminhoJogadores()),
        plataforma::TextoFalhaGravacao(CaminhoMostrado(), g.Motivo, g.Erro) +
            QStringLiteral("\rOs jogadores continuam na memória até o jogo fechar: a "
                           "próxima gravação tenta de novo."));
    return false;
}

void GuardarJogadorAtual() {
    if (NumJogadorAtual < 1 || NumJogadorAtual > kMaxJogadores) return;
    Jogadores[NumJogadorAtual] = JogadorAtual;
}

int AcrescentarJogador(const QString& nome, const QString& eMail) {
    if (QtdJogadores >= kMaxJogadores) return 0;
    ++QtdJogadores;
    TJogador& j = Jogadores[QtdJogadores];
    std::memset(&j, 0, sizeof j);
    j.Nome.DefinirTexto(nome.left(30));
    j.eMail.DefinirTexto(eMail.left(50));
    NumJogadorAtual = QtdJogadores;
    JogadorAtual = j;
    return QtdJogadores;
}

bool EscolherJogador(int n) {
    if (n < 1 || n > QtdJogadores) return false;
    NumJogadorAtual = n;
    JogadorAtual = Jogadores[n];
    return true;
}

void ZerarJogadores() {
    std::memset(Jogadores, 0, sizeof Jogadores);
    std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
    QtdJogadores = 0;
    NumJogadorAtual = 0;
    gExcedentes.clear();
    gCauda.clear();
    gLeituraFalhou = false;
    gPendente = false;
}

// Zerada junto com todo o estado global (plataforma/zeragem.h).
#include "plataforma/zeragem.h"
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "album/jogadores", &ZerarJogadores);
}
