// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Ponteiral no Linux: o atalho é um lançador .desktop na pasta da área de trabalho do usuário.
#include "Atalho.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include <cstdio>

TForm1* Form1 = nullptr;

namespace {

// No pacote Debian o jogo é /usr/games/quiqueta e o ícone vem do tema; na pasta do jogo,
// o programa e o ícone ficam ao lado do Ponteiral.
#ifndef PONTEIRAL_JOGO
#define PONTEIRAL_JOGO "Quiqueta"
#endif

QString Icone(const QString& pasta) {
#ifdef PONTEIRAL_ICONE_DO_TEMA
    Q_UNUSED(pasta);
    return QStringLiteral(PONTEIRAL_ICONE_DO_TEMA);
#else
    return QDir(pasta).filePath(u"quiqueta.png"_qs);
#endif
}

// Escape de valor de texto do arquivo .desktop: barra invertida e quebras de linha.
QString EscapaValor(const QString& s) {
    QString r;
    for (QChar c : s) {
        if (c == u'\\')
            r += u"\\\\";
        else if (c == u'\n')
            r += u"\\n";
        else if (c == u'\t')
            r += u"\\t";
        else if (c == u'\r')
            r += u"\\r";
        else
            r += c;
    }
    return r;
}

// Um argumento de Exec sempre entre aspas, com ", `, $ e \ escapados, e % dobrado para não
// virar código de campo. O escape de valor vem por cima, na linha inteira.
QString AspeiaArgumento(const QString& s) {
    QString r = u"\""_qs;
    for (QChar c : s) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
        if (c == u'%') r += u'%';
        r += c;
    }
    return r + u'"';
}

void Falha(const QString& texto) {
    AvisaFalha(texto.toStdString());
}

} // namespace

void AvisaFalha(const std::string& texto) {
    std::fprintf(stderr, "Ponteiral: %s\n", texto.c_str());
}

bool MontaAtalho(const std::string& destino, const std::string& argumentos,
                 const std::string& pasta, const std::string& nome) {
    const QString qPasta = QString::fromStdString(pasta);
    QString programa = QString::fromStdString(destino);
    if (QDir::isRelativePath(programa)) programa = QDir(qPasta).filePath(programa);

    QString area = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (area.isEmpty()) {
        Falha(u"Não foi possível achar a pasta da área de trabalho."_qs);
        return false;
    }
    if (!QDir().mkpath(area)) {
        Falha(u"Não foi possível criar a pasta da área de trabalho \"%1\"."_qs.arg(area));
        return false;
    }

    QString exec = AspeiaArgumento(programa);
    if (!argumentos.empty()) exec += u" "_qs + AspeiaArgumento(QString::fromStdString(argumentos));
    QString texto =
        u"[Desktop Entry]\n"
        u"Type=Application\n"
        u"Version=1.0\n"
        u"Name=%1\n"
        u"Exec=%2\n"
        u"Path=%3\n"
        u"Icon=%4\n"
        u"Terminal=false\n"
        // A classe das janelas do jogo no X: o painel junta as janelas ao lançador.
        u"StartupWMClass=Quiqueta 2018\n"
        u"Categories=Game;\n"_qs.arg(EscapaValor(QString::fromStdString(nome)), EscapaValor(exec),
                                     EscapaValor(qPasta), EscapaValor(Icone(qPasta)));

    // Gravação atômica: um lançador antigo é substituído de uma vez, nunca pela metade.
    const QString arquivo = QDir(area).filePath(QString::fromStdString(nome) + u".desktop"_qs);
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(texto.toUtf8()) < 0 || !saida.commit()) {
        Falha(u"Não foi possível gravar o atalho \"%1\": %2"_qs.arg(arquivo, saida.errorString()));
        return false;
    }
    // Os ambientes de área de trabalho só abrem lançadores marcados como executáveis.
    if (!QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther)) {
        Falha(u"Não foi possível marcar o atalho \"%1\" como executável."_qs.arg(arquivo));
        return false;
    }
    return true;
}

void TForm1::FormCreate() {
    Criado = true;
    // A pasta do próprio programa, não a pasta de trabalho de quem o chamou.
    QString pasta = QCoreApplication::applicationDirPath();
    if (!pasta.endsWith(u'/')) pasta += u'/';
    CodigoSaida = MontaAtalho(PONTEIRAL_JOGO, "", pasta.toStdString(), "Quiqueta 2022") ? 0 : 1;
    // O pedido de fim só vale com o laço de mensagens rodando: fica na fila.
    const int codigo = CodigoSaida;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [codigo] { QCoreApplication::exit(codigo); },
        Qt::QueuedConnection);
}

bool CriaForm1() {
    static TForm1 form;
    Form1 = &form;
    form.FormCreate();
    return true;
}
