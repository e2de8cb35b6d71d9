#include "shell/trava.h"

#include "plataforma/pastadados.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString NomeArquivoTrava() {
    return QStringLiteral(".Quiqueta.trava");
}

QString TextoJogoJaAberto(const QString& trava) {
    return QStringLiteral("O Quiqueta já está aberto nesta pasta.\r"
                          "Use a janela do jogo que já está aberta: esta cópia vai fechar sem "
                          "mexer em nada.\r\r"
                          "Se nenhum Quiqueta estiver aberto, apague o arquivo\r%1")
        .arg(QDir::toNativeSeparators(trava));
}

TravaDoJogo::TravaDoJogo() = default;
TravaDoJogo::~TravaDoJogo() = default;

bool TravaDoJogo::Travar() {
    travas_.clear();
    ocupada_.clear();
    // As pastas em que esta execução grava (a do programa ou a de dados do jogador, e a de
    // trabalho ou a de dados), já sem repetir.
    for (const QString& pasta : plataforma::PastasGravadas()) {
        auto trava = std::make_unique<QLockFile>(QDir(pasta).filePath(NomeArquivoTrava()));
        // Um jogo fica aberto por horas: a idade da trava não diz nada. Só a trava de um
        // processo que já não existe é tida como velha.
        trava->setStaleLockTime(0);
        if (trava->tryLock(0)) {
            travas_.push_back(std::move(trava));
            continue;
        }
        if (trava->error() == QLockFile::LockFailedError) {
            ocupada_ = trava->fileName();
            travas_.clear();
            return false;
        }
        // PermissionError/UnknownError: a pasta não deixa criar a trava; segue sem ela.
    }
    return true;
}
