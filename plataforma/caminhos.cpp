#include "plataforma/caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace plataforma {
namespace {
QString gPasta;

QString ComBarra(QString p) {
    if (!p.endsWith('/')) p += '/';
    return p;
}
} // namespace

QString PastaPrograma() {
    if (!gPasta.isEmpty()) return gPasta;
    return ComBarra(QCoreApplication::applicationDirPath());
}

void DefinirPastaPrograma(const QString& pasta) {
    gPasta = pasta.isEmpty() ? QString() : ComBarra(QDir::fromNativeSeparators(pasta));
}

QString ResolverCaminho(const QString& caminho) {
    QString p = caminho;
    p.replace('\\', '/');
    const bool absoluto = p.startsWith('/');
    const QStringList partes = p.split('/', Qt::SkipEmptyParts);
    QString atual = absoluto ? QStringLiteral("/") : QString();
    QStringList feitas;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (parte == QLatin1String(".")) continue;
        const QString base = atual.isEmpty() ? QStringLiteral(".") : atual;
        QString escolhida = parte;
        if (parte != QLatin1String("..") && !QFileInfo::exists(QDir(base).filePath(parte))) {
            // Nomes de arquivo do Windows não diferenciam maiúsculas: procura o parecido.
            const QStringList itens =
                QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& item : itens)
                if (item.compare(parte, Qt::CaseInsensitive) == 0) {
                    escolhida = item;
                    break;
                }
        }
        feitas << escolhida;
        atual = (absoluto ? QStringLiteral("/") : QString()) + feitas.join('/');
    }
    if (atual.isEmpty()) return QStringLiteral(".");
    return atual;
}

QString CaminhoPrograma(const QString& relativo) {
    QString r = relativo;
    r.replace('\\', '/');
    while (r.startsWith(QLatin1String("./"))) r.remove(0, 2);
    return ResolverCaminho(PastaPrograma() + r);
}

QString CaminhoTrabalho(const QString& relativo) { return ResolverCaminho(relativo); }

} // namespace plataforma
