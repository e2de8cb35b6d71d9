// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Partida: a questão 1, uma opção escolhida, a revelação em cada uma das quatro cores, uma
// opção eliminada, o placar de 3 x 2 com a torcida, 6 gols e 8 sofridos, as frases do bônus, a
// opção riscada por um gol de pênalti e a pergunta da substituição.
#include "galeria.h"

#include "apoio/dubles.h"

#include "album/legenda.h"
#include "dialogs/fMsg.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/formulario.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A galeria joga com os dados do jogo compilado: as marcas de questão feita e de figurinha
// sorteada voltam como estavam no fim, para não gastar o banco de quem joga.
struct Guardados {
    std::vector<std::uint8_t> Feitas;
    std::vector<TLegenda> Legendas;
    QByteArray ArquivoLegendas;
};
std::unique_ptr<Guardados>& Originais() {
    static std::unique_ptr<Guardados> g;
    return g;
}

void GuardarOriginais() {
    if (Originais()) return;
    auto g = std::make_unique<Guardados>();
    for (int i = 0; i <= QtdQuestoes; ++i) g->Feitas.push_back(TabQuestoesArq[i].JaFeita);
    g->Legendas.assign(TabLegendas, TabLegendas + kMaxLegendas);
    QFile f(NomeArqLegenda);
    if (f.open(QIODevice::ReadOnly)) g->ArquivoLegendas = f.readAll();
    Originais() = std::move(g);
}

void DevolverMarcas() {
    const auto& g = Originais();
    for (int i = 0; i < static_cast<int>(g->Feitas.size()) && i <= QtdQuestoes; ++i)
        TabQuestoes[i].JaFeita = TabQuestoesArq[i].JaFeita = g->Feitas[static_cast<std::size_t>(i)];
}

// Cada estado começa numa janela nova, como cada partida do jogo.
void NumaPartida(const QString& nome, const std::function<void()>& roteiro) {
    GuardarOriginais();
    DevolverMarcas();
    plataforma::DestruirForm(fJogo);
    plataforma::CriarForm(fJogo);
    plataforma::teste::RoteiroModal driver;
    driver.Quando(QStringLiteral("fJogo"), [&](plataforma::TForm& f) {
        roteiro();
        f.Close();
    });
    fJogo->NomeJogador = nome;
    fJogo->ShowModal();
}

void Gravar(const char* nome) { galeria::Gravar(fJogo, QString::fromLatin1(nome)); }

void Responder(bool certa) {
    fJogo->lbOp1Click(certa ? PartidaAtual().PosCerta : PartidaAtual().PosCerta % 3 + 1);
    fJogo->imSimClick();
}

void Tiques(int n) {
    for (int i = 0; i < n; ++i) fJogo->tmBolas->Disparar();
}

} // namespace

QUIQUETA_GALERIA(jogo_questao, 30) {
    NumaPartida(QStringLiteral("Ana"), [] {
        FaseBandeira = 0; // como na primeira revelação depois de abrir o jogo
        Gravar("jogo-questao1");
        fJogo->lbOp1Click(2);
        Gravar("jogo-opcao-escolhida");
        fJogo->imSimClick();
        Tiques(1);
        const char* const cores[] = {"jogo-revelacao-branca", "jogo-revelacao-azul",
                                     "jogo-revelacao-amarela", "jogo-revelacao-verde"};
        for (const char* c : cores) {
            Tiques(1);
            Gravar(c);
        }
        // Resposta certa longa: a bola pisca ao lado do texto, não por cima.
        fJogo->MostrarOpcao(PartidaAtual().PosCerta, QStringLiteral(
            "Levantando o braço acima da cabeça, com a bandeira apontada para o centro do campo"));
        Gravar("jogo-revelacao-resposta-longa");
        Tiques(20);
        EliminaOpcao(PartidaAtual().PosCerta % 3 + 1);
        Gravar("jogo-opcao-eliminada");
    });
}

