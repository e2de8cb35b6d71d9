// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/fontes.h"

#include "plataforma/caminhos.h"

#include <QFontDatabase>
#include <iterator>
#include <thread>
#ifdef QUIQUETA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace plataforma {
namespace {
constexpr FonteDoJogo kFontes[] = {
    {"Cyper SSi", "Roboto Condensed", "RobotoCondensed-Bold.ttf"},
    {"Automatic Black SSi", "Roboto Black", "Roboto-Black.ttf"},
    {"Eagle Lake", "Kaushan Script", "KaushanScript-Regular.otf"},
    {"AR DESTINE", "Dancing Script", "DancingScript-Bold.otf;DancingScript-Regular.otf"},
    {"Akka", "Comfortaa", "Comfortaa-Bold.ttf;Comfortaa-Regular.ttf"},
    {"Arial", "Liberation Sans", "LiberationSans-Regular.ttf;LiberationSans-Bold.ttf"},
};
} // namespace

const FonteDoJogo* TabelaDeFontes(int* quantidade) {
    if (quantidade) *quantidade = static_cast<int>(std::size(kFontes));
    return kFontes;
}

namespace {
// Ler a configuração e a lista de fontes do sistema é a parte mais cara do primeiro texto. O
// fontconfig aceita ser iniciado por uma linha enquanto outra o usa (a segunda espera ou
// refaz, sem estragar nada); esperar por ela antes da primeira fonte só evita o trabalho em
// dobro.
struct Aquecimento {
    std::thread Linha;
    ~Aquecimento() { Esperar(); }
    void Esperar() {
        if (Linha.joinable()) Linha.join();
    }
};
Aquecimento& Aquecedor() {
    static Aquecimento a;
    return a;
}

// Registra os arquivos de uma fonte na primeira vez em que ela é pedida: registrar todas na
// abertura do jogo custaria tempo por fontes que o menu nem usa.
bool Registrar(const FonteDoJogo& f) {
    static bool feitas[std::size(kFontes)] = {};
    bool& feita = feitas[&f - kFontes];
    if (feita) return true;
    feita = true;
    Aquecedor().Esperar();
    bool alguma = false;
    for (const QString& arq : QString::fromLatin1(f.Arquivos).split(';'))
        alguma |= QFontDatabase::addApplicationFont(
                      CaminhoPrograma(QStringLiteral("fontes\\") + arq)) >= 0;
    return alguma;
}
} // namespace

void AquecerFontes() {
#ifdef QUIQUETA_FONTCONFIG
    Aquecimento& a = Aquecedor();
    if (!a.Linha.joinable()) a.Linha = std::thread([] { FcInit(); });
#endif
}

int CarregarFontes() {
    int familias = 0;
    for (const auto& f : kFontes) familias += Registrar(f) ? 1 : 0;
    return familias;
}

QString FamiliaDaFonte(const QString& nome) {
    for (const auto& f : kFontes)
        if (nome.compare(QLatin1String(f.Nome), Qt::CaseInsensitive) == 0) {
            Registrar(f);
            return QString::fromLatin1(f.Familia);
        }
    return nome;
}

} // namespace plataforma
