// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As metas do banco que vai com o jogo, conferidas nas fontes de dados/perguntas: tamanho,
// níveis, futebol feminino, regras de quem joga e nenhuma questão quase repetida. As regras de
// contagem (por tema e por arquivo) estão em ferramentas/banco/LEIA-ME.md.
// QUIQUETA_PERGUNTAS troca a pasta lida (para conferir fontes antes de entrarem no projeto).
#include "banco.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString Pasta() {
    const QByteArray outra = qgetenv("QUIQUETA_PERGUNTAS");
    return outra.isEmpty() ? QStringLiteral(PASTA_PERGUNTAS) : QString::fromLocal8Bit(outra);
}

std::vector<banco::Questao> LerTodas(QStringList& erros) {
    std::vector<banco::Questao> todas;
    const QDir d(Pasta());
    for (const QString& nome : d.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            erros << nome + QStringLiteral(": não abre");
            continue;
        }
        std::vector<banco::Problema> problemas;
        auto qs = banco::LerFonte(f.readAll(), nome, problemas);
        for (const banco::Problema& p : problemas)
            if (p.Erro) erros << p.Onde + QStringLiteral(": ") + p.Texto;
        todas.insert(todas.end(), qs.begin(), qs.end());
    }
    return todas;
}

// Futebol feminino: o tema diz ("# tema: futebol feminino...", "# tema: Marta e o futebol
// feminino").
bool Feminino(const banco::Questao& q) {
    return q.Tema.contains(QStringLiteral("feminin"), Qt::CaseInsensitive);
}

// Regras que a criança usa ao jogar: as dos arquivos de regras, fora os temas de medidas e
// de história das regras.
bool RegraDeQuemJoga(const banco::Questao& q) {
    static const QStringList arquivos = {QStringLiteral("30-regras.txt"),
                                         QStringLiteral("35-regras-do-jogo.txt")};
    return arquivos.contains(q.Arquivo) &&
           !q.Tema.contains(QStringLiteral("medida"), Qt::CaseInsensitive) &&
           !q.Tema.contains(QStringLiteral("histór"), Qt::CaseInsensitive);
}

// Palavras de 3 letras ou mais (números de qualquer tamanho), sem acento nem maiúscula.
QSet<QString> Palavras(const QString& texto) {
    QString t = texto.normalized(QString::NormalizationForm_D).toCaseFolded();
    QString limpo;
    for (QChar c : t)
        if (c.isLetterOrNumber()) limpo += c;
        else if (!c.isMark()) limpo += u' ';
    QSet<QString> s;
    for (const QString& p : limpo.split(u' ', Qt::SkipEmptyParts))
        if (p.size() >= 3 || p.front().isDigit()) s.insert(p);
    return s;
}

QSet<QString> Numeros(const QSet<QString>& palavras) {
    QSet<QString> n;
    for (const QString& p : palavras)
        if (p.front().isDigit()) n.insert(p);
    return n;
}

TEST(MetasDoBanco, FontesDoJogo) {
    QStringList erros;
    const std::vector<banco::Questao> qs = LerTodas(erros);
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    banco::Contagem c;
    int feminino = 0, regras = 0;
    for (const banco::Questao& q : qs) {
        c.Somar(q.Nivel);
        feminino += Feminino(q) ? 1 : 0;
        regras += RegraDeQuemJoga(q) ? 1 : 0;
    }
    const int n = c.Total();
    const std::string resumo = banco::LinhaDeContagem(c).toStdString();
    EXPECT_GE(n, 1000) << resumo;
    EXPECT_GE(100 * c.PorNivel[kNivelFacil], 30 * n) << "fáceis abaixo de 30 %: " << resumo;
    EXPECT_LE(100 * c.PorNivel[kNivelDificil], 20 * n) << "difíceis acima de 20 %: " << resumo;
    EXPECT_GE(100 * feminino, 12 * n) << feminino << " de " << n << " sobre futebol feminino";
    EXPECT_GE(regras, 60) << "regras de quem joga";
}

// Duas questões com a mesma resposta certa, os mesmos números na pergunta e metade ou mais das
// palavras dela em comum perguntam o mesmo fato: uma delas sobra. Os números separam "quem venceu
// a Copa de 1974" de "quem venceu a de 1990", que têm a mesma resposta.
TEST(MetasDoBanco, SemQuaseRepetidas) {
    QStringList erros;
    const std::vector<banco::Questao> qs = LerTodas(erros);
    QStringList repetidas;
    std::vector<QSet<QString>> palavras;
    for (const banco::Questao& q : qs) palavras.push_back(Palavras(q.Textos[0]));
    for (std::size_t i = 0; i < qs.size(); ++i)
        for (std::size_t j = i + 1; j < qs.size(); ++j) {
            if (qs[i].Textos[1].simplified().toCaseFolded() !=
                qs[j].Textos[1].simplified().toCaseFolded())
                continue;
            if (Numeros(palavras[i]) != Numeros(palavras[j])) continue;
            const qsizetype comuns = QSet<QString>(palavras[i]).intersect(palavras[j]).size();
            const qsizetype todas = QSet<QString>(palavras[i]).unite(palavras[j]).size();
            if (todas > 0 && 2 * comuns >= todas)
                repetidas << QStringLiteral("%1:%2 e %3:%4")
                                 .arg(qs[i].Arquivo)
                                 .arg(qs[i].Linhas[0])
                                 .arg(qs[j].Arquivo)
                                 .arg(qs[j].Linhas[0]);
        }
    EXPECT_TRUE(repetidas.isEmpty()) << repetidas.join(u'\n').toStdString();
}

} // namespace
