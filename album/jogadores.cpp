// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/jogadores.h"

#include "plataforma/arquivotabela.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/pastadados.h"
#include "plataforma/zeragem.h"

#include <QFileInfo>
#include <cstring>

// Keeps the player table in memory and exchanges it with the album file as raw fixed-size records.
// JogadorAtual is a separate copy, not a reference into Jogadores: changes made to it reach the
// file only if GuardarJogadorAtual runs before GravarJogadores. gArquivo does the reading and
// writing, holds the records that do not fit in the table and knows whether a write is still
// pending.
TJogador Jogadores[kMaxJogadores + 1];
std::int32_t QtdJogadores = 0;
TJogador JogadorAtual;
std::int32_t NumJogadorAtual = 0;

namespace {

constexpr qsizetype kTamRegistro = sizeof(TJogador);

// O que a lista tem de próprio; o resto da política é a de todo arquivo de registros. Um
// jogador nunca é perdido pelo jogo: os registros além da tabela voltam ao arquivo como vieram.
constexpr plataforma::DescricaoArquivo kArquivoJogadores{
    .Tamanho = kTamRegistro,
    .Capacidade = kMaxJogadores,
    .CriaAusente = true,
    .MemoriaAposFalha = true,
    .CaminhoCompleto = true,
    .FalhaCarga = u"Não foi possível ler a lista de jogadores no arquivo\r%1\r%2\r"
                  u"Confira se o arquivo pode ser lido. Ele não foi alterado.",
    .AposFalhaGravar = u"Os jogadores continuam na memória: o jogo tenta gravá-los de novo "
                       u"na próxima gravação e ao fechar.",
};
plataforma::ArquivoTabela gArquivo(kArquivoJogadores);

// Converts a sticker number to an index in TJogador::Album. DeslocamentoFigurinha counts from the
// start of the record and Album starts at byte 82, so sticker 1 is at 108 - 82 = 26 and sticker
// 1200 at 19292 - 82 = 19210. The range check comes first because other numbers could index
// outside the array.
std::size_t PosicaoNoAlbum(int n) {
    if (n < 1 || n > kFigurinhasAlbum)
        throw plataforma::Erro(
            QStringLiteral("Figurinha %1 fora do álbum (1 a %2).").arg(n).arg(kFigurinhasAlbum));
    return DeslocamentoFigurinha(n) - offsetof(TJogador, Album);
}

// JogadorAtual como o último registro "do arquivo" que está na memória.
void UltimoComoAtual() {
    // Excess records come after the table in the file, so the last of them, if there is one, is
    // the last record. With 53 records there are 3 extras, and the copy starts at byte 2 * 19304 =
    // 38608.
    const qsizetype extras = gArquivo.QtdExcedentes();
    if (extras > 0)
        std::memcpy(&JogadorAtual, gArquivo.Excedentes().data() + (extras - 1) * kTamRegistro,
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
    using Como = plataforma::ArquivoTabela::Como;
    CargaJogadores c;
    const auto carga = gArquivo.Carregar(
        CaminhoJogadores(),
        [&](qint64, const char* b) {
            // The increment comes before the copy because position 0 is unused: the first record
            // goes to position 1. This relies on the reset callback below having set QtdJogadores
            // to 0.
            std::memcpy(&Jogadores[++QtdJogadores], b, kTamRegistro);
            if (aoListar) aoListar(QtdJogadores, Jogadores[QtdJogadores]);
        },
        [] {
            std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
            std::memset(Jogadores, 0, sizeof Jogadores);
            QtdJogadores = 0;
        });
    switch (carga.Resultado) {
    case Como::DaMemoria:
        // A lista sai da memória, que tem o que o arquivo ainda não tem.
        c.ArquivoExiste = true;
        c.Lidos = QtdJogadores + static_cast<int>(gArquivo.QtdExcedentes());
        // Repeats the notifications from the table, so a caller that fills a list gets the same
        // calls as after a read.
        if (aoListar)
            for (int n = 1; n <= QtdJogadores; ++n)
                aoListar(n, Jogadores[n]);
        break;
    case Como::Criado:
        // A newly created file has no last record, so this case, like a failed read, returns
        // before UltimoComoAtual.
        return c;
    case Como::Falhou:
        c.ArquivoExiste = true;
        c.Falhou = true;
        return c;
    case Como::Lido:
        c.ArquivoExiste = true;
        c.Lidos = static_cast<int>(carga.NoArquivo);
        break;
    }
    UltimoComoAtual();
    return c;
}

bool GravarJogadores() {
    // Writing starts at position 1 and takes QtdJogadores consecutive records. Any result other
    // than Sim is reported as false.
    return gArquivo.Gravar(CaminhoJogadores(), reinterpret_cast<const char*>(&Jogadores[1]),
                           QtdJogadores) == plataforma::ArquivoTabela::Gravado::Sim;
}

void GravarJogadoresAoSair() {
    // The loop ends when nothing is pending, when a write succeeds or when the player chooses to
    // leave without saving.
    while (gArquivo.Pendente()) {
        plataforma::NovaExibicao(); // a caixa da falha sai de novo, se for o caso
        if (GravarJogadores()) return;
        if (!plataforma::Escolher(
                QStringLiteral("Os jogadores não foram gravados no arquivo\r%1\r"
                               "Se o jogo fechar agora, o que mudou desde a última gravação (um "
                               "jogador novo, figurinhas) se perde. Resolva o problema (libere "
                               "espaço no disco, por exemplo) e tente de novo.")
                    .arg(plataforma::CaminhoParaMostrar(QFileInfo(CaminhoJogadores()).absoluteFilePath())),
                QStringLiteral("Tentar de novo"), QStringLiteral("Sair sem gravar")))
            return;
    }
}

void GuardarJogadorAtual() {
    // With nobody chosen the number is 0, and the copy would land in the unused position.
    if (NumJogadorAtual < 1 || NumJogadorAtual > kMaxJogadores) return;
    Jogadores[NumJogadorAtual] = JogadorAtual;
}

int AcrescentarJogador(const QString& nome, const QString& eMail) {
    if (QtdJogadores >= kMaxJogadores) return 0;
    ++QtdJogadores;
    TJogador& j = Jogadores[QtdJogadores];
    // Clears the sticker counters and also the unused bytes, which are written to the file with
    // the rest of the record.
    std::memset(&j, 0, sizeof j);
    j.Nome.DefinirTexto(nome.left(30));
    j.eMail.DefinirTexto(eMail.left(50));
    NumJogadorAtual = QtdJogadores;
    // Copied only after the name and e-mail are set, so both versions match. The previous contents
    // of JogadorAtual are replaced without being stored; call GuardarJogadorAtual first to keep
    // them.
    JogadorAtual = j;
    return QtdJogadores;
}

bool EscolherJogador(int n) {
    if (n < 1 || n > QtdJogadores) return false;
    NumJogadorAtual = n;
    // Like AcrescentarJogador, this overwrites the working copy, so stickers added for the
    // previous player must already be stored in the table.
    JogadorAtual = Jogadores[n];
    return true;
}

void ZerarJogadores() {
    std::memset(Jogadores, 0, sizeof Jogadores);
    std::memset(&JogadorAtual, 0, sizeof JogadorAtual);
    QtdJogadores = 0;
    NumJogadorAtual = 0;
    // gArquivo has state of its own, such as the excess records, so it is reset together with the
    // table.
    gArquivo.Zerar();
}

// Zerada junto com todo o estado global (plataforma/zeragem.h).
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Dados, "album/jogadores", &ZerarJogadores);
}
