// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// galeria PASTA [--programa PASTA_DO_JOGO] [--largura LARGURA_DA_TELA]
// Desenha as janelas do jogo na plataforma offscreen, nos estados que importam, e grava cada
// uma como PNG em PASTA. Serve para olhar o jogo inteiro sem jogar. Uma caixa de erro, uma
// figura que não grava ou um estado que para por erro fazem a galeria sair com erro.
#include "galeria.h"

#include "apoio/dubles.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace galeria {
namespace {

QString gSaida;
int gFalhas = 0;

struct Estado {
    QString Nome;
    int Ordem;
    std::function<void()> Rodar;
};
std::vector<Estado>& Estados() {
    static std::vector<Estado> v;
    return v;
}

} // namespace

Registro::Registro(const char* nome, int ordem, std::function<void()> estado) {
    Estados().push_back({QString::fromLatin1(nome), ordem, std::move(estado)});
}

void Falhou(const QString& motivo) {
    std::fprintf(stderr, "galeria: %s\n", qPrintable(motivo));
    ++gFalhas;
}

void Gravar(QWidget* janela, const QString& nome) {
    const QString arq = QDir(gSaida).filePath(nome + QStringLiteral(".png"));
    if (!janela || !janela->grab().save(arq)) {
        Falhou(QStringLiteral("não gravou %1").arg(arq));
        return;
    }
    std::printf("%s\n", qPrintable(arq));
}

} // namespace galeria

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // As figuras de som mudam a opção do jogo: ela vai para uma pasta temporária, nunca para
    // as configurações de verdade.
    QTemporaryDir configuracoes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
    QStringList args = app.arguments().mid(1);
    QString programa;
    if (const auto i = args.indexOf(QStringLiteral("--programa")); i >= 0 && i + 1 < args.size()) {
        programa = args[i + 1];
        args.remove(i, 2);
    }
    // Sem pasta dada, uma cópia da pasta do jogo da compilação: os sorteios regravam as
    // legendas, e uma trava que sobrou de quem jogou ali não entra.
    QTemporaryDir copia;
    if (programa.isEmpty()) {
        programa = copia.path();
        const QDir origem(QStringLiteral(QUIQUETA_PASTA_JOGO));
        QDirIterator it(origem.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString de = it.next();
            if (it.fileName().startsWith(QLatin1String(".Quiqueta.trava")) ||
                it.fileName().contains(QLatin1String(".gravando.")))
                continue;
            const QString para = programa + u'/' + origem.relativeFilePath(de);
            QDir().mkpath(QFileInfo(para).absolutePath());
            if (!QFile::copy(de, para)) {
                std::fprintf(stderr, "galeria: não copiou %s\n", qPrintable(de));
                return 1;
            }
        }
    }
    // A largura da tela decide a escala do diálogo e do pênalti e a fonte das janelas.
    int largura = 1280;
    if (const auto i = args.indexOf(QStringLiteral("--largura")); i >= 0 && i + 1 < args.size()) {
        largura = args[i + 1].toInt();
        args.remove(i, 2);
    }
    if (args.size() != 1 || largura < 320) {
        std::fputs("uso: galeria PASTA_DE_SAIDA [--programa PASTA_DO_JOGO] [--largura N]\n",
                   stderr);
        return 2;
    }
    galeria::gSaida = args[0];
    QDir().mkpath(galeria::gSaida);
    plataforma::DefinirPastaPrograma(programa);
    plataforma::CosturaSom().Instalar(std::make_unique<plataforma::teste::GravadorSom>());
    auto dialogos = std::make_unique<plataforma::teste::DialogosRoteirizados>();
    auto* caixas = dialogos.get();
    plataforma::CosturaDialogos().Instalar(std::move(dialogos));
    plataforma::teste::UsarRelogioVirtual(true);
    plataforma::teste::FixarSemente(2022);
    FixarLarguraTela(largura);
    IniciarQuiqueta(app);

    auto estados = galeria::Estados();
    std::stable_sort(estados.begin(), estados.end(),
                     [](const auto& a, const auto& b) { return a.Ordem < b.Ordem; });
    for (const auto& e : estados) {
        const auto antes = caixas->Caixas.size();
        if (!plataforma::Guardar(e.Rodar)) galeria::Falhou(QStringLiteral("o estado %1 parou por erro").arg(e.Nome));
        for (auto i = antes; i < caixas->Caixas.size(); ++i) {
            const auto& c = caixas->Caixas[i];
            // Erro é sempre falha; uma mensagem só quando o estado não a esperava.
            if (c.Tipo == QLatin1String("erro"))
                galeria::Falhou(QStringLiteral("%1: caixa de erro: %2").arg(e.Nome, c.Texto));
            else
                std::fprintf(stderr, "galeria: %s: caixa \"%s\": %s\n", qPrintable(e.Nome),
                             qPrintable(c.Tipo), qPrintable(c.Texto));
        }
    }
    plataforma::FinalizarFormularios();
    return galeria::gFalhas == 0 ? 0 : 1;
}
