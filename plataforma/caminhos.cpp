#include "plataforma/caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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
    // O caso comum: o caminho existe como foi escrito e não há o que procurar, pasta por pasta.
    QStringList semPontos;
    for (const QString& parte : partes)
        if (parte != QLatin1String(".")) semPontos << parte;
    const QString direto = (absoluto ? QStringLiteral("/") : QString()) + semPontos.join('/');
    if (!direto.isEmpty() && QFileInfo::exists(direto)) return direto;
    QString atual = absoluto ? QStringLiteral("/") : QString();
    QStringList feitas;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (parte == QLatin1String(".")) continue;
        const QString base = atual.isEmpty() ? QStringLiteral(".") : atual;
        QString escolhida = parte;
        if (parte != QLatin1String("..") && !QFileInfo::exists(QDir(base).filePath(parte))) {
            // Nomes de arquivo do Windows não diferenciam maiúsculas: procura o parecido, na
            // ordem dos nomes (o primeiro em ordem vence, se houver mais de um).
            bool achou = false;
            QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
            while (it.hasNext()) {
                const QString item = it.next().section('/', -1);
                if (item.compare(parte, Qt::CaseInsensitive) == 0 &&
                    (!achou || item < escolhida)) {
                    escolhida = item;
                    achou = true;
                }
            }
            if (!achou) {
                // Nada parecido: o resto do caminho também não existe; fica como foi escrito.
                for (qsizetype j = i; j < partes.size(); ++j)
                    if (partes[j] != QLatin1String(".")) feitas << partes[j];
                break;
            }
        }
        feitas << escolhida;
        atual = (absoluto ? QStringLiteral("/") : QString()) + feitas.join('/');
    }
    atual = (absoluto ? QStringLiteral("/") : QString()) + feitas.join('/');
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
