// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Linha de comando do bancoquest: cada comando lê, confere e só grava se tudo estiver certo.
#include "banco.h"

#include "plataforma/pastadados.h"
#include "plataforma/registros.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace banco {
namespace {

// Turns the argument list into one of six commands or the help text, with Principal as the way in.
// A command reads whole files into memory through Ler, hands the bytes to the functions declared
// in banco.h, and appends its results to saida and its complaints to erros; printing is left to
// the caller. The compiling commands collect problems in a vector, and Gravar is reached only when
// Relatar counts no errors among them. The int that comes back is the exit status, so it passes
// unchanged through the return statements.
const char kAjuda[] = R"(bancoquest: ferramenta para quem escreve bancos de questões do Quiqueta.

Uso:
  bancoquest compilar [--semente N] -o Quest1.Dat FONTE.txt [FONTE2.txt ...]
      Junta as fontes, na ordem dada, num banco de questões. Cada questão recebe uma chave
      própria e os textos vão embaralhados. A mesma semente (padrão 20220101) dá sempre os
      mesmos bytes. Com qualquer erro, nada é gravado. Mostra quantas questões há de cada
      nível, no total, por arquivo e por tema.
  bancoquest verificar ARQUIVO [ARQUIVO ...]
      Confere um banco (.Dat), uma fonte de questões ou uma fonte de legendas (.txt) e
      aponta cada problema com a linha ou o registro. Também conta os níveis (das fontes:
      no total, por arquivo e por tema).
  bancoquest listar Quest1.Dat
      Mostra as questões como o jogo as verá, no formato das fontes, com quantas já foram
      feitas e quantas ainda podem ser sorteadas.
  bancoquest limpar Quest1.Dat
      Desmarca as questões já feitas, para que voltem ao sorteio. O resto do arquivo fica
      igual, byte a byte.
  bancoquest legendas -o LegendasImg.Dat legendas.txt
      Gera o arquivo de legendas das figurinhas a partir da fonte.
  bancoquest mesmos-registros [--legendas] COPIA NOVO
      Diz se a cópia de um banco (ou, com --legendas, de um arquivo de legendas) tem os
      mesmos registros que o novo, fora as marcas de questão feita (figurinha sorteada): é
      quando uma atualização guarda a cópia do jogador, com as marcas dele. Saída 0: mesmos
      registros; 3: registros diferentes (a cópia deve ser trocada).
  bancoquest --help
      Mostra esta ajuda.

Fonte de questões (UTF-8): linhas que começam com # são comentários; linhas em branco
separam as questões; cada questão tem exatamente seis linhas, nesta ordem:
  P: a pergunta                      (até 150 caracteres)
  C: a opção certa                   (até 100)
  E: a primeira opção errada         (até 100)
  E: a segunda opção errada          (até 100)
  X: a explicação mostrada depois    (até 100; pode ficar vazia)
  N: fácil, médio ou difícil         (o nível; obrigatório)
Os caracteres precisam existir em Windows-1252 (acentos do português servem; emojis não).
Uma linha "# tema: nome" dá o tema das questões seguintes do arquivo, para a contagem.

Fonte de legendas (UTF-8): comentários com #, linhas em branco ignoradas, e uma linha
"N: legenda" por figurinha, com N = 1, 2, 3... em ordem (até 150 caracteres).

Saída: 0 quando deu certo; 1 quando a entrada tem erros; 2 quando o comando está errado.
)";

// Returns the usage status 2 itself, so a command can report and leave with a single return
// statement.
int ErroDeUso(const QString& msg, QString& erros) {
    erros += QStringLiteral("bancoquest: %1\nUse \"bancoquest --help\" para ver os comandos.\n")
                 .arg(msg);
    return 2;
}

// On failure bytes is left untouched and the message is already in erros, so callers only have to
// choose their exit status.
bool Ler(const QString& caminho, QByteArray& bytes, QString& erros) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        erros += QStringLiteral("bancoquest: não foi possível abrir %1: %2\n")
                     .arg(caminho, f.errorString());
        return false;
    }
    bytes = f.readAll();
    return true;
}

// Empty content takes its own branch because a single record of size zero would make no sense: it
// goes as a null pointer with size 1 and count 0. Other content goes as one record as long as the
// file, for instance size 480 and count 1.
bool Gravar(const QString& caminho, const QByteArray& bytes, QString& erros) {
    // O arquivo inteiro como um único registro: a regravação atômica serve igual.
    const bool ok = bytes.isEmpty() ? plataforma::GravarRegistrosBrutos(caminho, nullptr, 1, 0)
                                    : plataforma::GravarRegistrosBrutos(caminho, bytes.constData(),
                                                                        bytes.size(), 1);
    if (!ok) erros += QStringLiteral("bancoquest: não foi possível gravar %1\n").arg(caminho);
    return ok;
}

