// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ferramentas/figurinhas/leitura.h"

#include "album/legenda.h" // kFigurinhas, kCapLegenda: os números do jogo
#include "plataforma/textocurto.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace figurinhas {
namespace {

// Turns the caption file and the drawing file into checked data, or throws ErroDados at the first
// defect, so a caller never gets a partial result. Both readers take decoded lines from LerLinhas,
// skip blank and comment lines, and keep the 1-based line number for error messages. LerDesenhos
// splits a line into fields and hands the background and emblem fields to LerChamadas, which has
// LerArgumento parse the arguments. Checks that need the whole file, such as completeness, run
// after the loops.
[[noreturn]] void Falhar(const QString& caminho, int linha, const QString& msg) {
    throw ErroDados(QStringLiteral("%1:%2: %3").arg(caminho).arg(linha).arg(msg).toStdString());
}

// Linhas do arquivo em UTF-8; bytes inválidos são erro (o texto iria torto para o jogo).
QStringList LerLinhas(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDados(
            QStringLiteral("não abriu %1: %2").arg(caminho, f.errorString()).toStdString());
    const QByteArray bruto = f.readAll();
    auto decod = QStringDecoder(QStringDecoder::Utf8);
    const QString texto = decod(bruto);
    if (decod.hasError()) Falhar(caminho, 0, QStringLiteral("o arquivo não está em UTF-8"));
    // Fim de linha do Windows também vale: o '\r' sai aqui, uma vez para todos os leitores.
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linhas;
}

// '#' starts a comment only as the first non-blank character; further along it is ordinary text,
// which lets colours such as #FFCC00 appear in the fields.
bool Ignorada(const QString& linha) {
    const QString t = linha.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// Splits off an optional weight and keeps the rest as text, which is also parsed as a colour when
// it starts with '#'. "2:#FFCC00" gives peso 2, texto "#FFCC00" and a valid cor; "abc" keeps peso
// 1 and an invalid cor.
Argumento LerArgumento(QString t, const QString& caminho, int linha) {
    Argumento a;
    t = t.trimmed();
    // The pattern takes unsigned decimals: "-1:x" does not match and stays plain text with weight
    // 1, while "0:x" matches and is rejected below.
    static const QRegularExpression comPeso(QStringLiteral("^(\\d+(?:\\.\\d+)?):(.*)$"));
    if (const auto m = comPeso.match(t); m.hasMatch()) {
        a.peso = m.captured(1).toDouble();
        t = m.captured(2).trimmed();
        if (a.peso <= 0) Falhar(caminho, linha, QStringLiteral("peso deve ser positivo: ") + t);
    }
    a.texto = t;
    if (t.startsWith(QLatin1Char('#'))) {
        a.cor = QColor(t);
        if (!a.cor.isValid()) Falhar(caminho, linha, QStringLiteral("cor inválida: ") + t);
    }
    return a;
}

// "nome(a, b) outro(c)" -> chamadas; "-" é a lista vazia.
QList<Chamada> LerChamadas(const QString& campo, bool camada, const QString& caminho, int linha) {
    QList<Chamada> saida;
    const QString t = campo.trimmed();
    if (t == QLatin1String("-")) return saida;
    qsizetype i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i].isSpace())
            ++i;
        if (i >= t.size()) break;
        // In "nome(a, b) outro(c)" the first pass finds abre 4 and fecha 9, then resumes at 10;
        // the second skips the space and starts at 11.
        const qsizetype abre = t.indexOf(QLatin1Char('('), i);
        // The first ')' after the '(' ends the call, so an argument cannot contain a closing
        // parenthesis, nor a comma, which separates arguments.
        const qsizetype fecha = abre < 0 ? -1 : t.indexOf(QLatin1Char(')'), abre);
        if (abre < 0 || fecha < 0)
            Falhar(caminho, linha, QStringLiteral("esperava nome(argumentos) em: ") + t.mid(i));
        Chamada c;
        c.nome = t.mid(i, abre - i).trimmed();
        const QString dentro = t.mid(abre + 1, fecha - abre - 1);
        // Splitting an empty string would yield one empty argument, so "nome()" is caught here and
        // keeps args empty.
        if (!dentro.trimmed().isEmpty())
            for (const QString& a : dentro.split(QLatin1Char(',')))
                c.args.append(LerArgumento(a, caminho, linha));
        if (camada ? !CamadaConhecida(c.nome) : !EmblemaConhecido(c.nome))
            Falhar(caminho, linha,
                   QStringLiteral("%1 desconhecido: %2").arg(camada ? "fundo" : "emblema", c.nome));
        saida.append(c);
        i = fecha + 1;
    }
    return saida;
}

} // namespace

// Doubles as the validity test for types: LerDesenhos rejects a type whose label comes back empty,
// so a new type needs a non-empty entry in this table.
QString RotuloDoTipo(const QString& tipo) {
    static const std::map<QString, QString> rotulos = {
        {"selecao", "SELEÇÃO"},     {"estadio", "ESTÁDIO"},   {"cidade", "CIDADE-SEDE"},
        {"taca", "A TAÇA"},         {"bola", "BOLA OFICIAL"}, {"mascote", "MASCOTE"},
        {"copa", "A COPA"},         {"campeao", "CAMPEÕES"},  {"grupo", "FASE DE GRUPOS"},
        {"momento", "GRANDE JOGO"}, {"lenda", "LENDA"},       {"extra", "EXTRA"}};
    const auto it = rotulos.find(tipo);
    return it == rotulos.end() ? QString() : it->second;
}

