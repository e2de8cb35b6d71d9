#include "apoio/apoio.h"

#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/espera.h"
#include "plataforma/registros.h"
#include "shell/estado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QDir().mkpath(pasta_.filePath(QStringLiteral("programa")));
    auto som = std::make_unique<plataforma::teste::GravadorSom>();
    som_ = som.get();
    plataforma::InstalarSaidaSom(std::move(som));
    auto dlg = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    dialogos_ = dlg.get();
    plataforma::InstalarDialogos(std::move(dlg));
    plataforma::teste::UsarRelogioVirtual(true);
    plataforma::teste::ZerarRelogio();
    plataforma::teste::FixarSemente(1234);
    plataforma::teste::FalharGravacaoApos(-1);
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
    ZerarEstadoCompartilhado();
    FixarLarguraTela(1280);
}

void Ambiente::TearDown() {
    plataforma::teste::ReiniciarFormularios();
    roteiro_.reset();
    plataforma::InstalarSaidaSom(std::make_unique<plataforma::teste::GravadorSom>());
    plataforma::InstalarDialogos(std::make_unique<plataforma::teste::DialogosRoteirizados>());
    plataforma::teste::LiberarGerador();
    plataforma::teste::FalharGravacaoApos(-1);
    plataforma::DefinirPastaPrograma(QString());
    FixarLarguraTela(0);
    ZerarEstadoCompartilhado();
    QDir::setCurrent(trabalhoAnterior_);
}

QString Ambiente::Programa(const QString& relativo) const {
    return pasta_.filePath(QStringLiteral("programa/") + relativo);
}

void Ambiente::CriarNoPrograma(const QString& relativo, const QByteArray& bytes) const {
    GravarArquivo(Programa(relativo), bytes);
}

} // namespace apoio
