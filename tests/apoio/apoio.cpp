#include "apoio/apoio.h"

#include "plataforma/caminhos.h"
#include "shell/estado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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

void Ambiente::SetUp() {
    ASSERT_TRUE(pasta_.isValid());
    QDir().mkpath(pasta_.filePath(QStringLiteral("trabalho")));
    trabalhoAnterior_ = QDir::currentPath();
    QDir::setCurrent(pasta_.filePath(QStringLiteral("trabalho")));
    plataforma::DefinirPastaPrograma(pasta_.filePath(QStringLiteral("programa")));
    // As configurações do jogador (a opção de som) numa pasta do teste, nunca nas de verdade.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       pasta_.filePath(QStringLiteral("configuracoes")));
    QDir().mkpath(pasta_.filePath(QStringLiteral("programa")));
    plataforma::RestaurarServicos();
    auto som = std::make_unique<plataforma::teste::GravadorSom>();
    som_ = som.get();
    plataforma::CosturaSom().Instalar(std::move(som));
    auto dlg = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    dialogos_ = dlg.get();
    plataforma::CosturaDialogos().Instalar(std::move(dlg));
    plataforma::CosturaRelogio().Instalar(std::make_unique<plataforma::teste::RelogioVirtual>());
    plataforma::CosturaGerador().Instalar(std::make_unique<plataforma::teste::SorteiosDeTeste>(1234));
    plataforma::CosturaTela().Instalar(std::make_unique<plataforma::teste::TelaFixa>(1280));
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
    ZerarEstadoCompartilhado();
}

void Ambiente::TearDown() {
    plataforma::teste::ReiniciarFormularios();
    roteiro_.reset();
    plataforma::RestaurarServicos();
    som_ = nullptr;
    dialogos_ = nullptr;
    plataforma::DefinirPastaPrograma(QString());
    ZerarEstadoCompartilhado();
    QDir::setCurrent(trabalhoAnterior_);
}

void Ambiente::NovoRoteiro() {
    roteiro_.reset();
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
}

QString Ambiente::Programa(const QString& relativo) const {
    return pasta_.filePath(QStringLiteral("programa/") + relativo);
}

void Ambiente::CriarNoPrograma(const QString& relativo, const QByteArray& bytes) const {
    GravarArquivo(Programa(relativo), bytes);
}

} // namespace apoio
