// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/fontes.h"

#include "plataforma/caminhos.h"

#include <QAnyStringView>
#include <QFile>
#include <QFontDatabase>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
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
// dobro. Se o programa adiantou as fontes da primeira janela, a mesma linha as registra (as que
// o sistema não tem iguais: o fontconfig lê cada arquivo e calcula os seus caracteres) e monta
// a lista de fontes do Qt, tudo fora da linha principal.
struct Aquecimento {
    std::thread Linha;
    std::mutex Mutex;
    std::condition_variable Aviso;
    std::vector<std::pair<size_t, QByteArray>> Pedido; // fonte da tabela e um arquivo dela
    bool Pedida = false; // o programa já disse o que adiantar (ou que não há nada)
    bool Pronto = false;  // o registro acabou: Registradas vale
    bool Registradas[std::size(kFontes)] = {};
    ~Aquecimento() { Terminar(); }
    void Pedir(std::vector<std::pair<size_t, QByteArray>> pedido) {
        std::lock_guard trava(Mutex);
        if (Pedida) return;
        Pedido = std::move(pedido);
        Pedida = true;
        Aviso.notify_all();
    }
    // Espera o registro (a lista do Qt pode ainda estar sendo montada: quem a usa espera por
    // ela dentro do próprio Qt).
    void Esperar() {
        if (!Linha.joinable()) return;
        Pedir({});
        std::unique_lock trava(Mutex);
        Aviso.wait(trava, [this] { return Pronto; });
    }
    void Terminar() {
        if (!Linha.joinable()) return;
        Pedir({});
        Linha.join();
    }
};
Aquecimento& Aquecedor() {
    static Aquecimento a;
    return a;
}

#ifdef QUIQUETA_FONTCONFIG
// O sistema já tem este mesmo arquivo (o pacote da fonte instalado, de onde a cópia do jogo
// veio): registrar a cópia só refaria a leitura e daria o mesmo desenho.
bool MesmoConteudo(QFile& a, QFile& b) {
    // Aos pedaços, num espaço pequeno reaproveitado: ler as fontes inteiras para a memória
    // custaria mais que o registro que se quer evitar.
    constexpr qint64 kPedaco = 16384;
    char pa[kPedaco], pb[kPedaco];
    if (!a.seek(0) || !b.seek(0)) return false;
    for (;;) {
        const qint64 na = a.read(pa, kPedaco), nb = b.read(pb, kPedaco);
        if (na != nb || na < 0) return false;
        if (na == 0) return true;
        if (std::memcmp(pa, pb, size_t(na)) != 0) return false;
    }
}

bool SistemaTemIgual(const char* familia, const QString& arquivo) {
    QFile nosso(arquivo);
    if (!nosso.open(QIODevice::ReadOnly)) return false;
    const qint64 tamanho = nosso.size();
    FcPattern* padrao = FcPatternCreate();
    FcPatternAddString(padrao, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia));
    FcObjectSet* campos = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* achadas = FcFontList(nullptr, padrao, campos);
    bool igual = false;
    for (int i = 0; achadas && i < achadas->nfont && !igual; ++i) {
        FcChar8* nome = nullptr;
        if (FcPatternGetString(achadas->fonts[i], FC_FILE, 0, &nome) != FcResultMatch) continue;
        QFile deles(QFile::decodeName(reinterpret_cast<const char*>(nome)));
        if (deles.size() != tamanho || !deles.open(QIODevice::ReadOnly)) continue;
        igual = MesmoConteudo(nosso, deles);
    }
    if (achadas) FcFontSetDestroy(achadas);
    FcObjectSetDestroy(campos);
    FcPatternDestroy(padrao);
    return igual;
}

