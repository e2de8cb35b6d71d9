// Tempo de arranque do jogo contra o piso de um programa Qt vazio, medidos na mesma execução.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

void Rodar(benchmark::State& estado, const char* programa) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : estado) {
        pid_t pid;
        char* argv[] = {const_cast<char*>(programa), nullptr};
        if (posix_spawn(&pid, programa, nullptr, nullptr, argv, environ) != 0) {
            estado.SkipWithError("não consegui iniciar o programa");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            estado.SkipWithError("o programa terminou com erro");
            return;
        }
    }
}

void BM_ArranqueVazio(benchmark::State& s) { Rodar(s, ARRANQUE_VAZIO); }
void BM_ArranqueQuiqueta(benchmark::State& s) { Rodar(s, ARRANQUE_QUIQUETA); }
void BM_ArranqueComTexto(benchmark::State& s) { Rodar(s, ARRANQUE_TEXTO); }
BENCHMARK(BM_ArranqueVazio)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ArranqueQuiqueta)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ArranqueComTexto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Guarda o tempo médio de cada um para imprimir a razão no fim.
class Relator : public benchmark::ConsoleReporter {
public:
    Relator() : ConsoleReporter(OO_Tabular) {} // sem cores: a saída vai para logs
    std::map<std::string, double> tempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.iterations > 0) tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const double vazio = relator.tempos["BM_ArranqueVazio"];
    const double jogo = relator.tempos["BM_ArranqueQuiqueta"];
    const double texto = relator.tempos["BM_ArranqueComTexto"];
    if (vazio > 0 && jogo > 0)
        std::printf("Arranque: jogo %.1f ms, piso %.1f ms, razão %.2f (alvo: no máximo 1,5)\n", jogo,
                    vazio, jogo / vazio);
    if (texto > 0 && jogo > 0)
        std::printf("Referência: janela com um texto %.1f ms; jogo / janela com texto: %.2f\n",
                    texto, jogo / texto);
    benchmark::Shutdown();
    return 0;
}
