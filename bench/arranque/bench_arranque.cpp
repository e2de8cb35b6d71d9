// Arranque do jogo até o menu pintado, contra o piso de um programa Qt que mostra uma janela
// vazia, medidos na mesma execução; e o pico de memória de cada um nesse momento.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::map<std::string, double> gPicoMiB;                // por programa, o maior visto
std::map<std::string, std::vector<double>> gTemposMs; // por programa, cada arranque

// Conta do início do processo até o aviso de "pintado" que ele manda pelo tubo; a saída do
// programa fica fora da conta. Devolve segundos, ou -1 se falhou.
double Arrancar(const char* programa) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], 3); // o dup2 tira o CLOEXEC
    char* argv[] = {const_cast<char*>(programa), nullptr};
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid;
    const int erro = posix_spawn(&pid, programa, &acoes, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    if (erro != 0) {
        close(tubo[0]);
        return -1;
    }
    char texto[32] = {};
    const ssize_t lidos = read(tubo[0], texto, sizeof texto - 1);
    const auto fim = std::chrono::steady_clock::now();
    close(tubo[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (lidos <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    double& pico = gPicoMiB[programa];
    pico = std::max(pico, std::atof(texto) / 1024.0);
    return std::chrono::duration<double>(fim - inicio).count();
}

// Os três programas se alternam a cada rodada: uma carga que muda no meio da medida pesa
// igual sobre o jogo e sobre o piso.
void BM_Arranques(benchmark::State& estado) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QUIQUETA_AVISO_PINTURA", "3", 1);
    for (auto _ : estado) {
        double total = 0;
        for (const char* p : {ARRANQUE_VAZIO, ARRANQUE_QUIQUETA, ARRANQUE_TEXTO}) {
            const double s = Arrancar(p);
            if (s < 0) {
                estado.SkipWithError("um programa terminou com erro ou sem pintar");
                return;
            }
            gTemposMs[p].push_back(s * 1000);
            total += s;
        }
        estado.SetIterationTime(total);
    }
}
BENCHMARK(BM_Arranques)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(6.0);

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double vazio = Mediana(gTemposMs[ARRANQUE_VAZIO]);
    const double jogo = Mediana(gTemposMs[ARRANQUE_QUIQUETA]);
    const double texto = Mediana(gTemposMs[ARRANQUE_TEXTO]);
    if (vazio > 0 && jogo > 0)
        std::printf("razão arranque até o menu pintado / janela vazia: %.2f (meta: até 1,5)"
                    " [medianas de %zu: jogo %.1f ms, piso %.1f ms]\n",
                    jogo / vazio, gTemposMs[ARRANQUE_QUIQUETA].size(), jogo, vazio);
    if (texto > 0 && jogo > 0)
        std::printf("Referência: janela com um texto %.1f ms; jogo / janela com texto: %.2f\n",
                    texto, jogo / texto);
    const double picoJogo = gPicoMiB[ARRANQUE_QUIQUETA], picoVazio = gPicoMiB[ARRANQUE_VAZIO];
    if (picoJogo > 0 && picoVazio > 0)
        std::printf("memória de pico no menu - janela vazia, MiB: %.1f (meta: até 15)"
                    " [menu %.1f MiB, janela vazia %.1f MiB]\n",
                    picoJogo - picoVazio, picoJogo, picoVazio);
    benchmark::Shutdown();
    return 0;
}
