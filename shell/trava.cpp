// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A parte comum da trava: as pastas, os arquivos e os textos. Travar e soltar ficam em
// trava_posix.cpp e trava_win.cpp.
#include "shell/trava.h"

#include "album/jogadores.h"
#include "plataforma/caminhos.h"
#include "plataforma/pastadados.h"
#include "plataforma/registros.h"

#include <QDir>

namespace {
// trava_posix.cpp locks and deletes through its own constant with this same text, so the two must
// change together.
const char kNomeTrava[] = ".Quiqueta.trava";
} // namespace

QStringList PastasDaTrava() {
    return plataforma::PastasGravadas();
}

// ExecutarQuiqueta hands this list to the cleanup of temporaries, after the lock is held; a newly
// rewritten file has to be added here to be covered.
QStringList ArquivosRegravados() {
    return {plataforma::CaminhoComMarcas(plataforma::kBancoComMarcas),
            plataforma::CaminhoComMarcas(plataforma::kLegendasComMarcas), CaminhoJogadores()};
}

QString NomeArquivoTrava() {
    return QString::fromLatin1(kNomeTrava);
}

// The numbers, not the order in the text, pick the arguments: %1 is the lock path and %2 is quem.
// quem brings its own line break, so an empty one leaves no blank line.
QString TextoJogoJaAberto(const QString& trava, const QString& quem) {
    return QStringLiteral("O Quiqueta já está aberto nesta pasta.\r%2"
                          "Use a janela do jogo que já está aberta: esta cópia vai fechar sem "
                          "mexer em nada.\r\r"
                          "Quem segura a pasta é o arquivo de trava\r%1\r"
                          "A trava se solta sozinha quando aquele jogo fecha; apagar o arquivo "
                          "não adianta.")
        .arg(QDir::toNativeSeparators(trava), quem.isEmpty() ? QString() : quem + u'\r');
}

// Speaks of the last Travar call, from the result, path and error it stored; before any call the
// result is Travada and the text is empty.
QString TravaDoJogo::Mensagem() const {
    switch (resultado_) {
    case Resultado::Travada:
        return {};
    case Resultado::Ocupada:
        return TextoJogoJaAberto(problema_, quem_);
    case Resultado::NaoComum:
        return QStringLiteral("O arquivo de trava do Quiqueta\r%1\rnão é um arquivo comum: é "
                              "uma pasta, um link ou um canal com esse nome.\r"
                              "O Quiqueta não vai abrir, para não gravar por cima de outra "
                              "cópia. Apague esse item e abra o jogo de novo.")
            .arg(problema_);
    case Resultado::Falhou:
        break;
    }
    // Only Falhou gets here. erro_ holds the system error kept by Travar, and the advice to free
    // space is added just for DiscoCheio.
    const plataforma::Causa causa = plataforma::CausaDoErro(erro_);
    return QStringLiteral("Não foi possível criar o arquivo de trava do Quiqueta\r%1\r%2\r"
                          "O Quiqueta não vai abrir: sem a trava, duas cópias abertas gravariam "
                          "uma por cima da outra e perderiam jogadores.%3")
        .arg(problema_, plataforma::TextoCausaAbertura(causa, erro_),
             causa == plataforma::Causa::DiscoCheio
                 ? QStringLiteral(" Libere espaço no disco e abra o jogo de novo.")
                 : QString());
}

TravaDoJogo::TravaDoJogo() = default;
// The locks last as long as this object, so it has to outlive every write to the folders;
// ExecutarQuiqueta keeps it until the message loop returns.
TravaDoJogo::~TravaDoJogo() { Soltar(); }

// Empty after a failed Travar, which releases what it had taken. On POSIX each Id is the device
// and inode, so a folder reached by two paths appears once.
QList<plataforma::Identidade> TravaDoJogo::Pastas() const {
    QList<plataforma::Identidade> r;
    for (const Trava& t : travas_)
        r << t.Id;
    return r;
}
