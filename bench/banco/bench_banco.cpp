// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Carga (com a decodificação) e regravação de um banco de 2500 questões, contra o piso de ler
// os mesmos bytes e gravá-los com a mesma segurança (arquivo ao lado, sincronizado, renomeado),
// na mesma execução. Imprime a razão; a meta é até 1,5.
#include "banco.h"
#include "match/questoes.h"
#include "plataforma/caminhos.h"
#include "apoio/dubles.h"
#include "plataforma/dialogos.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <map>
#include <memory>

namespace {

QString gArquivo;

QByteArray BancoCheio() {
    std::vector<banco::Questao> qs(kMaxQuestoes);
    for (int i = 0; i < kMaxQuestoes; ++i) {
        banco::Questao& q = qs[static_cast<std::size_t>(i)];
        // Textos cheios: o pior caso da decodificação.
        q.Textos[0] = QStringLiteral("Pergunta %1 ").arg(i + 1).leftJustified(150, u'é');
        for (int c = 1; c < 5; ++c)
            q.Textos[c] = QStringLiteral("Texto %1 %2 ").arg(c).arg(i).leftJustified(100, u'a');
    }
    return banco::CompilarBanco(qs, banco::kSementePadrao);
}

void CargaEGravacao(benchmark::State& s) {
    for (auto _ : s) {
        CarregaQuestoes();
        GravaQuestoes();
    }
    if (QtdQuestoes != kMaxQuestoes) s.SkipWithError("banco não carregou");
}

// Ler os mesmos bytes e gravá-los com a mesma segurança da regravação do jogo: num arquivo
// ao lado, sincronizado com o disco, que então toma o lugar do antigo, com a pasta também
// sincronizada (a entrada nova não se perde numa queda de energia).
void Piso(benchmark::State& s) {
    const QByteArray caminho = QFile::encodeName(gArquivo);
    const QByteArray novo = caminho + ".novo";
    const QByteArray pastaDoArquivo = QFile::encodeName(QFileInfo(gArquivo).absolutePath());
    for (auto _ : s) {
        QFile f(gArquivo);
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        f.close();
        benchmark::DoNotOptimize(b.data());
        const int fd = ::open(novo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && ::write(fd, b.constData(), size_t(b.size())) == b.size() &&
                        ::fdatasync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok || ::rename(novo.constData(), caminho.constData()) != 0) {
            s.SkipWithError("o piso não conseguiu gravar");
            return;
        }
        const int pasta = ::open(pastaDoArquivo.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta >= 0) {
            ::fsync(pasta);
            ::close(pasta);
        }
    }
}

BENCHMARK(CargaEGravacao)->Unit(benchmark::kMillisecond);
BENCHMARK(Piso)->Unit(benchmark::kMillisecond);

// Anota o tempo por iteração de cada medida, para a razão no fim.
class Relator : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Tempos, Cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            Tempos[r.benchmark_name()] = r.GetAdjustedRealTime();
            Cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sem aplicação, processar mensagens a cada registro não custa nada: mede-se só a carga e
    // a regravação. QUIQUETA_BENCH_JANELAS=1 mede também o laço de mensagens do Qt.
    std::unique_ptr<QApplication> app;
    if (qEnvironmentVariableIntValue("QUIQUETA_BENCH_JANELAS") == 1)
        app = std::make_unique<QApplication>(argc, argv);
    QTemporaryDir pasta;
    plataforma::DefinirPastaPrograma(pasta.path());
    plataforma::CosturaDialogos().Instalar(std::make_unique<plataforma::teste::DialogosRoteirizados>());
    gArquivo = pasta.filePath(QStringLiteral("Quest1.Dat"));
    {
        QFile f(gArquivo);
        f.open(QIODevice::WriteOnly);
        f.write(BancoCheio());
    }
    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const double jogo = relator.Tempos["CargaEGravacao"], piso = relator.Tempos["Piso"];
    const double jogoCpu = relator.Cpu["CargaEGravacao"], pisoCpu = relator.Cpu["Piso"];
    if (jogo > 0 && piso > 0 && pisoCpu > 0) {
        std::printf("razão carga+regravação / piso, tempo real: %.2f (meta: até 1,5)\n", jogo / piso);
        std::printf("razão carga+regravação / piso, CPU:        %.2f\n", jogoCpu / pisoCpu);
    }
    benchmark::Shutdown();
    return 0;
}
