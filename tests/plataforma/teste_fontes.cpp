// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As fontes do jogo, registradas na abertura (pela linha do aquecimento) ou na hora em que uma
// janela as pede: com o mesmo arquivo já instalado no sistema a cópia do jogo não é registrada
// (o desenho é o mesmo); com um arquivo diferente, a cópia é registrada. Nos dois casos a
// família responde pelo nome de projeto e é achada como pedida.
// Programa próprio, um caso por execução: o aquecimento é um só por processo.
// Uso: teste_fontes <igual|diferente> <adiantada|na-hora>; sai com 77 sem a fonte no sistema.
#include "plataforma/caminhos.h"
#include "plataforma/fontes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>

namespace {

int Falha(const char* o_que) {
    std::fprintf(stderr, "teste_fontes: %s\n", o_que);
    return 1;
}

// O arquivo da família no sistema, ou vazio.
QString ArquivoDoSistema(const char* familia, int peso) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia));
    FcPatternAddInteger(p, FC_WEIGHT, peso);
    FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fs = FcFontList(nullptr, p, os);
    QString arquivo;
    FcChar8* nome = nullptr;
    if (fs && fs->nfont > 0 && FcPatternGetString(fs->fonts[0], FC_FILE, 0, &nome) == FcResultMatch)
        arquivo = QFile::decodeName(reinterpret_cast<const char*>(nome));
    if (fs) FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(p);
    return arquivo;
}

// Onde começa a tabela "head" do arquivo TrueType; -1 se não há.
qsizetype TabelaHead(const QByteArray& fonte) {
    if (fonte.size() < 12) return -1;
    const auto* b = reinterpret_cast<const uchar*>(fonte.constData());
    const int tabelas = qFromBigEndian<quint16>(b + 4);
    for (int i = 0; i < tabelas && 12 + 16 * (i + 1) <= fonte.size(); ++i) {
        const uchar* r = b + 12 + 16 * i;
        if (std::memcmp(r, "head", 4) == 0) return qFromBigEndian<quint32>(r + 8);
    }
    return -1;
}

// Quantas fontes com este arquivo o fontconfig tem entre as da aplicação.
int NasDaAplicacao(const QString& arquivo) {
    FcFontSet* fs = FcConfigGetFonts(nullptr, FcSetApplication);
    int n = 0;
    for (int i = 0; fs && i < fs->nfont; ++i) {
        FcChar8* nome = nullptr;
        if (FcPatternGetString(fs->fonts[i], FC_FILE, 0, &nome) == FcResultMatch &&
            QFile::decodeName(reinterpret_cast<const char*>(nome)) == arquivo)
            ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Falha("uso: teste_fontes <igual|diferente> <adiantada|na-hora>");
    const bool diferente = std::strcmp(argv[1], "diferente") == 0;
    const bool adiantada = std::strcmp(argv[2], "adiantada") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString doSistema = ArquivoDoSistema("Roboto Condensed", FC_WEIGHT_BOLD);
    if (!doSistema.endsWith(QLatin1String("RobotoCondensed-Bold.ttf"))) {
        std::fprintf(stderr, "teste_fontes: sem Roboto Condensed Bold no sistema\n");
        return 77;
    }
    FcFini(); // o jogo começa o fontconfig do zero

    // A pasta do programa, com a fonte do menu; na versão "diferente", com a revisão mudada.
    QTemporaryDir pasta;
    QFile original(doSistema);
    if (!pasta.isValid() || !QDir(pasta.path()).mkdir(QStringLiteral("fontes")) ||
        !original.open(QIODevice::ReadOnly))
        return Falha("não deu para preparar a pasta do programa");
    QByteArray bytes = original.readAll();
    const qsizetype head = TabelaHead(bytes);
    if (head < 0 || head + 8 > bytes.size()) return Falha("fonte sem tabela head");
    if (diferente) bytes[head + 5] = char(bytes[head + 5] ^ 0x5a); // revisão da fonte
    const QString copia = pasta.filePath(QStringLiteral("fontes/RobotoCondensed-Bold.ttf"));
    QFile f(copia);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return Falha("gravar a cópia");
    f.close();

    if (adiantada) plataforma::AquecerFontes();
    QApplication app(argc, argv);
    struct FimDasFontes {
        ~FimDasFontes() { plataforma::TerminarAquecimento(); }
    } fimDasFontes;
    plataforma::DefinirPastaPrograma(pasta.path());
    if (adiantada) {
        const char* menu[] = {"Cyper SSi"};
        plataforma::AdiantarFontes(menu);
    }
    if (plataforma::FamiliaDaFonte(QStringLiteral("Cyper SSi")) != QLatin1String("Roboto Condensed"))
        return Falha("a família não é a da tabela");

    QFont fonte(QStringLiteral("Roboto Condensed"));
    fonte.setBold(true);
    fonte.setPixelSize(30);
    if (!QFontInfo(fonte).exactMatch()) return Falha("a família não foi achada como pedida");
    const int registradas = NasDaAplicacao(copia);
    if (diferente && registradas == 0) return Falha("a cópia diferente não foi registrada");
    if (!diferente && registradas != 0) return Falha("a cópia igual à do sistema foi registrada");
    std::printf("teste_fontes %s %s: ok\n", argv[1], argv[2]);
    return 0;
}
