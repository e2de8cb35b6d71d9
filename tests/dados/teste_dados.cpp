// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Os dados que vão ao lado do programa: cada arquivo que o jogo abre pelo nome existe na pasta
// do programa gerada pela compilação e se lê (figuras abrem, sons são WAV PCM válidos).
#include "album/legenda.h"
#include "apoio/apoio.h"
#include "match/questoes.h"
#include "plataforma/caminhos.h"
#include "plataforma/catalogosons.h"
#include "plataforma/fontes.h"
#include "plataforma/registros.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

class Dados : public apoio::Ambiente {
protected:
    void SetUp() override {
        apoio::Ambiente::SetUp();
        plataforma::DefinirPastaPrograma(QStringLiteral(QUIQUETA_PASTA_JOGO));
    }
    static QString Arquivo(const QString& nome) { return plataforma::CaminhoPrograma(nome); }
};

// Lê os pedaços de um RIFF/WAVE e confere o formato que o jogo toca.
QString ProblemaNoWav(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("não abre");
    const QByteArray b = f.readAll();
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return QStringLiteral("não é RIFF/WAVE");
    bool temFmt = false;
    qint64 dados = -1;
    for (qsizetype p = 12; p + 8 <= b.size();) {
        const QByteArray id = b.mid(p, 4);
        const quint32 tam = qFromLittleEndian<quint32>(b.constData() + p + 4);
        if (id == "fmt ") {
            if (tam < 16 || p + 8 + 16 > b.size()) return QStringLiteral("fmt curto");
            const char* fmt = b.constData() + p + 8;
            if (qFromLittleEndian<quint16>(fmt) != 1) return QStringLiteral("não é PCM");
            if (qFromLittleEndian<quint16>(fmt + 14) != 16) return QStringLiteral("não é 16 bits");
            temFmt = true;
        } else if (id == "data") {
            dados = tam;
            if (static_cast<qint64>(p) + 8 + tam > b.size()) return QStringLiteral("data truncado");
        }
        p += 8 + tam + (tam & 1);
    }
    if (!temFmt || dados <= 0) return QStringLiteral("sem fmt ou sem amostras");
    return {};
}

} // namespace

