// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// sintetizasons: sintetiza os sons do jogo em arquivos WAV (PCM 16 bits, mono, 22050 Hz).
// Usado na compilação para gerar a pasta "sons" ao lado do programa. Sementes fixas: as
// mesmas fontes dão sempre os mesmos bytes.
#include "sons.h"
#include "wav.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
int Uso() {
    std::fputs("uso: sintetizasons PASTA [NOME.wav...]   grava todos os sons (ou só os nomeados)\n"
               "     sintetizasons --lista                 mostra os nomes\n",
               stderr);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--lista") == 0) {
        for (const sons::Som& s : sons::Catalogo())
            std::printf("%s%s\n", s.nome.c_str(), s.laco ? "\t(laço)" : "");
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') return Uso();
    const std::filesystem::path pasta = argv[1];
    std::vector<std::string> pedidos(argv + 2, argv + argc);
    for (const std::string& p : pedidos) {
        bool existe = false;
        for (const sons::Som& s : sons::Catalogo())
            existe = existe || p == s.nome;
        if (!existe) {
            std::fprintf(stderr, "sintetizasons: som desconhecido: %s\n", p.c_str());
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (ec) {
        std::fprintf(stderr, "sintetizasons: não criou %s: %s\n", pasta.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const sons::Som& s : sons::Catalogo()) {
        if (!pedidos.empty() && std::find(pedidos.begin(), pedidos.end(), s.nome) == pedidos.end())
            continue;
        std::string erro;
        if (!sons::GravarArquivo(pasta / s.nome, sons::MontarWav(sons::Produzir(s)), erro)) {
            std::fprintf(stderr, "sintetizasons: %s\n", erro.c_str());
            return 1;
        }
    }
    return 0;
}