// Escreve os problemas; devolve quantos são erros.
int Relatar(const std::vector<Problema>& problemas, QString& erros) {
    // Warnings are written out like errors but do not add to n, so a run with three warnings and
    // no error returns 0 and does not block writing.
    int n = 0;
    for (const Problema& p : problemas) {
        erros +=
            QStringLiteral("%1: %2: %3\n")
                .arg(p.Onde, p.Erro ? QStringLiteral("erro") : QStringLiteral("aviso"), p.Texto);
        n += p.Erro ? 1 : 0;
    }
    return n;
}

// Separa "-o SAIDA" e "--semente N" dos demais argumentos.
struct Opcoes {
    QString Saida;
    // Keeps the default seed when --semente is absent, which is what makes two plain runs over the
    // same sources produce identical bytes.
    std::uint64_t Semente = kSementePadrao;
    QStringList Resto;
};
// Options and files may come in mixed order; what is not an option goes to Resto in the order
// given. The failing returns use the comma operator: ErroDeUso runs for its message, its 2 is
// dropped and false is returned, so the caller must return 2 itself. If an option is repeated, the
// last value wins.
bool LerOpcoes(const QStringList& args, bool aceitaSemente, Opcoes& o, QString& erros) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--saida")) {
            // Advances to the value before checking the bound. The reference a still names the
            // option, so the message can quote it. The value is taken as it stands, even when it
            // starts with a dash.
            if (++i >= args.size())
                return ErroDeUso(QStringLiteral("falta o arquivo depois de %1").arg(a), erros),
                       false;
            o.Saida = args[i];
        } else if (aceitaSemente && a == QLatin1String("--semente")) {
            bool ok = false;
            // ok stays false when no argument follows, so a missing value and a value that is not
            // a number end in the same message below.
            if (++i < args.size()) o.Semente = args[i].toULongLong(&ok);
            if (!ok)
                return ErroDeUso(QStringLiteral("--semente pede um número inteiro"), erros), false;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            // Also catches --semente for a command that does not accept it, because the branch
            // above is then skipped. A lone "-" is too short for this test and counts as a file
            // name.
            return ErroDeUso(QStringLiteral("opção desconhecida: %1").arg(a), erros), false;
        } else {
            o.Resto << a;
        }
    }
    return true;
}