TEST_F(Dados, FigurasQueOJogoAbre) {
    QStringList nomes = {"ImgPatroc\\LogoDROV.bmp", "PastaImg\\imagem0.jpg",
                         ".\\PastaImgHelp\\ImagemPgt1.jpg"};
    for (int n : {1, 2, 7, 8, 9, 11, 12, 13, 14})
        nomes << QStringLiteral(".\\PastaImgHelp\\ImagemExp%1.jpg").arg(n);
    for (int d = 1; d <= 139; ++d)
        nomes << QStringLiteral("PastaImg\\imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0'));
    for (const QString& nome : nomes) {
        QImageReader leitor(Arquivo(nome));
        const QImage img = leitor.read();
        EXPECT_FALSE(img.isNull()) << nome.toStdString() << ": " << leitor.errorString().toStdString();
    }
}

TEST_F(Dados, SonsQueOJogoToca) {
    // A lista é o catálogo que o jogo toca; cada arquivo sai da compilação com a grafia dele,
    // sem depender da busca sem caixa.
    for (const plataforma::Som som : plataforma::kTodosOsSons) {
        const std::string_view a = plataforma::ArquivoDoSom(som);
        const QString nome = QString::fromLatin1(a.data(), qsizetype(a.size()));
        EXPECT_TRUE(QFileInfo(QStringLiteral(QUIQUETA_PASTA_JOGO "/sons/") + nome).isFile())
            << nome.toStdString();
        const QString c = Arquivo(QStringLiteral("sons\\") + nome);
        EXPECT_EQ(ProblemaNoWav(c), QString()) << nome.toStdString();
    }
}

TEST_F(Dados, FontesDaTabelaComLicencas) {
    int n = 0;
    const auto* tabela = plataforma::TabelaDeFontes(&n);
    for (int i = 0; i < n; ++i)
        for (const QString& arq : QString::fromLatin1(tabela[i].Arquivos).split(';'))
            EXPECT_TRUE(QFileInfo(Arquivo("fontes\\" + arq)).isFile()) << arq.toStdString();
    EXPECT_FALSE(QDir(Arquivo("fontes")).entryList({"LICENCA-*"}).isEmpty());
}

TEST_F(Dados, LegendasCom139FigurinhasNaoSorteadas) {
    CarregaLegendas();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_EQ(QFileInfo(NomeArqLegenda).size(), 139 * 160);
    for (int i = 0; i < 139; ++i) {
        EXPECT_GT(TabLegendas[i].Legenda.Tamanho, 0) << "figurinha " << i + 1;
        EXPECT_LE(TabLegendas[i].Legenda.Tamanho, 150);
    }
}

TEST_F(Dados, BancoComPeloMenos400QuestoesTodasSorteaveis) {
    // A carga pede o arquivo gravável; a cópia evita marcar o banco da compilação.
    const QString copia = Programa("Quest1.Dat");
    ASSERT_TRUE(QFile::copy(Arquivo("Quest1.Dat"), copia));
    plataforma::DefinirPastaPrograma(pasta_.filePath("programa"));
    CarregaQuestoes();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_GE(QtdQuestoes, 400);
    EXPECT_EQ(QtdQuestoesSorteaveis(), QtdQuestoes);
    for (int i = 1; i <= QtdQuestoes; ++i) {
        const TRegQuestao& q = TabQuestoes[i];
        EXPECT_GT(q.Pergunta.Tamanho, 0) << i;
        EXPECT_GT(q.OpCerta.Tamanho, 0) << i;
        EXPECT_NE(q.OpCerta.Texto(), q.OpErrada1.Texto()) << i;
        EXPECT_NE(q.OpCerta.Texto(), q.OpErrada2.Texto()) << i;
    }
}

// Letra das páginas de ajuda: o diálogo mostra a figura de 513 pixels de projeto na escala da
// tela sobre 1200; em 1024 de largura, 13 pixels da página viram 11 na tela, o menor que se lê.
// Confere cada texto das fontes, com a escala dos grupos em volta (as miniaturas de janela).
TEST(PaginasDeAjuda, NenhumTextoAbaixoDe13PixelsNaPagina) {
    const QDir fontes(QStringLiteral(QUIQUETA_FONTES_AJUDA));
    const QStringList paginas = fontes.entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(paginas.isEmpty());
    const QRegularExpression regra(QStringLiteral("\\.([\\w-]+)\\s*\\{[^}]*font-size:\\s*([\\d.]+)px"));
    const QRegularExpression tamanho(QStringLiteral("font-size:\\s*([\\d.]+)px"));
    const QRegularExpression escala(QStringLiteral("scale\\(\\s*([\\d.]+)(?:[\\s,]+([\\d.]+))?"));
    for (const QString& nome : paginas) {
        QFile f(fontes.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        QXmlStreamReader xml(&f);
        QStringList ordem;        // classes com tamanho, na ordem da folha de estilo
        QHash<QString, double> porClasse;
        std::vector<double> escalas{1.0}, letras{16.0};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                escalas.pop_back();
                letras.pop_back();
                continue;
            }
            if (!xml.isStartElement()) continue;
            const auto a = xml.attributes();
            double s = escalas.back();
            if (const auto m = escala.match(a.value(QStringLiteral("transform")).toString()); m.hasMatch())
                s *= std::min(m.captured(1).toDouble(),
                              m.captured(2).isEmpty() ? m.captured(1).toDouble() : m.captured(2).toDouble());
            double px = letras.back();
            int melhor = -1;
            for (const QString& c : a.value(QStringLiteral("class")).toString().split(QLatin1Char(' ')))
                if (const int i = ordem.indexOf(c); i > melhor) {
                    melhor = i;
                    px = porClasse.value(c);
                }
            if (const auto m = tamanho.match(a.value(QStringLiteral("style")).toString()); m.hasMatch())
                px = m.captured(1).toDouble();
            if (xml.name() == QLatin1String("style")) {
                for (auto it = regra.globalMatch(xml.readElementText()); it.hasNext();) {
                    const auto m = it.next();
                    ordem << m.captured(1);
                    porClasse.insert(m.captured(1), m.captured(2).toDouble());
                }
                continue; // readElementText já consumiu o fim do elemento
            }
            escalas.push_back(s);
            letras.push_back(px);
            if (xml.name() == QLatin1String("text") || xml.name() == QLatin1String("tspan")) {
                EXPECT_GE(px * s, 13.0 - 1e-6)
                    << nome.toStdString() << " linha " << xml.lineNumber() << ": " << px << " px × " << s;
            }
        }
        EXPECT_FALSE(xml.hasError()) << nome.toStdString() << ": " << xml.errorString().toStdString();
    }
}

// O texto de cada página de ajuda (o <desc> da fonte, gerado ao lado da figura para o leitor
// de tela): existe, não é vazio, é o da fonte, e traz cada título, subtítulo e linha de texto
// que a figura desenha. Mudou a figura sem mudar o texto, este teste aponta a linha.
TEST_F(Dados, CadaPaginaDeAjudaTemOTextoDaSuaFigura) {
    const QDir fontes(QStringLiteral(QUIQUETA_FONTES_AJUDA));
    const QStringList paginas = fontes.entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_EQ(paginas.size(), 10);
    const QSet<QString> desenhadas = {QStringLiteral("titulo"), QStringLiteral("sub"),
                                      QStringLiteral("txt")};
    for (const QString& nome : paginas) {
        SCOPED_TRACE(nome.toStdString());
        QFile f(fontes.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString desc;
        QStringList linhas;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("desc")) {
                desc = xml.readElementText().simplified();
            } else if (xml.name() == QLatin1String("text")) {
                const QStringList classes =
                    xml.attributes().value(QStringLiteral("class")).toString().split(QLatin1Char(' '));
                const QString linha =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                for (const QString& c : classes)
                    if (desenhadas.contains(c)) {
                        linhas << linha;
                        break;
                    }
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_FALSE(desc.isEmpty()) << "sem <desc>";
        EXPECT_FALSE(linhas.isEmpty());
        for (const QString& linha : linhas)
            EXPECT_TRUE(desc.contains(linha)) << "o texto não diz: " << linha.toStdString();
        // O texto que vai ao lado da figura é o mesmo da fonte.
        QFile gerado(Arquivo(QStringLiteral(".\\PastaImgHelp\\") +
                             QFileInfo(nome).completeBaseName() + QStringLiteral(".txt")));
        ASSERT_TRUE(gerado.open(QIODevice::ReadOnly)) << "sem o .txt gerado";
        EXPECT_EQ(QString::fromUtf8(gerado.readAll()).simplified(), desc);
    }
}
