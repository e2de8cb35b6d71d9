// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Os sons gravados por sintetizasons: formato WAV, duração, volume, pontas sem estalo, laços
// que emendam, o caráter de cada som (onde está a energia) e a repetibilidade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int TAXA = 22050;

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (fs::temp_directory_path() / "sons-XXXXXX").string();
        if (mkdtemp(modelo.data())) caminho = modelo;
    }
    ~PastaTemporaria() {
        std::error_code ec;
        if (!caminho.empty()) fs::remove_all(caminho, ec);
    }
    fs::path caminho;
};

std::string Aspas(const std::string& s) {
    return "'" + s + "'";
}

// Roda a ferramenta; devolve o código de saída.
int Sintetizar(const std::string& argumentos) {
    const std::string cmd = Aspas(SINTETIZASONS) + " " + argumentos + " >/dev/null 2>&1";
    const int r = std::system(cmd.c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

std::vector<unsigned char> Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t Le16(const std::vector<unsigned char>& b, size_t i) {
    return b[i] | (b[i + 1] << 8);
}
uint32_t Le32(const std::vector<unsigned char>& b, size_t i) {
    return Le16(b, i) | (Le16(b, i + 2) << 16);
}

struct Wav {
    std::string erro; // vazio se o arquivo está em ordem
    uint32_t formato = 0, canais = 0, taxa = 0, bytesPorSegundo = 0, bloco = 0, bits = 0;
    std::vector<int> amostras;
    double Segundos() const { return static_cast<double>(amostras.size()) / TAXA; }
};

// Lê o RIFF percorrendo os blocos, como um tocador faria.
Wav LerWav(const fs::path& p) {
    Wav w;
    const std::vector<unsigned char> b = Bytes(p);
    auto marca = [&](size_t i) { return std::string(b.begin() + i, b.begin() + i + 4); };
    if (b.size() < 12 || marca(0) != "RIFF" || marca(8) != "WAVE")
        return w.erro = "sem RIFF/WAVE", w;
    if (Le32(b, 4) != b.size() - 8) return w.erro = "tamanho RIFF errado", w;
    bool temFmt = false;
    for (size_t i = 12; i + 8 <= b.size();) {
        const std::string id = marca(i);
        const size_t n = Le32(b, i + 4);
        if (i + 8 + n > b.size()) return w.erro = "bloco " + id + " passa do fim", w;
        if (id == "fmt ") {
            if (n < 16) return w.erro = "fmt curto", w;
            temFmt = true;
            w.formato = Le16(b, i + 8);
            w.canais = Le16(b, i + 10);
            w.taxa = Le32(b, i + 12);
            w.bytesPorSegundo = Le32(b, i + 16);
            w.bloco = Le16(b, i + 20);
            w.bits = Le16(b, i + 22);
        } else if (id == "data") {
            if (!temFmt) return w.erro = "data antes de fmt", w;
            if (n % 2) return w.erro = "data ímpar", w;
            for (size_t k = 0; k < n; k += 2)
                w.amostras.push_back(static_cast<int16_t>(Le16(b, i + 8 + k)));
        }
        i += 8 + n + (n % 2);
    }
    if (!temFmt || w.amostras.empty()) w.erro = "sem fmt ou sem dados";
    return w;
}

struct Esperado {
    const char* nome;
    bool laco;
    double minSeg, maxSeg;
};
const Esperado SONS[] = {
    {"estadio1.wav", true, 6.0, 10.0}, {"Estadio2.wav", true, 6.0, 10.0},
    {"apito.wav", false, 1.2, 1.8},    {"acerto.wav", false, 2.0, 3.0},
    {"errada1.wav", false, 1.4, 2.1},  {"errada2.wav", false, 1.4, 2.1},
    {"Saida.wav", false, 0.7, 1.3},    {"goleiro.wav", true, 2.0, 4.0},
    {"suspense.wav", false, 1.6, 2.5}, {"certo4.wav", false, 2.5, 3.5},
    {"Tempo.wav", true, 6.0, 10.0},
};

void PrintTo(const Esperado& e, std::ostream* os) {
    *os << e.nome;
}

// Sintetiza (uma vez por processo) e lê o som pedido.
const Wav& Som(const std::string& nome) {
    static PastaTemporaria pasta;
    static std::map<std::string, Wav> lidos;
    auto it = lidos.find(nome);
    if (it == lidos.end()) {
        Wav w;
        if (Sintetizar(Aspas(pasta.caminho.string()) + " " + Aspas(nome)) != 0)
            w.erro = "a ferramenta falhou";
        else
            w = LerWav(pasta.caminho / nome);
        it = lidos.emplace(nome, w).first;
    }
    return it->second;
}

double Rms(const std::vector<int>& x, size_t de, size_t ate) {
    double e = 0;
    for (size_t i = de; i < ate; ++i)
        e += static_cast<double>(x[i]) * x[i];
    return std::sqrt(e / static_cast<double>(ate - de));
}

class UmSom : public ::testing::TestWithParam<Esperado> {};

TEST_P(UmSom, PcmMono16BitsNaDuracaoENoVolumeCertos) {
    const Esperado& e = GetParam();
    const Wav& w = Som(e.nome);
    ASSERT_EQ(w.erro, "");
    EXPECT_EQ(w.formato, 1u);
    EXPECT_EQ(w.canais, 1u);
    EXPECT_EQ(w.bits, 16u);
    EXPECT_EQ(w.taxa, static_cast<uint32_t>(TAXA));
    EXPECT_EQ(w.bloco, 2u);
    EXPECT_EQ(w.bytesPorSegundo, 2u * TAXA);
    EXPECT_GE(w.Segundos(), e.minSeg);
    EXPECT_LE(w.Segundos(), e.maxSeg);
    // Pico perto de -1 dBFS: nem estourado nem baixo demais.
    int pico = 0;
    for (int v : w.amostras)
        pico = std::max(pico, std::abs(v));
    EXPECT_LE(pico, 30934) << "acima de -0,5 dBFS";
    EXPECT_GE(pico, 23197) << "abaixo de -3 dBFS";
}

TEST_P(UmSom, PontasSemEstalo) {
    const Esperado& e = GetParam();
    const Wav& w = Som(e.nome);
    ASSERT_EQ(w.erro, "");
    const std::vector<int>& x = w.amostras;
    const size_t n = x.size();
    if (!e.laco) {
        // Começa e acaba no silêncio.
        EXPECT_LE(std::abs(x.front()), 64);
        EXPECT_LE(std::abs(x.back()), 64);
        return;
    }
    // Da última amostra para a primeira, o salto é como o de duas vizinhas quaisquer.
    std::vector<int> passos;
    for (size_t i = 1; i < n; ++i)
        passos.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(passos.begin(), passos.begin() + static_cast<long>(passos.size() * 99 / 100),
                     passos.end());
    const int p99 = passos[passos.size() * 99 / 100];
    EXPECT_LE(std::abs(x.front() - x.back()), p99);
    // E não se esconde um corte atrás de um silêncio: o volume em volta da emenda é o de
    // sempre.
    const size_t j = static_cast<size_t>(0.2 * TAXA);
    std::vector<double> janelas;
    for (size_t i = 0; i + j <= n; i += j)
        janelas.push_back(Rms(x, i, i + j));
    std::nth_element(janelas.begin(), janelas.begin() + static_cast<long>(janelas.size() / 2),
                     janelas.end());
    const double mediana = janelas[janelas.size() / 2];
    EXPECT_GE(Rms(x, n - j, n), 0.3 * mediana);
    EXPECT_GE(Rms(x, 0, j), 0.3 * mediana);
}

INSTANTIATE_TEST_SUITE_P(Sons, UmSom, ::testing::ValuesIn(SONS), [](const auto& info) {
    std::string s = info.param.nome;
    return s.substr(0, s.find('.'));
});

// Espectro médio (janelas de Hann de 2048 amostras): energia por faixa de 10,8 Hz.
std::vector<double> Espectro(const std::vector<int>& x) {
    constexpr size_t N = 2048;
    std::vector<double> soma(N / 2, 0.0);
    for (size_t ini = 0; ini + N <= x.size(); ini += N / 2) {
        std::vector<std::complex<double>> a(N);
        for (size_t i = 0; i < N; ++i)
            a[i] = x[ini + i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / N));
        for (size_t i = 1, j = 0; i < N; ++i) { // FFT radix 2 iterativa
            size_t bit = N >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (size_t len = 2; len <= N; len <<= 1) {
            const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
            for (size_t i = 0; i < N; i += len) {
                std::complex<double> wk = 1;
                for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                    const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                    a[i + k] = u + v;
                    a[i + k + len / 2] = u - v;
                }
            }
        }
        for (size_t k = 0; k < N / 2; ++k)
            soma[k] += std::norm(a[k]);
    }
    return soma;
}

double Fracao(const std::vector<double>& esp, double de, double ate) {
    const double hz = TAXA / 2.0 / static_cast<double>(esp.size());
    double dentro = 0, total = 0;
    for (size_t k = 0; k < esp.size(); ++k) {
        total += esp[k];
        const double f = static_cast<double>(k) * hz;
        if (f >= de && f < ate) dentro += esp[k];
    }
    return dentro / total;
}

// Parte da energia em picos estreitos (faixas oito vezes acima da mediana das vizinhas): alta
// em som de notas, baixa em ruído.
double Tonalidade(const std::vector<double>& esp) {
    double total = 0, picos = 0;
    for (size_t k = 0; k < esp.size(); ++k) {
        const size_t de = k < 16 ? 0 : k - 16, ate = std::min(esp.size(), k + 17);
        std::vector<double> viz(esp.begin() + static_cast<long>(de),
                                esp.begin() + static_cast<long>(ate));
        std::nth_element(viz.begin(), viz.begin() + static_cast<long>(viz.size() / 2), viz.end());
        total += esp[k];
        if (esp[k] > 8 * viz[viz.size() / 2]) picos += esp[k];
    }
    return picos / total;
}

// Onde está a energia de cada um: o apito numa faixa estreita perto de 3 kHz, o coração no
// grave, a esteira da caixa no agudo, a torcida na faixa da voz e sem notas, a música em notas.
struct Carater {
    const char* nome;
    double de, ate, minFracao; // faixa (Hz) e a parte mínima da energia nela
    double minTonal, maxTonal;
};
const Carater CARATERES[] = {
    {"apito.wav", 2400, 3400, 0.8, 0, 1},     {"goleiro.wav", 0, 300, 0.6, 0, 1},
    {"suspense.wav", 1500, TAXA, 0.4, 0, 1},  {"estadio1.wav", 150, 3000, 0.6, 0, 0.4},
    {"Estadio2.wav", 150, 3000, 0.6, 0, 0.4}, {"acerto.wav", 150, 3000, 0.6, 0, 0.4},
    {"errada1.wav", 150, 3000, 0.6, 0, 0.4},  {"errada2.wav", 150, 3000, 0.6, 0, 0.4},
    {"certo4.wav", 150, 3000, 0.6, 0, 1},     {"Tempo.wav", 0, TAXA, 0, 0.5, 1},
    {"Saida.wav", 0, TAXA, 0, 0.5, 1},
};

TEST(Sons, CadaUmTemOCaraterDoQueRepresenta) {
    for (const Carater& c : CARATERES) {
        const Wav& w = Som(c.nome);
        ASSERT_EQ(w.erro, "") << c.nome;
        const std::vector<double> esp = Espectro(w.amostras);
        EXPECT_GE(Fracao(esp, c.de, c.ate), c.minFracao) << c.nome;
        const double tonal = Tonalidade(esp);
        EXPECT_GE(tonal, c.minTonal) << c.nome;
        EXPECT_LE(tonal, c.maxTonal) << c.nome;
    }
}

std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.insert(e.path().filename().string());
    return nomes;
}