QList<QString> LerLegendas(const QString& caminho) {
    QList<QString> legendas;
    static const QRegularExpression formato(QStringLiteral("^\\s*(\\d+)\\s*:(.*)$"));
    const QStringList linhas = LerLinhas(caminho);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const int nl = static_cast<int>(i + 1);
        const QString& l = linhas[i];
        if (Ignorada(l)) continue;
        const auto m = formato.match(l);
        if (!m.hasMatch()) Falhar(caminho, nl, QStringLiteral("esperava \"N: legenda\""));
        const int n = m.captured(1).toInt();
        // Captions must arrive as 1, 2, 3..., which keeps caption n at index n - 1. After two
        // captions 3 is expected, so both a repeated 2 and a skipped 4 fail. A number too large
        // for int converts to 0 and fails too.
        const int esperado = static_cast<int>(legendas.size()) + 1;
        if (n != esperado)
            Falhar(caminho, nl,
                   QStringLiteral("legenda %1 fora de ordem: esperava %2").arg(n).arg(esperado));
        if (n > kFigurinhas)
            Falhar(caminho, nl, QStringLiteral("há mais de %1 legendas").arg(kFigurinhas));
        const QString texto = m.captured(2).trimmed();
        if (texto.isEmpty()) Falhar(caminho, nl, QStringLiteral("legenda %1 vazia").arg(n));
        if (!plataforma::RepresentavelWin1252(texto))
            Falhar(caminho, nl,
                   QStringLiteral("legenda %1 tem caractere fora de Windows-1252").arg(n));
        // The limit applies to the Windows-1252 form, not to the UTF-8 bytes of the file, so the
        // text must first be known to be representable.
        const qsizetype tam = plataforma::ParaWin1252(texto).size();
        if (tam > kCapLegenda)
            Falhar(caminho, nl,
                   QStringLiteral("legenda %1 tem %2 caracteres; o máximo é %3")
                       .arg(n)
                       .arg(tam)
                       .arg(kCapLegenda));
        legendas.append(texto);
    }
    // Surplus captions were already refused in the loop, so this catches a file that ends too
    // early.
    if (legendas.size() != kFigurinhas)
        Falhar(caminho, static_cast<int>(linhas.size()),
               QStringLiteral("há %1 legendas; são precisas %2")
                   .arg(legendas.size())
                   .arg(kFigurinhas));
    return legendas;
}

std::map<int, Desenho> LerDesenhos(const QString& caminho) {
    std::map<int, Desenho> desenhos;
    const QStringList linhas = LerLinhas(caminho);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const int nl = static_cast<int>(i + 1);
        const QString& l = linhas[i];
        if (Ignorada(l)) continue;
        const QStringList campos = l.split(QLatin1Char('|'));
        // The count must be exact and '|' has no escape, so a title cannot contain that character.
        if (campos.size() != 6)
            Falhar(caminho, nl,
                   QStringLiteral("esperava 6 campos (N | tipo | fundo | moldura | título | "
                                  "emblema), há %1")
                       .arg(campos.size()));
        Desenho d;
        d.linha = nl;
        bool ok = false;
        d.numero = campos[0].trimmed().toInt(&ok);
        if (!ok || d.numero < 1 || d.numero > kFigurinhas)
            Falhar(caminho, nl, QStringLiteral("número inválido: ") + campos[0].trimmed());
        // Must run before the insertion at the end of the loop, where operator[] would silently
        // replace the earlier drawing.
        if (desenhos.count(d.numero))
            Falhar(caminho, nl, QStringLiteral("figurinha %1 desenhada duas vezes").arg(d.numero));
        d.tipo = campos[1].trimmed();
        if (RotuloDoTipo(d.tipo).isEmpty())
            Falhar(caminho, nl, QStringLiteral("tipo desconhecido: ") + d.tipo);
        d.fundo = LerChamadas(campos[2], true, caminho, nl);
        // A "-" or blank field parses to an empty list. That is an error for the background, but
        // accepted for the emblem, which is optional.
        if (d.fundo.isEmpty()) Falhar(caminho, nl, QStringLiteral("fundo vazio"));
        d.moldura = QColor(campos[3].trimmed());
        if (!d.moldura.isValid())
            Falhar(caminho, nl, QStringLiteral("cor de moldura inválida: ") + campos[3].trimmed());
        d.titulo = campos[4].trimmed();
        if (d.titulo.isEmpty()) Falhar(caminho, nl, QStringLiteral("título vazio"));
        d.emblema = LerChamadas(campos[5], false, caminho, nl);
        desenhos[d.numero] = d;
    }
    // Keys were limited to 1..kFigurinhas on reading, so finding no gap here proves the set
    // complete. The check after it can therefore treat a number in range as an existing card;
    // non-numeric text converts to 0 and is refused there.
    for (int n = 1; n <= kFigurinhas; ++n)
        if (!desenhos.count(n))
            Falhar(caminho, static_cast<int>(linhas.size()),
                   QStringLiteral("falta o desenho da figurinha %1").arg(n));
    // "bandeiras" desenha o fundo de outras figurinhas: só números que existem.
    for (const auto& [n, d] : desenhos)
        for (const Chamada& c : d.emblema)
            if (c.nome == QLatin1String("bandeiras"))
                for (const Argumento& a : c.args)
                    if (a.texto.toInt() < 1 || a.texto.toInt() > kFigurinhas)
                        Falhar(caminho, d.linha,
                               QStringLiteral("bandeiras: figurinha inexistente ") + a.texto);
    return desenhos;
}

} // namespace figurinhas