void Aquecer(Aquecimento& a) {
    FcInit();
    std::vector<std::pair<size_t, QByteArray>> pedido;
    {
        std::unique_lock trava(a.Mutex);
        a.Aviso.wait(trava, [&a] { return a.Pedida; });
        pedido = std::move(a.Pedido);
    }
    // Uma fonte só conta como registrada com todos os seus arquivos.
    bool tentou[std::size(kFontes)] = {};
    bool falhou[std::size(kFontes)] = {};
    for (const auto& [i, arquivo] : pedido) {
        tentou[i] = true;
        if (SistemaTemIgual(kFontes[i].Familia, QFile::decodeName(arquivo))) continue;
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(arquivo.constData())))
            falhou[i] = true;
    }
    {
        std::lock_guard trava(a.Mutex);
        for (size_t i = 0; i < std::size(kFontes); ++i) a.Registradas[i] = tentou[i] && !falhou[i];
        a.Pronto = true;
    }
    a.Aviso.notify_all();
    // Com um pedido, o Qt já existe: a sua lista de fontes é montada aqui, enquanto a linha
    // principal monta a janela. A primeira medida de texto espera por ela, se ainda faltar.
    if (!pedido.empty()) (void)QFontDatabase::families();
}
#endif

// Os arquivos da fonte, já com o caminho na pasta "fontes" do programa.
QStringList CaminhosDaFonte(const FonteDoJogo& f) {
    QStringList caminhos;
    for (const QString& arq : QString::fromLatin1(f.Arquivos).split(';'))
        caminhos << CaminhoPrograma(QStringLiteral("fontes\\") + arq);
    return caminhos;
}

// A fonte do jogo com esse nome de projeto (sem diferença de maiúsculas), ou nenhuma.
const FonteDoJogo* AcharFonte(QAnyStringView nome) {
    for (const auto& f : kFontes)
        if (QAnyStringView::compare(nome, QLatin1String(f.Nome), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Registra os arquivos de uma fonte na primeira vez em que ela é pedida: registrar todas na
// abertura do jogo custaria tempo por fontes que o menu nem usa.
bool Registrar(const FonteDoJogo& f) {
    static bool feitas[std::size(kFontes)] = {};
    const auto i = static_cast<size_t>(&f - kFontes);
    if (feitas[i]) return true;
    feitas[i] = true;
    Aquecimento& a = Aquecedor();
    a.Esperar();
    if (a.Registradas[i]) return true;
    bool alguma = false;
    for (const QString& caminho : CaminhosDaFonte(f)) {
#ifdef QUIQUETA_FONTCONFIG
        if (SistemaTemIgual(f.Familia, caminho)) {
            alguma = true;
            continue;
        }
#endif
        alguma |= QFontDatabase::addApplicationFont(caminho) >= 0;
    }
    return alguma;
}
} // namespace

void AquecerFontes() {
#ifdef QUIQUETA_FONTCONFIG
    Aquecimento& a = Aquecedor();
    if (!a.Linha.joinable()) a.Linha = std::thread([&a] { Aquecer(a); });
#endif
}

void TerminarAquecimento() { Aquecedor().Terminar(); }

void AdiantarFontes(std::span<const char* const> nomes) {
    Aquecimento& a = Aquecedor();
    if (!a.Linha.joinable()) return;
    std::vector<std::pair<size_t, QByteArray>> pedido;
    for (const char* nome : nomes)
        if (const FonteDoJogo* f = AcharFonte(QLatin1String(nome)))
            for (const QString& caminho : CaminhosDaFonte(*f))
                pedido.emplace_back(static_cast<size_t>(f - kFontes), QFile::encodeName(caminho));
    a.Pedir(std::move(pedido));
}

int CarregarFontes() {
    int familias = 0;
    for (const auto& f : kFontes) familias += Registrar(f) ? 1 : 0;
    return familias;
}

QString FamiliaDaFonte(const QString& nome) {
    const FonteDoJogo* f = AcharFonte(nome);
    if (!f) return nome;
    Registrar(*f);
    return QString::fromLatin1(f->Familia);
}

} // namespace plataforma