TEST(Sons, GravaOsOnzeArquivosSempreComOsMesmosBytes) {
    PastaTemporaria a, b;
    ASSERT_EQ(Sintetizar(Aspas(a.caminho.string())), 0);
    ASSERT_EQ(Sintetizar(Aspas(b.caminho.string())), 0);
    std::set<std::string> esperados;
    for (const Esperado& e : SONS)
        esperados.insert(e.nome);
    // Um arquivo por som do catálogo, cada um com a grafia de lá.
    EXPECT_EQ(Nomes(a.caminho), esperados);
    uintmax_t total = 0;
    for (const std::string& n : esperados) {
        EXPECT_EQ(Bytes(a.caminho / n), Bytes(b.caminho / n)) << n;
        total += fs::file_size(a.caminho / n);
    }
    EXPECT_LT(total, 3u * 1024 * 1024);
}

TEST(Sons, LinhaDeComando) {
    PastaTemporaria p;
    // Nome desconhecido: recusa sem gravar nada.
    EXPECT_EQ(Sintetizar(Aspas(p.caminho.string()) + " nada.wav"), 2);
    EXPECT_TRUE(Nomes(p.caminho).empty());
    EXPECT_EQ(Sintetizar(""), 2);
    // Só os pedidos, e por inteiro (nada de temporário largado).
    EXPECT_EQ(Sintetizar(Aspas(p.caminho.string()) + " apito.wav Saida.wav"), 0);
    EXPECT_EQ(Nomes(p.caminho), (std::set<std::string>{"apito.wav", "Saida.wav"}));
    // Pasta que não pode ser criada (há um arquivo no caminho): erro, não sucesso.
    EXPECT_EQ(Sintetizar(Aspas((p.caminho / "apito.wav" / "sons").string()) + " apito.wav"), 1);
}

} // namespace
