// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Arranque do jogo até o menu na tela, contra o piso de um programa Qt que mostra uma janela
// vazia, medidos na mesma execução; e o pico de memória de cada um nesse momento. Sempre sem
// tela (offscreen); com um servidor X à mão (DISPLAY), também nele, que é o que o jogador vê.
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
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Por plataforma e programa: o maior pico de memória visto e cada arranque.
using Chave = std::pair<std::string, std::string>;
std::map<Chave, double> gPicoMiB;
std::map<Chave, std::vector<double>> gTemposMs;

// Roda um programa e espera por ele; verdadeiro se saiu com 0.
bool Rodar(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A cópia da pasta do jogo que a medida usa: a trava e os arquivos gravados ficam nela.
std::string gCopia;

// Conta do início do processo até o aviso de "pintado" que ele manda pelo tubo; a saída do
// programa fica fora da conta. Devolve segundos, ou -1 se falhou.
double Arrancar(const char* plataforma, const char* programa) {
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
    double& pico = gPicoMiB[{plataforma, programa}];
    pico = std::max(pico, std::atof(texto) / 1024.0);
    return std::chrono::duration<double>(fim - inicio).count();
}

// Os três programas se alternam a cada rodada: uma carga que muda no meio da medida pesa
// igual sobre o jogo e sobre o piso.
void BM_Arranques(benchmark::State& estado, const char* plataforma) {
    setenv("QT_QPA_PLATFORM", plataforma, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QUIQUETA_AVISO_PINTURA", "3", 1);
    for (auto _ : estado) {
        double total = 0;
        for (const char* p : {ARRANQUE_VAZIO, ARRANQUE_QUIQUETA, ARRANQUE_TEXTO}) {
            const double s = Arrancar(plataforma, p);
            if (s < 0) {
                estado.SkipWithError("um programa terminou com erro ou sem chegar à tela");
                return;
            }
            gTemposMs[{plataforma, p}].push_back(s * 1000);
            total += s;
        }
        estado.SetIterationTime(total);
    }
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Relatar(const char* plataforma, const char* nome, const char* meta) {
    const double vazio = Mediana(gTemposMs[{plataforma, ARRANQUE_VAZIO}]);
    const double jogo = Mediana(gTemposMs[{plataforma, ARRANQUE_QUIQUETA}]);
    const double texto = Mediana(gTemposMs[{plataforma, ARRANQUE_TEXTO}]);
    if (vazio > 0 && jogo > 0)
        std::printf("razão arranque até o menu na tela / janela vazia, %s: %.2f (meta: até %s)"
                    " [medianas de %zu: jogo %.1f ms, piso %.1f ms]\n",
                    nome, jogo / vazio, meta, gTemposMs[{plataforma, ARRANQUE_QUIQUETA}].size(),
                    jogo, vazio);
    if (texto > 0 && jogo > 0)
        std::printf("Referência, %s: janela com um texto %.1f ms; jogo / janela com texto: %.2f\n",
                    nome, texto, jogo / texto);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    char modelo[] = "/tmp/quiqueta-arranque-XXXXXX";
    if (!mkdtemp(modelo) ||
        !Rodar({"cp", "-a", std::string(QUIQUETA_PASTA_JOGO) + "/.", modelo})) {
        std::fprintf(stderr, "bench_arranque: não consegui copiar %s\n", QUIQUETA_PASTA_JOGO);
        return 1;
    }
    gCopia = modelo;
    setenv("QUIQUETA_PASTA_ARRANQUE", modelo, 1);
    benchmark::RegisterBenchmark("BM_Arranques/offscreen", BM_Arranques, "offscreen")
        ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(6.0);
    const char* tela = std::getenv("DISPLAY");
    const bool comX = tela && *tela;
    if (comX)
        benchmark::RegisterBenchmark("BM_Arranques/xcb", BM_Arranques, "xcb")
            ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(6.0);
    benchmark::RunSpecifiedBenchmarks();
    Relatar("offscreen", "sem tela", "1,5");
    if (comX) Relatar("xcb", "no X", "1,3");
    else std::printf("Sem servidor X (DISPLAY vazio): só a medida sem tela.\n");
    const double picoJogo = gPicoMiB[{"offscreen", ARRANQUE_QUIQUETA}];
    const double picoVazio = gPicoMiB[{"offscreen", ARRANQUE_VAZIO}];
    if (picoJogo > 0 && picoVazio > 0)
        std::printf("memória de pico no menu - janela vazia, MiB: %.1f (meta: até 15)"
                    " [menu %.1f MiB, janela vazia %.1f MiB]\n",
                    picoJogo - picoVazio, picoJogo, picoVazio);
    benchmark::Shutdown();
    Rodar({"rm", "-rf", "--", gCopia});
    return 0;
}
