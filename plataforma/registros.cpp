// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/registros.h"
// A parte comum dos arquivos de registros: os textos das falhas e a costura do disco. O que
// fala com o sistema de arquivos fica em registros_posix.cpp e registros_win.cpp.
#include "plataforma/registros.h"

namespace plataforma {

namespace {
// Gives the record-file code its platform-neutral pieces. Failures arrive as a Causa plus a system
// error code; one function words failed opens and the other failed writes, and both turn to
// TextoDoErro for the system's own phrase when the cause has no text of its own. The disk seam
// supplies the object the writer consults before committing, and the raw-record writer only
// reshapes its arguments for GravarEmPedacos, which does the disk work.
class DiscoReal : public Disco {
public:
    // The POSIX writer asks this once per record, before any byte goes out; true drops the
    // temporary file and reports DiscoCheio.
    bool FalharAoGravar(const QString&, qint64) override { return false; }
    // Asked after the temporary is written and synced but before the rename, so true still leaves
    // the old file in place.
    bool FalharAoTrocar(const QString&) override { return false; }
};
} // namespace

Costura<Disco>& CosturaDisco() {
    // Built on the first call, so code running during static initialisation in another source file
    // can't meet it unconstructed.
    static Costura<Disco> c([]() -> std::unique_ptr<Disco> { return std::make_unique<DiscoReal>(); });
    return c;
}

// `erro` matters only for Outra; the other causes have fixed sentences, which is why callers may
// leave it at 0.
QString TextoCausaAbertura(Causa causa, int erro) {
    switch (causa) {
    case Causa::Nenhuma:
        return {};
    case Causa::Ausente:
        return QStringLiteral("O arquivo não existe.");
    case Causa::NaoComum:
        return QStringLiteral("Isto não é um arquivo comum: é uma pasta, um canal ou um "
                              "dispositivo com o nome do arquivo.");
    case Causa::SemPermissao:
        return QStringLiteral("Sem permissão para abrir o arquivo: ele ou a pasta dele estão "
                              "protegidos.");
    case Causa::SoLeitura:
        return QStringLiteral("A pasta é somente leitura: o arquivo não pode ser gravado nela.");
    case Causa::DiscoCheio:
        return QStringLiteral("O disco está cheio.");
    // On a POSIX read this means the name became a link between the check and the open (ELOOP).
    case Causa::Trocado:
        return QStringLiteral("O arquivo foi trocado por outro depois que o jogo o leu.");
    case Causa::LinkAlheio:
        return QStringLiteral("O nome do arquivo é um link criado por outro usuário do "
                              "computador, e o jogo não segue links de outros usuários.");
    case Causa::LinkQuebrado:
        return QStringLiteral("O nome do arquivo é um link que aponta para um arquivo que não "
                              "existe, e o jogo não cria arquivos através de links.");
    case Causa::Grande:
        return QStringLiteral("O arquivo é grande demais para ser deste jogo.");
    // Leaves the switch for the sentence built from the system code, such as ELOOP after 40 link
    // hops.
    case Causa::Outra:
        break;
    }
    return QStringLiteral("O sistema respondeu: %1.").arg(TextoDoErro(erro));
}

QString TextoFalhaGravacao(const QString& caminho, Causa causa, int erro) {
    switch (causa) {
    case Causa::DiscoCheio:
        return QStringLiteral("O disco está cheio: não foi possível gravar\r%1\r"
                              "Libere espaço no disco. O arquivo ficou como estava.")
            .arg(caminho);
    case Causa::SemPermissao:
        return QStringLiteral("Sem permissão para gravar\r%1\r"
                              "O arquivo ou a pasta dele estão protegidos contra escrita. O "
                              "arquivo ficou como estava.")
            .arg(caminho);
    case Causa::SoLeitura:
        return QStringLiteral("A pasta é somente leitura: não foi possível gravar\r%1\r"
                              "O arquivo ficou como estava.")
            .arg(caminho);
    case Causa::NaoComum:
        return QStringLiteral("Não foi possível gravar\r%1\r"
                              "No lugar do arquivo há uma pasta, um canal ou um dispositivo, "
                              "que o jogo não substitui.")
            .arg(caminho);
    // A missing file alone is not a failure here, since the POSIX writer creates it; this cause
    // comes from a folder that can't be found.
    case Causa::Ausente:
        return QStringLiteral("Não foi possível gravar\r%1\rA pasta do arquivo não existe mais.")
            .arg(caminho);
    case Causa::Trocado:
        return QStringLiteral("Não foi possível gravar\r%1\rO arquivo foi trocado por outro "
                              "(ou por um link) depois que o jogo o leu; o jogo não grava por "
                              "cima do que não leu. O arquivo ficou como estava. Confira quem "
                              "mexeu nele, ou tire o arquivo estranho dali.")
            .arg(caminho);
    case Causa::LinkAlheio:
        return QStringLiteral("Não foi possível gravar\r%1\rO nome do arquivo é um link criado "
                              "por outro usuário do computador, e o jogo não segue links de "
                              "outros usuários. Nada foi gravado. Apague o link, ou jogue numa "
                              "pasta só sua.")
            .arg(caminho);
    case Causa::LinkQuebrado:
        return QStringLiteral("Não foi possível gravar\r%1\rO nome do arquivo é um link que "
                              "aponta para um arquivo que não existe, e o jogo não cria arquivos "
                              "através de links. Nada foi gravado. Apague o link e tente de novo.")
            .arg(caminho);
    case Causa::Grande:
    case Causa::Nenhuma:
    case Causa::Outra:
        break;
    }
    // Both values go in with a single arg call, so a path that itself contains "%2" is not
    // mistaken for the second placeholder.
    return QStringLiteral("Não foi possível gravar\r%1\rO sistema respondeu: %2. O arquivo "
                          "ficou como estava.")
        .arg(caminho, TextoDoErro(erro));
}

// `dados` must hold quantidade * tamanho contiguous bytes. PrepararCopia with 1200 bytes and
// 576-byte records passes 2 records (1152 bytes) and a 48-byte `cauda`.
Gravacao GravarRegistrosBrutos(const QString& caminho, const char* dados, qsizetype tamanho,
                               qint64 quantidade, const std::function<void(qint64)>& antesDeCada,
                               const QByteArray& cauda) {
    // The pieces are views, so both buffers must stay alive and unchanged until the call returns,
    // `antesDeCada` included. No expected identity is passed, so a file replaced since it was read
    // is not detected by that check.
    return GravarEmPedacos(caminho, {QByteArrayView(dados, quantidade * tamanho), cauda},
                           quantidade, antesDeCada);
}

} // namespace plataforma
