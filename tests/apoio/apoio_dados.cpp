// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio_dados.h"

#include "plataforma/caminhos.h"
#include "plataforma/zeragem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace apoio {

QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(bytes);
}

void AmbienteDados::SetUp() {
    // Um teste anterior que falhou no meio não deixa nada para este.
    plataforma::ZerarTudo();
    ASSERT_TRUE(pasta_.isValid());
    QDir().mkpath(pasta_.filePath(QStringLiteral("trabalho")));
    trabalhoAnterior_ = QDir::currentPath();
    QDir::setCurrent(pasta_.filePath(QStringLiteral("trabalho")));
    plataforma::DefinirPastaPrograma(pasta_.filePath(QStringLiteral("programa")));
    QDir().mkpath(pasta_.filePath(QStringLiteral("programa")));
    auto dlg = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    dialogos_ = dlg.get();
    plataforma::CosturaDialogos().Instalar(std::move(dlg));
    plataforma::CosturaRelogio().Instalar(std::make_unique<plataforma::teste::RelogioVirtual>());
    plataforma::CosturaGerador().Instalar(std::make_unique<plataforma::teste::SorteiosDeTeste>(1234));
}

void AmbienteDados::TearDown() {
    // As janelas saem primeiro, ainda com os dublês (o que gravam ao sair vai para a pasta do
    // teste); depois o estado e os serviços.
    plataforma::ZerarTudo();
    dialogos_ = nullptr;
    QDir::setCurrent(trabalhoAnterior_);
}

QString AmbienteDados::Programa(const QString& relativo) const {
    return pasta_.filePath(QStringLiteral("programa/") + relativo);
}

void AmbienteDados::CriarNoPrograma(const QString& relativo, const QByteArray& bytes) const {
    GravarArquivo(Programa(relativo), bytes);
}

} // namespace apoio
