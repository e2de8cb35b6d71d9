// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Uma revelação da resposta (25 tiques de 150 ms) e um MostraGols(3) (três bolinhas de 600 ms)
// no relógio de verdade, com a janela da partida na tela. Imprime a razão de cada um para o
// seu tempo nominal, 3,75 s e 1,8 s; a meta é até 1,03.
#include "apoio/dubles.h"
#include "banco.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/formulario.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr double kRevelacaoMs = 25 * 150;
constexpr double kTresBolasMs = 3 * 600;

QByteArray Banco(int n) {
    std::vector<banco::Questao> qs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        banco::Questao& q = qs[static_cast<std::size_t>(i)];
        q.Textos[0] = QStringLiteral("Pergunta %1: qual seleção venceu a Copa?").arg(i + 1);
        q.Textos[1] = QStringLiteral("Certa %1").arg(i + 1);
        q.Textos[2] = QStringLiteral("Errada A %1").arg(i + 1);
        q.Textos[3] = QStringLiteral("Errada B %1").arg(i + 1);
        q.Textos[4] = QStringLiteral("Explicação %1").arg(i + 1);
    }
    return banco::CompilarBanco(qs, banco::kSementePadrao);
}

void TresBolas(benchmark::State& s) {
    for (auto _ : s) MostraGols(3);
}

// Do temporizador ligado ao fim do 25º tique (com o sorteio da questão seguinte), com o laço
// de mensagens do Qt rodando. A bolinha do gol sofrido cresce antes e fica fora da conta.
void RevelacaoSoOsTiques(benchmark::State& s) {
    for (auto _ : s) {
        s.PauseTiming();
        PartidaAtual().NumQuestao = 1; // nunca a última: a revelação termina numa questão nova
        PartidaAtual().FimDeJogo = false;
        PartidaAtual().GolsContra = 0;
        fJogo->lbOp1Click(PartidaAtual().PosCerta % 3 + 1);
        fJogo->imSimClick();
        fJogo->tmBolas->SetEnabled(false);
        s.ResumeTiming();
        fJogo->tmBolas->SetEnabled(true);
        QEventLoop laco;
        while (fJogo->tmBolas->Enabled()) laco.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

BENCHMARK(RevelacaoSoOsTiques)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TresBolas)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

class Relator : public benchmark::ConsoleReporter {
public:
    Relator() : ConsoleReporter(OO_None) {} // sem códigos de cor na saída
    std::map<std::string, double> Tempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) Tempos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    plataforma::DefinirPastaPrograma(pasta.path());
    plataforma::CosturaDialogos().Instalar(std::make_unique<plataforma::teste::DialogosRoteirizados>());
    plataforma::CosturaSom().Instalar(std::make_unique<plataforma::teste::GravadorSom>());
    {
        QFile f(pasta.filePath(QStringLiteral("Quest1.Dat")));
        f.open(QIODevice::WriteOnly);
        f.write(Banco(kMaxQuestoes));
    }
    FixarLarguraTela(1280);
    plataforma::CriarForm(fPrin);
    plataforma::CriarForm(fJogo);
    fJogo->Show();
    if (!SorteiaQuestao()) return 1;
    PartidaAtual().PosCerta = MostraOpcoes();

    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const double revelacao = relator.Tempos["RevelacaoSoOsTiques/iterations:2/real_time"];
    const double bolas = relator.Tempos["TresBolas/iterations:2/real_time"];
    if (revelacao > 0)
        std::printf("razão revelação / 3,75 s:     %.3f (meta: até 1,03)\n", revelacao / kRevelacaoMs);
    if (bolas > 0)
        std::printf("razão MostraGols(3) / 1,8 s:  %.3f (meta: até 1,03)\n", bolas / kTresBolasMs);
    benchmark::Shutdown();
    fJogo->Hide();
    plataforma::FinalizarFormularios();
    return 0;
}
