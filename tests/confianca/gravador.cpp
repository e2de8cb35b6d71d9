// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Filho do teste de morte no meio da gravação: carrega um arquivo do jogador e o regrava em
// laço, cada vez com uma mudança, pelas mesmas funções que o jogo usa. Antes de cada gravação
// anuncia na saída padrão o SHA-1 do conteúdo que vai gravar ("vai <hex>"), e depois "foi".
// Uso: gravador banco|legendas|jogadores PASTA [pausar] (a pasta é a do programa e a de
// trabalho). Com "pausar", cada gravação para entre escrever o temporário e trocá-lo pelo
// arquivo, anuncia "trocando" e espera ser morta.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "match/questoes.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/registros.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void Dizer(const QByteArray& linha) {
    const QByteArray l = linha + '\n';
    // Sem buffer: o que foi dito antes do SIGKILL já está no cano.
    if (::write(1, l.constData(), size_t(l.size())) != l.size()) std::_Exit(4);
}

void Anunciar(const QByteArray& conteudo) {
    Dizer("vai " + QCryptographicHash::hash(conteudo, QCryptographicHash::Sha1).toHex());
}

template <class T> QByteArray Bytes(const T* primeiro, qsizetype n) {
    return QByteArray(reinterpret_cast<const char*>(primeiro), n * qsizetype(sizeof(T)));
}

// O sorteio das legendas cai sempre na figurinha escolhida antes.
class SorteioEscolhido : public plataforma::Gerador {
public:
    int Valor = 1;
    void Randomize() override {}
    int Random(int) override { return Valor; }
};

// Para antes da troca: o temporário está escrito e sincronizado, o arquivo ainda é o antigo.
class DiscoQuePara : public plataforma::Disco {
public:
    bool FalharAoGravar(const QString&, qint64) override { return false; }
    bool FalharAoTrocar(const QString&) override {
        Dizer("trocando");
        for (;;) ::pause();
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    if (argc == 4)
        plataforma::CosturaDisco().Instalar(std::make_unique<DiscoQuePara>());
    const QByteArray tipo = argv[1];
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    plataforma::DefinirPastaPrograma(QString::fromLocal8Bit(argv[2]));
    auto* sorteio = new SorteioEscolhido;
    plataforma::CosturaGerador().Instalar(std::unique_ptr<plataforma::Gerador>(sorteio));

    if (tipo == "banco") {
        CarregaQuestoes();
        if (QtdQuestoes == 0) return 3;
    } else if (tipo == "legendas") {
        CarregaLegendas();
    } else if (tipo == "jogadores") {
        if (CarregarJogadores().Lidos == 0) return 3;
    } else {
        return 2;
    }
    Dizer("pronto");
    try {
        for (unsigned k = 0;; ++k) {
            if (tipo == "banco") {
                TabQuestoesArq[k % QtdQuestoes + 1].JaFeita ^= 1;
                Anunciar(Bytes(&TabQuestoesArq[1], QtdQuestoes));
                GravaQuestoes();
            } else if (tipo == "legendas") {
                // Prevê o que o sorteio vai gravar: ciclo novo com 20 ou menos livres, e a
                // primeira livre marcada.
                TLegenda copia[kFigurinhas];
                std::memcpy(copia, TabLegendas, sizeof copia);
                int livres = 0;
                for (const auto& l : copia)
                    livres += l.Sorteada != 1;
                if (livres <= 20)
                    for (auto& l : copia)
                        l.Sorteada = 0;
                int d = 1;
                while (copia[d - 1].Sorteada == 1)
                    ++d;
                copia[d - 1].Sorteada = 1;
                sorteio->Valor = d;
                Anunciar(Bytes(copia, kFigurinhas));
                SorteiaLegenda(true);
            } else {
                Jogadores[k % QtdJogadores + 1].Album[k % 19222] += 1;
                Anunciar(Bytes(&Jogadores[1], QtdJogadores));
                if (!GravarJogadores()) return 5;
            }
            Dizer("foi");
        }
    } catch (const plataforma::Erro& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 5;
    }
}