bool EhFonte(const QString& caminho) {
    // The name alone decides, not the content: "a.TXT" is a source, and a file with another ending
    // is handled as a compiled bank.
    return caminho.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// Fonte de legendas: a primeira linha com conteúdo começa com "número:".
bool EhFonteLegendas(const QByteArray& bytes) {
    static const QRegularExpression re(QStringLiteral("^\\s*\\d+\\s*:"));
    for (const QByteArray& l : bytes.split('\n')) {
        const QString t = QString::fromUtf8(l).trimmed();
        // Blank lines and comments say nothing about the kind of source, so the search goes on to
        // the first line with content, and that line settles it: "12: texto" matches, "P: texto"
        // does not.
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        return re.match(t).hasMatch();
    }
    // A source with nothing but comments and blanks lands here and is therefore checked as a
    // question source.
    return false;
}

// Works in stages: options, reading of the sources, checks, report, writing. The questions of the
// different sources are joined before VerificarQuestoes runs, so a question repeated in two files
// is found as well. The order of the sources on the command line is the order of the questions in
// the bank.
int Compilar(const QStringList& args, QString& saida, QString& erros) {
    Opcoes o;
    if (!LerOpcoes(args, true, o, erros)) return 2;
    if (o.Saida.isEmpty()) return ErroDeUso(QStringLiteral("falta -o ARQUIVO de saída"), erros);
    if (o.Resto.isEmpty()) return ErroDeUso(QStringLiteral("falta ao menos uma fonte"), erros);
    std::vector<Questao> questoes;
    std::vector<Problema> problemas;
    for (const QString& fonte : o.Resto) {
        QByteArray bytes;
        if (!Ler(fonte, bytes, erros)) return 1;
        auto lidas = LerFonte(bytes, fonte, problemas);
        questoes.insert(questoes.end(), lidas.begin(), lidas.end());
    }
    VerificarQuestoes(questoes, problemas);
    // Going over the limit is a warning (the final false), so the bank is still written with the
    // surplus questions in it.
    if (questoes.size() > kMaxQuestoes)
        problemas.push_back({o.Saida,
                             QStringLiteral("%1 questões; o jogo só sorteia as primeiras %2")
                                 .arg(questoes.size())
                                 .arg(kMaxQuestoes),
                             false});
    // Has to stay ahead of Gravar: this return is what keeps an existing output file intact when
    // the sources have errors.
    if (const int n = Relatar(problemas, erros); n > 0) {
        erros +=
            QStringLiteral("bancoquest: %1 erro(s); %2 não foi gravado.\n").arg(n).arg(o.Saida);
        return 1;
    }
    if (!Gravar(o.Saida, CompilarBanco(questoes, o.Semente), erros)) return 1;
    saida += QStringLiteral("%1: %2 questões gravadas.\n").arg(o.Saida).arg(questoes.size());
    saida += RelatorioDeNiveis(questoes);
    return 0;
}

// Checks one file after another and sums their errors for the exit status. Question sources are
// also gathered in todas, since repetitions between files and the joint level report can only be
// worked out once the loop is done.
int Verificar(const QStringList& args, QString& saida, QString& erros) {
    if (args.isEmpty()) return ErroDeUso(QStringLiteral("falta o arquivo a verificar"), erros);
    int errosTotais = 0;
    std::vector<Questao> todas; // das fontes de questões, para achar repetidas entre arquivos
    QString niveisDosBancos;
    for (const QString& arq : args) {
        QByteArray bytes;
        if (!Ler(arq, bytes, erros)) {
            // An unreadable file counts as an error but does not stop the run, so the remaining
            // files still get their report.
            ++errosTotais;
            continue;
        }
        std::vector<Problema> problemas;
        QString resumo;
        if (!EhFonte(arq)) {
            problemas = VerificarBanco(bytes);
            resumo =
                QStringLiteral("%1 registros").arg(bytes.size() / qsizetype(sizeof(TRegQuestao)));
            niveisDosBancos += QStringLiteral("%1: níveis: %2.\n")
                                   .arg(arq, LinhaDeContagem(NiveisDoBanco(bytes)));
        } else if (EhFonteLegendas(bytes)) {
            // The compiled captions are used just for their count and then dropped; nothing is
            // written. At 160 bytes a record, 1600 bytes give 10 captions.
            const QByteArray leg = CompilarLegendas(bytes, arq, problemas);
            resumo = QStringLiteral("%1 legendas").arg(leg.size() / 160);
        } else {
            const auto q = LerFonte(bytes, arq, problemas);
            VerificarQuestoes(q, problemas);
            todas.insert(todas.end(), q.begin(), q.end());
            resumo = QStringLiteral("%1 questões").arg(q.size());
        }
        // Problemas de um banco vêm sem o nome do arquivo: põe-no na frente.
        if (!EhFonte(arq))
            for (Problema& p : problemas)
                p.Onde = arq + QStringLiteral(", ") + p.Onde;
        // Relatar returns the errors, so the warnings are what is left over: five problems with
        // two errors are shown as 2 and 3.
        const int n = Relatar(problemas, erros);
        errosTotais += n;
        saida += QStringLiteral("%1: %2, %3 erro(s), %4 aviso(s).\n")
                     .arg(arq, resumo)
                     .arg(n)
                     .arg(problemas.size() - n);
    }
    // Repetidas entre arquivos (as de um mesmo arquivo já saíram acima).
    QHash<QString, const Questao*> primeiras;
    // primeiras stores pointers into todas, so todas must not grow from here on: a reallocation
    // would leave them dangling.
    for (const Questao& q : todas) {
        // The key ignores case and differences in spacing, so "Quem  venceu?" and " quem venceu?"
        // are the same question. Blank questions are skipped, or they would count as repeats of
        // one another.
        const QString chave = q.Textos[0].simplified().toCaseFolded();
        if (chave.isEmpty()) continue;
        // The first occurrence stays in the table, so later ones are compared with it and the
        // message points back to it. These are warnings, and the count Relatar returns is ignored,
        // so they do not change the exit status.
        const auto it = primeiras.constFind(chave);
        if (it == primeiras.cend())
            primeiras.insert(chave, &q);
        else if ((*it)->Arquivo != q.Arquivo)
            Relatar({{QStringLiteral("%1:%2").arg(q.Arquivo).arg(q.Linhas[0]),
                      QStringLiteral("pergunta repetida (igual à de %1:%2)")
                          .arg((*it)->Arquivo)
                          .arg((*it)->Linhas[0]),
                      false}},
                    erros);
    }
    saida += niveisDosBancos;
    if (!todas.empty()) saida += RelatorioDeNiveis(todas);
    // Warnings alone still give 0.
    return errosTotais > 0 ? 1 : 0;
}

int Listar(const QStringList& args, QString& saida, QString& erros) {
    if (args.size() != 1) return ErroDeUso(QStringLiteral("listar pede um arquivo"), erros);
    QByteArray bytes;
    if (!Ler(args[0], bytes, erros)) return 1;
    saida += ListarBanco(bytes);
    return 0;
}

int Limpar(const QStringList& args, QString& saida, QString& erros) {
    if (args.size() != 1) return ErroDeUso(QStringLiteral("limpar pede um arquivo"), erros);
    QByteArray bytes;
    if (!Ler(args[0], bytes, erros)) return 1;
    const int n = LimparMarcas(bytes);
    // A bank without marks is not rewritten at all. Otherwise the changed bytes replace the same
    // file they were read from.
    if (n > 0 && !Gravar(args[0], bytes, erros)) return 1;
    saida += QStringLiteral("%1: %2 marca(s) de questão feita limpa(s).\n").arg(args[0]).arg(n);
    return 0;
}

int Legendas(const QStringList& args, QString& saida, QString& erros) {
    Opcoes o;
    // Passing false makes --semente an unknown option here, as captions are compiled without a
    // seed.
    if (!LerOpcoes(args, false, o, erros)) return 2;
    if (o.Saida.isEmpty()) return ErroDeUso(QStringLiteral("falta -o ARQUIVO de saída"), erros);
    if (o.Resto.size() != 1) return ErroDeUso(QStringLiteral("legendas pede uma fonte"), erros);
    QByteArray bytes;
    if (!Ler(o.Resto[0], bytes, erros)) return 1;
    std::vector<Problema> problemas;
    const QByteArray arquivo = CompilarLegendas(bytes, o.Resto[0], problemas);
    // Same gate as in Compilar: with an error reported, the output file is not touched.
    if (const int n = Relatar(problemas, erros); n > 0) {
        erros +=
            QStringLiteral("bancoquest: %1 erro(s); %2 não foi gravado.\n").arg(n).arg(o.Saida);
        return 1;
    }
    if (!Gravar(o.Saida, arquivo, erros)) return 1;
    saida += QStringLiteral("%1: %2 legendas gravadas.\n").arg(o.Saida).arg(arquivo.size() / 160);
    return 0;
}

// A mesma regra do jogo numa instalação só de leitura (plataforma/pastadados).
int MesmosRegistros(QStringList args, QString& saida, QString& erros) {
    // Taken out before the arguments are counted, so the flag may stand anywhere among them. This
    // is why args is received by value: the list is modified.
    const bool legendas = args.removeAll(QStringLiteral("--legendas")) > 0;
    if (args.size() != 2)
        return ErroDeUso(QStringLiteral("mesmos-registros pede a cópia e o arquivo novo"), erros);
    QByteArray copia, novo;
    if (!Ler(args[0], copia, erros) || !Ler(args[1], novo, erros)) return 1;
    // Picks the record size and the position of the mark for the kind of file; the comparison
    // needs both to know which bytes to leave out.
    const auto& a = legendas ? plataforma::kLegendasComMarcas : plataforma::kBancoComMarcas;
    if (plataforma::MesmosRegistrosForaMarcas(copia, novo, a.TamRegistro, a.PosMarca)) {
        saida +=
            QStringLiteral("%1: mesmos registros de %2, fora as marcas.\n").arg(args[0], args[1]);
        return 0;
    }
    saida += QStringLiteral("%1: registros diferentes dos de %2.\n").arg(args[0], args[1]);
    // Differs from 1 (a file could not be read) and 2 (wrong usage), so a calling script can tell
    // "different" from "failed" before it replaces the copy.
    return 3;
}

} // namespace

int Principal(const QStringList& args, QString& saida, QString& erros) {
    if (args.isEmpty()) return ErroDeUso(QStringLiteral("falta o comando"), erros);
    const QString cmd = args[0];
    const QStringList resto = args.mid(1);
    // Help is recognised only as the first argument; "compilar --help" reaches LerOpcoes and is
    // refused as an unknown option.
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h") ||
        cmd == QLatin1String("ajuda")) {
        saida += QString::fromUtf8(kAjuda);
        return 0;
    }
    if (cmd == QLatin1String("compilar")) return Compilar(resto, saida, erros);
    if (cmd == QLatin1String("verificar")) return Verificar(resto, saida, erros);
    if (cmd == QLatin1String("listar")) return Listar(resto, saida, erros);
    if (cmd == QLatin1String("limpar")) return Limpar(resto, saida, erros);
    if (cmd == QLatin1String("legendas")) return Legendas(resto, saida, erros);
    if (cmd == QLatin1String("mesmos-registros")) return MesmosRegistros(resto, saida, erros);
    return ErroDeUso(QStringLiteral("comando desconhecido: %1").arg(cmd), erros);
}

} // namespace banco
