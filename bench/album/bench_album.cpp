// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Todas as páginas do álbum (com a janela na tela, pintada a cada página) contra só
// decodificar as mesmas figuras. A jogadora tem todas as figurinhas que saem; as vagas além
// delas mostram o espaço vazio. Imprime a razão; a meta é até 1,5.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/nomefigura.h"
#include "album/uAlbum.h"
#include "apoio/dubles.h"
#include "plataforma/caminhos.h"
#include "plataforma/formulario.h"
#include "plataforma/imagens.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int kPaginas = PaginasDoAlbum(kFigurinhas);

// As figuras de todas as páginas, na ordem em que o álbum as abre.
QStringList FigurasDasPaginas() {
    QStringList v;
    for (int n = 1; n <= kPaginas * TfAlbum::kPorPagina; ++n)
        v << plataforma::ResolverCaminho(plataforma::CaminhoPrograma(
            QStringLiteral("PastaImg\\") + NomeFigura(n <= kFigurinhasSorteaveis ? n : 0)));
    return v;
}

void FolhasDoAlbum(benchmark::State& s) {
    for (auto _ : s) {
        // A primeira página ("Anterior" nela a redesenha) e as seguintes, uma a uma.
        fAlbum->Modelo().IrPara(1);
        for (int p = 1; p <= kPaginas; ++p) {
            if (p == 1) fAlbum->BitBtn1Click();
            else fAlbum->BitBtn2Click();
            fAlbum->repaint();
        }
        if (fAlbum->Modelo().Pagina() != kPaginas)
            s.SkipWithError("o álbum não chegou à última página");
    }
}

void SoDecodificar(benchmark::State& s) {
    const QStringList figuras = FigurasDasPaginas();
    for (auto _ : s)
        for (const QString& f : figuras) {
            QImage img = plataforma::LerImagem(f); // o mesmo leitor que o álbum usa
            benchmark::DoNotOptimize(img);
            if (img.isNull()) s.SkipWithError("figura que não abre");
        }
}

BENCHMARK(FolhasDoAlbum)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(SoDecodificar)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

class Relator : public benchmark::ConsoleReporter {
public:
    Relator() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> Tempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            Tempos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As figuras vêm da pasta do jogo montada na compilação; o arquivo de jogadores, de uma
    // pasta de trabalho temporária.
    plataforma::DefinirPastaPrograma(QStringLiteral(QUIQUETA_PASTA_JOGO));
    QTemporaryDir trabalho;
    QDir::setCurrent(trabalho.path());
    plataforma::CosturaDialogos().Instalar(
        std::make_unique<plataforma::teste::DialogosRoteirizados>());
    FixarLarguraTela(1280);
    for (const QString& f : FigurasDasPaginas())
        if (!QFileInfo::exists(f)) {
            std::fprintf(stderr, "falta a figura %s (compile o jogo antes)\n", qPrintable(f));
            return 1;
        }

    AcrescentarJogador(QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com"));
    for (int n = 1; n <= kFigurinhasSorteaveis; ++n)
        JogadorAtual.Figurinhas(n) = 1;
    plataforma::CriarForm(fAlbum);
    fAlbum->Show();

    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    double album = 0, decodificar = 0;
    for (const auto& [nome, t] : relator.Tempos) {
        if (nome.rfind("FolhasDoAlbum", 0) == 0) album = t;
        if (nome.rfind("SoDecodificar", 0) == 0) decodificar = t;
    }
    if (album > 0 && decodificar > 0)
        std::printf("razão %d páginas / decodificar %d figuras: %.3f (meta: até 1,5)\n", kPaginas,
                    kPaginas * TfAlbum::kPorPagina, album / decodificar);
    benchmark::Shutdown();
    fAlbum->Hide();
    plataforma::FinalizarFormularios();
    return 0;
}