QUIQUETA_GALERIA(jogo_placar, 31) {
    NumaPartida(QStringLiteral("Ana"), [] {
        PartidaAtual().GolsPro = 3;
        PartidaAtual().GolsContra = 2;
        plataforma::teste::RoteirizarSorteios({2});
        MostraGols(3);
        MostraGolsSofridos(2);
        Gravar("jogo-placar-3x2");
    });
}

QUIQUETA_GALERIA(jogo_goleada, 32) {
    NumaPartida(QStringLiteral("Maria Eduarda"), [] {
        plataforma::teste::RoteirizarSorteios({2});
        MostraGols(6);
        MostraGolsSofridos(8);
        Gravar("jogo-6-gols-8-sofridos");
    });
}

QUIQUETA_GALERIA(jogo_bonus, 33) {
    NumaPartida(QStringLiteral("Ana"), [] {
        for (int q = 1; q <= 4; ++q) {
            Responder(true);
            if (q < 4) Tiques(25);
        }
        Gravar("jogo-bonus");
    });
}

namespace {

// Fim dos estados da partida: o banco e as legendas voltam como estavam antes da galeria.
void DevolverDados() {
    if (!Originais()) return;
    DevolverMarcas();
    plataforma::DestruirForm(fJogo);
    plataforma::CriarForm(fJogo);
    std::memcpy(TabLegendas, Originais()->Legendas.data(), sizeof TabLegendas);
    QFile f(NomeArqLegenda);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Originais()->ArquivoLegendas);
}

} // namespace

QUIQUETA_GALERIA(jogo_devolve_dados, 39) { DevolverDados(); }

// As ajudas: a opção riscada por um gol de pênalti e a pergunta da substituição.
QUIQUETA_GALERIA(ajudas_penalti_gol, 40) {
    NumaPartida(QStringLiteral("Ana"), [] {
        plataforma::teste::RoteiroModal roteiro;
        roteiro.Quando(QStringLiteral("fAjudaGol"), [](plataforma::TForm&) {
            TfAjudaGol* f = fAjudaGol;
            f->tGoleiro->SetInterval(24 * 3600 * 1000);
            f->tBola->SetInterval(24 * 3600 * 1000);
            f->CobrancaAtual().ColocarGoleiro(f->imGol->x() + 4, false); // no canto: gol
            f->imJogadorClick();
            for (int i = 0; i < 2000 && f->tBola->Enabled(); ++i) f->tBola->Disparar();
        });
        fJogo->lbOp1Click(PartidaAtual().PosCerta % 3 + 1); // a escolha pendente é desfeita pela ajuda
        fJogo->bbAuxilioClick();
        if (PartidaAtual().OpcaoEliminada == 0) galeria::Falhou(QStringLiteral("o gol não riscou nenhuma opção"));
        Gravar("jogo-ajuda-opcao-riscada");
    });
}

QUIQUETA_GALERIA(ajudas_substituicao, 41) {
    NumaPartida(QStringLiteral("Ana"), [] {
        plataforma::teste::RoteiroModal roteiro;
        roteiro.Quando(QStringLiteral("fMensagens"), [](plataforma::TForm& f) {
            galeria::Gravar(&f, QStringLiteral("jogo-ajuda-substituicao-pergunta"));
            static_cast<TfMensagens&>(f).bbSimClick();
        });
        fJogo->bbSubstClick();
        Gravar("jogo-ajuda-substituida");
    });
}

QUIQUETA_GALERIA(ajudas_devolve_dados, 49) { DevolverDados(); }

// A caixa da nova rodada de perguntas, como a tela a mostra (a caixa de verdade, não a dos
// testes): gravada e fechada assim que aparece.
QUIQUETA_GALERIA(nova_rodada, 48) {
    const auto caixas = plataforma::teste::CriarDialogosDaTela();
    bool gravou = false;
    QTimer::singleShot(0, [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        if (!caixa) return;
        galeria::Gravar(caixa, QStringLiteral("nova-rodada"));
        gravou = true;
        caixa->close();
    });
    caixas->Mensagem(kTextoNovaRodada);
    if (!gravou) galeria::Falhou(QStringLiteral("a caixa da nova rodada não apareceu"));
}
