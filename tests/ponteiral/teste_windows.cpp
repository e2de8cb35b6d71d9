// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Ponteiral.exe no Wine: o atalho .lnk que ele grava, lido de volta pelo formato binário
// publicado dos atalhos do shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

// Mensagens de falha legíveis.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString ChaveShellFolders =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// De onde o shell do Wine reescreve a chave acima sempre que alguém (o explorer que sobe com a
// primeira janela, por exemplo) pergunta pela área de trabalho: as duas mudam juntas no teste.
const QString ChaveUserShellFolders =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

struct Atalho {
    bool valido = false;
    QString alvo, pastaTrabalho, argumentos;
};

// Leitor mínimo de .lnk: cabeçalho, lista de IDs (pulada), LinkInfo e as strings.
Atalho LeAtalho(const QByteArray& d) {
    Atalho a;
    auto u16 = [&](qsizetype p) -> quint32 {
        return p >= 0 && p + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + p) : 0;
    };
    auto u32 = [&](qsizetype p) -> quint32 {
        return p >= 0 && p + 4 <= d.size() ? qFromLittleEndian<quint32>(d.constData() + p) : 0;
    };
    auto texto8 = [&](qsizetype p) {
        QByteArray s;
        while (p >= 0 && p < d.size() && d[p] != '\0')
            s += d[p++];
        return QString::fromLatin1(s);
    };
    auto texto16 = [&](qsizetype p) {
        QString s;
        for (; p >= 0 && p + 2 <= d.size() && u16(p) != 0; p += 2)
            s += QChar(char16_t(u16(p)));
        return s;
    };
    const QByteArray clsid = QByteArray::fromHex("0114020000000000c000000000000046");
    if (d.size() < 0x4C || u32(0) != 0x4C || d.mid(4, 16) != clsid) return a;
    const quint32 flags = u32(0x14);
    qsizetype p = 0x4C;
    if (flags & 0x01) // HasLinkTargetIDList
        p += 2 + u16(p);
    if (flags & 0x02) { // HasLinkInfo
        const quint32 tamanho = u32(p), cabecalho = u32(p + 4);
        if (u32(p + 8) & 0x01) { // VolumeIDAndLocalBasePath
            if (cabecalho >= 0x24)
                a.alvo = texto16(p + u32(p + 28)) + texto16(p + u32(p + 32));
            else
                a.alvo = texto8(p + u32(p + 16)) + texto8(p + u32(p + 24));
        }
        p += tamanho;
    }
    const bool unicode = flags & 0x80;
    QString relativo;
    for (quint32 bit : {0x04u, 0x08u, 0x10u, 0x20u, 0x40u}) {
        if (!(flags & bit)) continue;
        const quint32 n = u16(p);
        p += 2;
        QString s = unicode ? QString::fromUtf16(reinterpret_cast<const char16_t*>(
                                                     d.mid(p, qsizetype(n) * 2).constData()),
                                                 qMin<qsizetype>(n, (d.size() - p) / 2))
                            : QString::fromLatin1(d.mid(p, n));
        p += unicode ? n * 2 : n;
        if (p > d.size()) return a;
        if (s.contains(QChar(u'\0'))) s.truncate(s.indexOf(QChar(u'\0'))); // o Wine conta o nulo
        if (bit == 0x08) relativo = s;
        if (bit == 0x10) a.pastaTrabalho = s;
        if (bit == 0x20) a.argumentos = s;
    }
    if (a.alvo.isEmpty()) a.alvo = relativo;
    a.valido = true;
    return a;
}

QString CaminhoWine(const QString& unix) {
    return "Z:" + QDir::toNativeSeparators(unix).replace('/', '\\');
}

struct Execucao {
    int codigo = -1;
    QString erros;
    QString saida;
};

class PonteiralWindows : public testing::Test {
protected:
    static inline std::unique_ptr<QTemporaryDir> tmp;
    static inline QString areaOriginal;    // valor "Desktop" do registro depois do wineboot
    static inline QString usuarioOriginal; // o mesmo em "User Shell Folders" (REG_EXPAND_SZ)
    static inline bool pronto = false;

    static QProcessEnvironment Ambiente() {
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("HOME", tmp->filePath("casa"));
        amb.insert("WINEPREFIX", tmp->filePath("prefixo"));
        amb.insert("WINEDEBUG", "-all");
        // Sem Mono nem Gecko (nada de perguntas) e sem lançadores do Linux criados pelo Wine.
        amb.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
        amb.remove("DISPLAY");
        amb.remove("WAYLAND_DISPLAY");
        return amb;
    }

    static Execucao Roda(const QString& programa, const QStringList& args,
                         const QString& pasta = QDir::tempPath(), int limiteMs = 60000) {
        QProcess p;
        p.setProcessEnvironment(Ambiente());
        p.setWorkingDirectory(pasta);
        p.start(programa, args);
        Execucao r;
        if (!p.waitForFinished(limiteMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "não terminou: " << programa.toStdString() << " "
                          << args.join(' ').toStdString();
            return r;
        }
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.erros = QString::fromUtf8(p.readAllStandardError());
        r.saida = QString::fromUtf8(p.readAllStandardOutput());
        return r;
    }
    static Execucao Wine(const QStringList& args, const QString& pasta = QDir::tempPath()) {
        return Roda(WINE, args, pasta);
    }

    static void SetUpTestSuite() {
        tmp = std::make_unique<QTemporaryDir>();
        QDir().mkpath(tmp->filePath("casa/Desktop"));
        // Um servidor do Wine só, vivo até o fim da suíte: sem ele, um comando que começa
        // enquanto o servidor do anterior se despede sai com 1 sem dizer nada.
        Roda(WINESERVER, {"-p"});
        // O primeiro arranque do prefixo é o passo lento: tem mais tempo.
        if (Roda(WINE, {"wineboot", "-i"}, QDir::tempPath(), 120000).codigo != 0) return;
        // Driver gráfico nulo: as janelas existem sem tela.
        Wine({"reg", "add", "HKCU\\Software\\Wine\\Drivers", "/v", "Graphics", "/d", "null", "/f"});
        areaOriginal = LeDoRegistro(ChaveShellFolders, "REG_SZ");
        usuarioOriginal = LeDoRegistro(ChaveUserShellFolders, "REG_EXPAND_SZ");
        pronto = !areaOriginal.isEmpty() && !usuarioOriginal.isEmpty();
    }
    static QString LeDoRegistro(const QString& chave, const QString& tipo) {
        QProcess q;
        q.setProcessEnvironment(Ambiente());
        q.start(WINE, {"reg", "query", chave, "/v", "Desktop"});
        q.waitForFinished(60000);
        for (const QString& linha : QString::fromLocal8Bit(q.readAllStandardOutput()).split('\n'))
            if (linha.contains(tipo)) return linha.section(tipo, 1).trimmed();
        return {};
    }
    static void TearDownTestSuite() {
        if (tmp) Roda(WINESERVER, {"-k"});
        tmp.reset();
    }

    void SetUp() override { ASSERT_TRUE(pronto) << "o prefixo do Wine não ficou pronto"; }
    void TearDown() override { DefineAreaNoRegistro(areaOriginal, usuarioOriginal); }

    // Uma área de trabalho nas duas chaves; sem a segunda, um processo do Wine que suba no meio
    // (lento numa máquina carregada) devolve a primeira ao valor padrão antes do Ponteiral ler.
    static void DefineAreaNoRegistro(const QString& valor, QString doUsuario = {}) {
        if (doUsuario.isEmpty()) doUsuario = valor;
        Execucao r = Wine({"reg", "add", ChaveUserShellFolders, "/v", "Desktop", "/t",
                           "REG_EXPAND_SZ", "/d", doUsuario, "/f"});
        ASSERT_EQ(r.codigo, 0) << (r.saida + r.erros).toStdString();
        r = Wine({"reg", "add", ChaveShellFolders, "/v", "Desktop", "/d", valor, "/f"});
        ASSERT_EQ(r.codigo, 0) << (r.saida + r.erros).toStdString();
    }

    // A área de trabalho do Wine, vista do Linux.
    static QString Area() {
        for (const QString& u : QDir(tmp->filePath("prefixo/drive_c/users"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (u != "Public")
                return QFileInfo(tmp->filePath("prefixo/drive_c/users/" + u + "/Desktop"))
                    .canonicalFilePath();
        return {};
    }
    static QStringList Atalhos(const QString& pasta) {
        return QDir(pasta).entryList({"*.lnk"}, QDir::Files);
    }

    // A pasta do jogo: o Ponteiral.exe e um Quiqueta.exe que deixa marca se for iniciado.
    static QString Instala(const QString& nome) {
        const QString pasta = tmp->filePath(nome);
        QDir().mkpath(pasta);
        QFile::copy(PONTEIRAL_EXE, pasta + "/Ponteiral.exe");
        QFile::copy(MARCADOR_EXE, pasta + "/Quiqueta.exe");
        return pasta;
    }
    static QString Outra(const QString& nome) {
        QDir().mkpath(tmp->filePath(nome));
        return tmp->filePath(nome);
    }
};

TEST_F(PonteiralWindows, AtalhoApontaOJogoNaPastaDoPonteiralDeQualquerPastaDeTrabalho) {
    const QString pasta = Instala("Pasta do Jogo");
    const QString lnk = Area() + "/Quiqueta 2022.lnk";
    const QString pastaWindows = CaminhoWine(pasta) + "\\";

    // Sem o jogo na pasta, o shell completaria o alvo com a pasta de onde o Ponteiral foi
    // chamado; com ele, a segunda execução também mostra que o jogo não é iniciado.
    QFile::remove(pasta + "/Quiqueta.exe");
    for (const char* deOnde : {"outra pasta", "terceira"}) {
        SCOPED_TRACE(deOnde);
        if (deOnde == QLatin1String("terceira")) QFile::copy(MARCADOR_EXE, pasta + "/Quiqueta.exe");
        Execucao r = Wine({pasta + "/Ponteiral.exe"}, Outra(deOnde));
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_FALSE(r.erros.contains("Ponteiral:")) << r.erros.toStdString();

        EXPECT_EQ(Atalhos(Area()), QStringList{"Quiqueta 2022.lnk"});
        QFile f(lnk);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Atalho a = LeAtalho(f.readAll());
        f.close();
        ASSERT_TRUE(a.valido);
        EXPECT_EQ(a.pastaTrabalho, pastaWindows);
        EXPECT_EQ(a.argumentos, "");
        // O alvo é o Quiqueta.exe; se o shell o completou com uma pasta, é a do jogo.
        const qsizetype barra = a.alvo.lastIndexOf('\\');
        EXPECT_EQ(a.alvo.mid(barra + 1), "Quiqueta.exe");
        if (barra >= 0) {
            EXPECT_EQ(a.alvo.left(barra + 1).toLower(), pastaWindows.toLower());
        }

        // Estraga o atalho: a execução seguinte tem de reescrevê-lo.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("estragado");
    }
    EXPECT_FALSE(QFile::exists(pasta + "/iniciado.txt")) << "o Ponteiral não pode iniciar o jogo";
}

TEST_F(PonteiralWindows, SemAreaDeTrabalhoNoRegistroUsaAPastaConhecida) {
    const QString pasta = Instala("Jogo");
    QFile::remove(Area() + "/Quiqueta 2022.lnk");
    ASSERT_EQ(Wine({"reg", "delete", ChaveShellFolders, "/v", "Desktop", "/f"}).codigo, 0);

    Execucao r = Wine({pasta + "/Ponteiral.exe"}, Outra("outra pasta"));
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(Atalhos(Area()), QStringList{"Quiqueta 2022.lnk"});
    EXPECT_EQ(Atalhos(tmp->filePath("prefixo/drive_c")), QStringList{}) << "nada na raiz do disco";
}

TEST_F(PonteiralWindows, AtalhoQueNaoPodeSerGravadoEAvisadoComCodigoDeErro) {
    const QString pasta = Instala("Jogo");
    QFile::remove(Area() + "/Quiqueta 2022.lnk");
    // Área de trabalho dentro de um arquivo comum: não há como gravar, nem para root.
    QFile arquivo(tmp->filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    DefineAreaNoRegistro(CaminhoWine(arquivo.fileName()) + "\\mesa");

    Execucao r = Wine({pasta + "/Ponteiral.exe"}, Outra("outra pasta"));
    EXPECT_NE(r.codigo, 0);
    EXPECT_TRUE(r.erros.contains("Ponteiral: Não foi possível gravar o atalho"))
        << r.erros.toStdString();
    EXPECT_EQ(Atalhos(Area()), QStringList{});
}

} // namespace
