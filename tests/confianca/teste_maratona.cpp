// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A maratona: muitas partidas seguidas pelo laço de eventos de verdade, com janelas modais de
// verdade, um jogador de semente fixa que acerta e erra, usa as duas ajudas, sai no meio, abre
// pacotinhos (ou os deixa sem abrir), visita o álbum, cadastra e escolhe jogadores, e o programa
// fechado e aberto de novo de tempos em tempos. O banco pequeno se esgota e recomeça em rodadas
// novas. O teste guarda o seu próprio modelo do que os arquivos devem ter (questões perguntadas
// na rodada, figurinhas de cada jogador, nome e e-mail) e confere os arquivos contra ele a cada
// fechamento do programa. A memória do processo não pode crescer partida a partida.
//
// QUIQUETA_MARATONA=N escolhe quantas partidas (padrão: 200, nas duas compilações).
#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "apoio/ambiente_jogo.h"
#include "apoio/jogador_passos.h"
#include "dialogs/fMsg.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <unistd.h>
#include <malloc.h>

// Textos legíveis nas falhas.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

#if defined(__SANITIZE_ADDRESS__)
#define MARATONA_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARATONA_COM_ASAN 1
#endif
#endif

namespace {

constexpr int kBanco = 100; // pequeno de propósito: o banco se esgota e recomeça várias vezes
constexpr std::uint64_t kSemente = 20180614;

void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Digita letra a letra, acentos incluídos (QTest::keyClicks só conhece ASCII).
void Digitar(QWidget* w, const QString& texto) {
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Memória residente do processo, em bytes, depois de o malloc devolver ao sistema o que guarda
// livre (sem isso a medida diz mais sobre a fragmentação do que sobre o que ficou alocado).
long MemoriaResidente() {
    // O cache de figuras do Qt (estilos, ícones) cresce até o seu limite, de 10 MiB, à medida
    // que vê tamanhos novos: tem teto, não é vazamento, e sai da medida.
    QPixmapCache::clear();
    malloc_trim(0);
    long paginas = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return residentes * sysconf(_SC_PAGESIZE);
}

int PartidasPedidas() {
    if (const char* v = std::getenv("QUIQUETA_MARATONA")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return 200;
}

// Número da questão pelo texto dela ("Pergunta 12: ..."); 0 se não é uma pergunta.
int NumeroDaPergunta(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^Pergunta (\\d+):"));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// O que o teste espera nos arquivos.
struct Ficha {
    QString Nome, EMail;
    std::array<int, kFigurinhasAlbum + 1> Copias{};
};
struct Modelo {
    std::set<int> Feitas; // questões perguntadas desde o começo da rodada
    std::vector<Ficha> Jogadores; // na ordem da lista (o jogador n fica em n - 1)
    std::vector<QString> Caixas;  // começo do texto de cada caixa, na ordem em que saem
    int Restam() const { return kBanco - static_cast<int>(Feitas.size()); }
};

struct Contagem {
    int Partidas = 0, Placares = 0, Saidas = 0, Trocas = 0, Penaltis = 0, Pacotinhos = 0,
        AlbunsDaLista = 0, AlbunsDaPartida = 0, Cadastros = 0, Rodadas = 0, Fechados = 0;
};

const char* const kNomes[][2] = {
    {"Bia", "bia@exemplo.com"},          {"Conceição", "conceicao@exemplo.com.br"},
    {"João Paulo", ""},                  {"Zé Mário", "ze.mario@exemplo.com"},
    {"Ana Lúcia", "ana@exemplo.com"},    {"Tião", "tiao@exemplo.org"},
    {"Iara", "iara@exemplo.com"},        {"Márcio Gonçalves", "marcio@exemplo.com"},
};
constexpr int kMaxCadastros = sizeof kNomes / sizeof kNomes[0];

// O jogador da maratona. Cada ida ao "Jogar" passa pela lista e, em geral, por uma partida;
// o jogador anota no modelo o que viu acontecer e confere cada janela contra o modelo.
class Maratonista : public apoio::JogadorPorPassos {
public:
    Maratonista(Modelo& m, plataforma::teste::DialogosRoteirizados* dlg)
        : m_(m), dlg_(dlg), rng_(kSemente) {
        intervalo_ = 1;
    }
    Contagem Conta;

    // Antes de cada clique em "Jogar".
    void NovaIda() {
        faseLista_ = 0;
        tentou_ = jogou_ = placarVisto_ = false;
        atual_ = albumDe_ = 0;
    }
    bool Tentou() const { return tentou_; }
    bool Jogou() const { return jogou_; }
    int Sorteio(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void Passo() override {
        if (NaFrente(fMensagens)) {
            if (!Anotar("fMensagens")) return;
            Clicar(simNaTroca_ ? fMensagens->bbSim : fMensagens->bbNao);
        } else if (NaFrente(fAjudaGol)) {
            if (!Anotar("fAjudaGol")) return;
            PassoPenalti();
        } else if (NaFrente(fAlbum)) {
            if (!Anotar("fAlbum")) return;
            PassoAlbum();
        } else if (NaFrente(fPacotinho)) {
            if (!Anotar("fPacotinho")) return;
            PassoPacotinho();
        } else if (NaFrente(fPlacar)) {
            if (!Anotar("fPlacar")) return;
            PassoPlacar();
        } else if (NaFrente(fJogo)) {
            if (!Anotar("fJogo")) return;
            PassoJogo();
        } else if (NaFrente(fNome)) {
            if (!Anotar("fNome")) return;
            PassoLista();
        }
    }

    // ---- lista de jogadores

    QPoint Linha(TfNome* n, int r) {
        const auto indice = n->sgJogadores->model()->index(r, 0);
        n->sgJogadores->scrollTo(indice);
        return n->sgJogadores->visualRect(indice).center();
    }

    void PassoLista() {
        TfNome* n = fNome;
        if (!n->Panel1->isEnabled()) return; // ainda carregando a lista
        const int qtd = static_cast<int>(m_.Jogadores.size());
        if (faseLista_ == 0) {
            faseLista_ = 1;
            // A lista mostra quem o modelo tem, na mesma ordem.
            if (qtd > 0) {
                EXPECT_EQ(n->sgJogadores->RowCount(), qtd);
                for (int r = 0; r < qtd && r < n->sgJogadores->RowCount(); ++r) {
                    EXPECT_EQ(n->sgJogadores->Cell(0, r), m_.Jogadores[r].Nome);
                    EXPECT_EQ(n->sgJogadores->Cell(1, r), m_.Jogadores[r].EMail);
                }
            }
            if (qtd == 0 || (qtd < kMaxCadastros && Chance(0.1))) {
                Cadastrar(n, qtd);
                return;
            }
            if (Chance(0.12)) {
                const int r = Sorteio(qtd);
                QTest::mouseClick(n->sgJogadores->viewport(), Qt::LeftButton, {}, Linha(n, r));
                albumDe_ = r + 1;
                ++Conta.AlbunsDaLista;
                Clicar(n->btAlbum); // o álbum abre por cima da lista
                return;
            }
        } else if (Chance(0.3)) {
            Clicar(n->Image2); // só quis ver o álbum: fecha a lista sem jogar
            return;
        }
        const int r = Sorteio(qtd);
        atual_ = r + 1;
        tentou_ = true;
        QTest::mouseDClick(n->sgJogadores->viewport(), Qt::LeftButton, {}, Linha(n, r));
    }

    void Cadastrar(TfNome* n, int qtd) {
        // Um nome maior que o campo fica com o que o campo aceitou.
        const QString digitado = QString::fromUtf8(kNomes[qtd][0]);
        const QString nome = digitado.left(n->edNome->maxLength());
        const QString email = QString::fromUtf8(kNomes[qtd][1]);
        m_.Jogadores.push_back({nome, email, {}});
        atual_ = qtd + 1;
        tentou_ = true;
        ++Conta.Cadastros;
        Clicar(n->BitBtn1);
        Digitar(n->edNome, digitado);
        QTest::keyClick(n->edNome, Qt::Key_Return);
        if (email.isEmpty()) QTest::keyClick(n->edeMail, Qt::Key_Backspace); // apaga o convite
        else Digitar(n->edeMail, email);
        QTest::keyClick(n->edeMail, Qt::Key_Return); // entra em campo
    }

    // ---- partida

    void NotarPergunta(TfJogo* j) {
        const QString texto = j->lbPergunta->Caption();
        if (texto == ultimaPergunta_) return;
        const int q = NumeroDaPergunta(texto);
        if (q == 0) return;
        ultimaPergunta_ = texto;
        EXPECT_TRUE(q >= 1 && q <= kBanco) << texto.toStdString();
        EXPECT_TRUE(m_.Feitas.insert(q).second)
            << "questão perguntada de novo na mesma rodada: " << q;
        daPartida_.insert(q);
    }

    // Sem questão nova, a rodada recomeça: o aviso, e as marcas ficam só nas questões que esta
    // partida já mostrou.
    void NovaRodada() {
        ++Conta.Rodadas;
        m_.Caixas.push_back(kTextoNovaRodada);
        m_.Feitas = daPartida_;
    }

    void ComecarPartida(TfJogo* j) {
        jogou_ = true;
        ++Conta.Partidas;
        daPartida_.clear();
        // Sem quatro questões novas a rodada recomeçou antes da primeira.
        if (m_.Restam() < kQuestoesPorPartida) NovaRodada();
        EXPECT_EQ(j->lbJogador->Caption(), "Jogador: " + m_.Jogadores[atual_ - 1].Nome);
        pro_ = contra_ = bonus_ = trocas_ = 0;
        numQuestao_ = 1;
        ajudaUsada_ = fimDeJogo_ = bonusAvaliado_ = false;
        escolhida_ = 0;
        sairNa_ = Chance(0.08) ? 1 + Sorteio(4) : 0;
        penaltiNa_ = 0;
        ultimaPergunta_.clear();
    }

    void PassoJogo() {
        TfJogo* j = fJogo;
        if (!jogou_) {
            if (NumeroDaPergunta(j->lbPergunta->Caption()) == 0) return; // ainda sorteando
            ComecarPartida(j);
        }
        NotarPergunta(j);
        if (j->tmBolas->Enabled()) {
            Revelacao(j);
        } else if (j->imSim->isVisibleTo(j)) {
            if (Chance(0.08)) {
                Clicar(j->imNao); // mudou de ideia
                escolhida_ = 0;
            } else {
                Confirmar(j);
            }
        } else if (j->Painel(1)->isEnabled() || j->Painel(2)->isEnabled()) {
            Decidir(j);
        }
    }

    // A revelação anda pelo temporizador disparado à mão, tique a tique, até acabar.
    void Revelacao(TfJogo* j) {
        const bool fim = fimDeJogo_;
        if (!fim && m_.Restam() == 0) NovaRodada(); // a próxima questão abre a rodada nova
        QPointer<TfJogo> vivo = j;
        while (vivo && vivo->tmBolas->Enabled()) vivo->tmBolas->Disparar();
        escolhida_ = 0;
        if (fim) {
            EXPECT_TRUE(placarVisto_) << "a partida devia ter acabado no placar";
            return;
        }
        EXPECT_FALSE(placarVisto_);
        ++numQuestao_;
        if (vivo) {
            EXPECT_EQ(vivo->lbNumQuestao->Caption(), QString::number(numQuestao_));
            NotarPergunta(vivo);
        }
    }

    void Confirmar(TfJogo* j) {
        EXPECT_EQ(PartidaAtual().OpcaoEscolhida, escolhida_);
        const bool certa = escolhida_ >= 1 && j->TextoOpcao(escolhida_)->Caption().startsWith("Certa");
        Clicar(j->imSim);
        certa ? ++pro_ : ++contra_;
        if (numQuestao_ == kQuestoesPorPartida) {
            bonusAvaliado_ = true;
            bonus_ = 0;
            if (pro_ > contra_) bonus_ = (pro_ == 4 && contra_ == 0) + !ajudaUsada_;
            EXPECT_TRUE(j->lbBonus->isVisibleTo(j));
            EXPECT_EQ(j->lbBonus->Caption().count("Você ganhou uma figurinha bônus"), bonus_);
        }
        if (numQuestao_ >= 4) fimDeJogo_ = true;
        EXPECT_TRUE(j->tmBolas->Enabled());
    }

    void Decidir(TfJogo* j) {
        if (sairNa_ == numQuestao_) {
            const bool sim = Chance(0.75);
            sairNa_ = 0;
            dlg_->Respostas.push_back(sim);
            m_.Caixas.push_back(QStringLiteral("Deseja mesmo sair deste jogo?"));
            if (sim) ++Conta.Saidas;
            Clicar(j->imSair);
            if (!sim) {
                EXPECT_TRUE(j->isVisible());
            }
            return;
        }
        if (trocas_ < 2 && Chance(0.07)) {
            Trocar(j);
            return;
        }
        if (j->bbAuxilio->isEnabled() && penaltiNa_ != numQuestao_ && Chance(0.07)) {
            Penalti(j);
            return;
        }
        // Uma opção pelo que a tela mostra: a certa, ou uma errada que não foi riscada.
        int certa = 0;
        std::vector<int> erradas;
        for (int k = 1; k <= 3; ++k) {
            if (j->TextoOpcao(k)->font().strikeOut()) continue;
            if (j->TextoOpcao(k)->Caption().startsWith("Certa")) certa = k;
            else erradas.push_back(k);
        }
        ASSERT_NE(certa, 0);
        ASSERT_FALSE(erradas.empty());
        const int k = Chance(0.65) ? certa : erradas[Sorteio(static_cast<int>(erradas.size()))];
        Clicar(Chance(0.5) ? static_cast<QWidget*>(j->Letra(k)) : j->TextoOpcao(k));
        if (j->imSim->isVisibleTo(j)) escolhida_ = k;
    }

    void Trocar(TfJogo* j) {
        ++trocas_;
        simNaTroca_ = Chance(0.8);
        const int restam = m_.Restam();
        const QString antes = j->lbPergunta->Caption();
        Clicar(j->bbSubst);
        if (!simNaTroca_) {
            EXPECT_EQ(j->lbPergunta->Caption(), antes);
            return;
        }
        ++Conta.Trocas;
        if (restam == 0) NovaRodada(); // a troca vem da rodada nova
        ajudaUsada_ = true;
        EXPECT_NE(j->lbPergunta->Caption(), antes);
        EXPECT_TRUE(j->bbAuxilio->isEnabled());
        NotarPergunta(j);
    }

    void Penalti(TfJogo* j) {
        penaltiNa_ = numQuestao_;
        const int r = Sorteio(20);
        chutesPlano_ = r < 3 ? 0 : r < 17 ? 1 : 2;
        chutesDados_ = 0;
        ++Conta.Penaltis;
        Clicar(j->bbAuxilio);
        EXPECT_TRUE(j->isVisible());
        TfAjudaGol* a = fAjudaGol;
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->QtdChutes, chutesPlano_);
        int riscadas = 0;
        for (int k = 1; k <= 3; ++k) riscadas += j->TextoOpcao(k)->font().strikeOut();
        if (a->QtdChutes == 1 && a->FezGol) {
            ajudaUsada_ = true;
            EXPECT_EQ(riscadas, 1);
            EXPECT_FALSE(j->bbAuxilio->isEnabled());
        } else if (a->QtdChutes == 1 || (a->QtdChutes == 2 && !a->FezGol)) {
            // Defesa: gols contra e a questão acaba na revelação.
            contra_ += a->QtdChutes == 1 ? 2 : 1;
            if (a->QtdChutes == 1) ajudaUsada_ = true;
            EXPECT_TRUE(j->tmBolas->Enabled());
            EXPECT_EQ(riscadas, 0);
        } else {
            EXPECT_EQ(riscadas, 0);
            EXPECT_TRUE(j->bbAuxilio->isEnabled());
        }
    }

    void PassoPenalti() {
        TfAjudaGol* a = fAjudaGol;
        if (chutesPlano_ == 0) {
            Clicar(a->imSair); // desistiu antes de chutar
            return;
        }
        if (chutesDados_ == 0) {
            // Mira e força escolhidas como o jogador faz, com o mouse e o teclado.
            for (int i = Sorteio(4); i > 0; --i) Clicar(Chance(0.5) ? a->Image1 : a->Image3);
            plataforma::TShape* forca[] = {a->shForca1, a->shForca2, a->shForca3, a->shForca4, a->shForca5};
            if (Chance(0.5)) QTest::mouseClick(forca[Sorteio(5)], Qt::LeftButton);
            else for (int i = 1 + Sorteio(5); i > 0; --i) QTest::keyClick(a, Qt::Key_Up);
            // Os chutes do plano saem juntos, antes de a bola chegar ao goleiro.
            for (; chutesDados_ < chutesPlano_; ++chutesDados_) {
                if (Chance(0.5)) Clicar(a->imJogador);
                else QTest::keyClick(a, Qt::Key_Space);
            }
        }
        QPointer<TfAjudaGol> vivo = a;
        while (vivo && vivo->tBola->Enabled()) vivo->tBola->Disparar();
    }

    // ---- fim da partida: placar, pacotinho, álbum

    void PassoPlacar() {
        TfPlacar* p = fPlacar;
        placarVisto_ = true;
        ++Conta.Placares;
        EXPECT_EQ(p->lbPlacar->Caption(), QStringLiteral("%1 x %2").arg(pro_).arg(contra_));
        const char* resultado = pro_ > contra_    ? "Você ganhou!"
                                : pro_ == contra_ ? "Empatou!"
                                                  : "Você perdeu!";
        EXPECT_EQ(p->lbGanhou->Caption(), QString::fromUtf8(resultado));
        ganhas_ = pro_ > contra_ ? 3 + (bonusAvaliado_ ? bonus_ : 0) : pro_ == contra_ ? 1 : 0;
        EXPECT_EQ(int(FigurinhasGanhas), ganhas_);
        EXPECT_EQ(p->lbFigurinhas->Caption(), TextoPremio(ganhas_));
        const int r = Sorteio(10);
        aberturasPlano_ = r <= 1 ? 0 : r <= 3 ? 2 : 1;
        aberturas_ = 0;
        pacotinhoVisto_ = false;
        plataforma::TLabel* rotulos[] = {p->Label1, p->lbPlacar, p->lbGanhou, p->Label2};
        Clicar(rotulos[Sorteio(4)]);
    }

    void PassoPacotinho() {
        TfPacotinho* p = fPacotinho;
        EXPECT_GT(ganhas_, 0) << "pacotinho aberto numa partida sem figurinhas";
        if (!pacotinhoVisto_) {
            // Um pacotinho por partida: fechado, com as vagas vazias e o que ele vale.
            pacotinhoVisto_ = true;
            ++Conta.Pacotinhos;
            EXPECT_TRUE(p->BitBtn1->isEnabled());
            EXPECT_EQ(p->lbGanhas->Caption(), TextoFigurinhasGanhas(ganhas_));
            int cheias = 0;
            for (int k = 1; k <= TfPacotinho::kVagas; ++k) cheias += !p->FiguraDaVaga(k)->Vazia();
            EXPECT_EQ(cheias, 0);
        }
        if (aberturas_ < aberturasPlano_) {
            // A segunda tentativa não abre outro: o botão já não responde.
            EXPECT_EQ(p->BitBtn1->isEnabled(), aberturas_ == 0);
            ++aberturas_;
            Clicar(p->BitBtn1);
            return;
        }
        // As figurinhas entram no modelo quando o álbum aparece: sair sem abrir abre na saída.
        if (aberturas_ == 0) ++Conta.Fechados;
        albumDe_ = atual_;
        doPacotinho_ = true;
        ++Conta.AlbunsDaPartida;
        const int saida = Sorteio(3);
        if (saida == 0) Clicar(p->BitBtn2);
        else if (saida == 1) QTest::keyClick(p, Qt::Key_Escape);
        else p->close(); // o botão de fechar da janela
    }

    // As figurinhas que as vagas do pacotinho mostram vão para o álbum do jogador em jogo.
    void ColarDoPacotinho() {
        TfPacotinho* p = fPacotinho;
        EXPECT_FALSE(p->BitBtn1->isEnabled());
        for (int k = 1; k <= TfPacotinho::kVagas; ++k) {
            const int f = p->Modelo().FigurinhaDaVaga(k);
            if (k > std::min(ganhas_, int(TfPacotinho::kVagas))) {
                EXPECT_TRUE(p->FiguraDaVaga(k)->Vazia()) << "vaga " << k;
                continue;
            }
            EXPECT_TRUE(f >= 1 && f <= kFigurinhasSorteaveis) << f;
            if (f < 1 || f > kFigurinhasSorteaveis) continue;
            int& c = m_.Jogadores[atual_ - 1].Copias[f];
            c = std::min(c + 1, 255);
        }
    }

    void PassoAlbum() {
        TfAlbum* a = fAlbum;
        ASSERT_GE(albumDe_, 1);
        if (doPacotinho_) {
            doPacotinho_ = false;
            ColarDoPacotinho();
        }
        const Ficha& ficha = m_.Jogadores[albumDe_ - 1];
        int diferentes = 0, repetidas = 0, erradas = 0;
        for (int f = 1; f <= kFigurinhasAlbum; ++f) {
            const int c = ficha.Copias[f];
            if (f <= kFigurinhasSorteaveis && c >= 1) ++diferentes;
            if (c >= 2) repetidas += c - 1;
            erradas += JogadorAtual.Figurinhas(f) != c;
        }
        EXPECT_EQ(erradas, 0) << "álbum de " << ficha.Nome.toStdString();
        EXPECT_EQ(a->stDiferentes->Caption(),
                  QStringLiteral("%1 de %2").arg(diferentes).arg(kFigurinhasSorteaveis));
        EXPECT_EQ(a->stRepet->Caption(), QString::number(repetidas));
        for (int i = Sorteio(3); i > 0; --i) Clicar(Chance(0.7) ? a->BitBtn2 : a->BitBtn1);
        QTest::keyClick(a, Qt::Key_Escape);
    }

    Modelo& m_;
    plataforma::teste::DialogosRoteirizados* dlg_;
    std::mt19937_64 rng_;
    // Ida ao "Jogar".
    int faseLista_ = 0, atual_ = 0, albumDe_ = 0;
    bool tentou_ = false, jogou_ = false, placarVisto_ = false;
    // Partida, como o jogador a conta.
    int pro_ = 0, contra_ = 0, numQuestao_ = 1, bonus_ = 0, trocas_ = 0, escolhida_ = 0;
    int sairNa_ = 0, penaltiNa_ = 0, chutesPlano_ = 0, chutesDados_ = 0;
    int ganhas_ = 0, aberturas_ = 0, aberturasPlano_ = 0;
    bool pacotinhoVisto_ = false, doPacotinho_ = false;
    std::set<int> daPartida_; // questões que a partida em curso já mostrou
    bool ajudaUsada_ = false, fimDeJogo_ = false, bonusAvaliado_ = false, simNaTroca_ = false;
    QString ultimaPergunta_;
};

class Maratona : public apoio::AmbienteJogo {
protected:
    Maratona() : AmbienteJogo(kBanco) {}
    void SetUp() override {
        AmbienteJogo::SetUp();
        // A figura da pergunta da substituição (lida pelo conteúdo).
        CriarNoPrograma("PastaImgHelp/ImagemPgt1.jpg", apoio::BmpVerde(60, 20));
    }

    // Fim do programa: as janelas vão embora e o banco volta ao arquivo.
    void FecharPrograma() { FecharJanelas(); }

    void ConferirArquivos(const Modelo& m) {
        // Banco: marcadas exatamente as questões perguntadas.
        const QByteArray banco = apoio::LerArquivo(Programa("Quest1.Dat"));
        ASSERT_EQ(banco.size(), kBanco * R);
        int divergentes = 0, primeira = 0;
        for (int i = 0; i < kBanco; ++i) {
            const auto* arq = reinterpret_cast<const TRegQuestao*>(banco.constData() + i * R);
            TRegQuestao claro;
            DecodificaRegistro(*arq, claro);
            const int q = NumeroDaPergunta(claro.Pergunta.Texto());
            if ((arq->JaFeita == 1) != (m.Feitas.count(q) == 1) && divergentes++ == 0) primeira = q;
        }
        EXPECT_EQ(divergentes, 0) << "marcas do banco diferentes do modelo; a primeira: " << primeira;

        // Lista: cada jogador com nome, e-mail e cada figurinha contada.
        const QByteArray lista = apoio::LerArquivo(QDir::current().filePath("DROVAlbum.dvs"));
        ASSERT_EQ(lista.size(), qsizetype(m.Jogadores.size() * sizeof(TJogador)));
        for (std::size_t n = 0; n < m.Jogadores.size(); ++n) {
            const auto* j =
                reinterpret_cast<const TJogador*>(lista.constData() + n * sizeof(TJogador));
            const Ficha& f = m.Jogadores[n];
            EXPECT_EQ(j->Nome.Texto(), f.Nome);
            EXPECT_EQ(j->eMail.Texto(), f.EMail);
            int erradas = 0;
            for (int k = 1; k <= kFigurinhasAlbum; ++k) erradas += j->Figurinhas(k) != f.Copias[k];
            EXPECT_EQ(erradas, 0) << "figurinhas de " << f.Nome.toStdString();
        }

        EXPECT_EQ(apoio::LerArquivo(Programa("PastaImg/LegendasImg.Dat")).size(),
                  qsizetype(kFigurinhas * sizeof(TLegenda)));

        // Caixas: só as esperadas, nenhuma de erro.
        std::vector<QString> vistas;
        for (const auto& c : dialogos_->Caixas) vistas.push_back(c.Texto);
        bool iguais = vistas.size() == m.Caixas.size();
        for (std::size_t i = 0; iguais && i < vistas.size(); ++i)
            iguais = vistas[i].startsWith(m.Caixas[i]);
        EXPECT_TRUE(iguais) << "caixas: " << vistas.size() << " vistas, " << m.Caixas.size()
                            << " esperadas; última vista: "
                            << (vistas.empty() ? "" : vistas.back().toStdString());
    }
};

} // namespace

TEST_F(Maratona, PartidasSeguidasNaoPerdemNadaDoJogador) {
    const int total = PartidasPedidas();
    Modelo m;
    Maratonista jogador(m, dialogos_);
    long memoriaNaDecima = -1, memoriaNoFim = -1;
    while (jogador.Conta.Partidas < total && !HasFailure()) {
        AbrirPrograma();
        for (int idas = 1 + jogador.Sorteio(6); idas > 0 && jogador.Conta.Partidas < total; --idas) {
            jogador.NovaIda();
            jogador.Comecar();
            Clicar(fPrin->Image1); // "Jogar": volta quando a lista fecha
            jogador.Parar();
            EXPECT_TRUE(fPrin->isVisible());
            EXPECT_FALSE(fNome->isVisible());
            // O banco nunca recusa a partida: quando acaba, a rodada recomeça.
            EXPECT_FALSE(jogador.Tentou() && !jogador.Jogou())
                << "partida recusada com " << m.Restam() << " questões";
            if (HasFailure()) break;
        }
        FecharPrograma();
        ConferirArquivos(m);
        // O que os dublês anotam (sons pedidos, esperas) é do teste, não do jogo: sai antes da
        // medida.
        som_->Pedidos = {};
        plataforma::teste::ZerarRelogio();
        // A memória é medida sempre no mesmo ponto: programa fechado, janelas destruídas.
        if (memoriaNaDecima < 0 && jogador.Conta.Partidas >= 10)
            memoriaNaDecima = MemoriaResidente();
    }
    memoriaNoFim = MemoriaResidente();
    const Contagem& c = jogador.Conta;
    std::printf("maratona: %d partidas, %d placares, %d saídas, %d trocas, %d pênaltis, "
                "%d pacotinhos (%d deixados fechados), %d álbuns (lista) + %d (partida), "
                "%d cadastros, %d rodadas novas\n",
                c.Partidas, c.Placares, c.Saidas, c.Trocas, c.Penaltis, c.Pacotinhos, c.Fechados,
                c.AlbunsDaLista, c.AlbunsDaPartida, c.Cadastros, c.Rodadas);
    std::printf("maratona: memória residente na 10ª partida %ld KiB, no fim %ld KiB\n",
                memoriaNaDecima / 1024, memoriaNoFim / 1024);
    EXPECT_EQ(c.Partidas, total);
    EXPECT_EQ(c.Pacotinhos, c.AlbunsDaPartida); // um pacotinho por partida premiada
    if (total >= 100) {
        EXPECT_GT(c.Rodadas, 0);
        EXPECT_GT(c.Fechados, 0);
    }
#ifdef MARATONA_COM_ASAN
    // A quarentena do AddressSanitizer segura memória liberada: a medida não diz nada aqui.
#else
    if (memoriaNaDecima > 0) {
        EXPECT_LE(memoriaNoFim - memoriaNaDecima, 5L * 1024 * 1024);
    }
#endif
}

// Um jogador apressado, com um gesto a cada volta do laço, enquanto a lista carrega. Se a carga
// tratasse as mensagens, o álbum do primeiro jogador, aberto e deixado ali, gravaria a lista só
// com os jogadores já lidos; ela não trata, e o primeiro gesto chega com a lista inteira.
namespace {
class ApressadoNaCarga : public apoio::JogadorPorPassos {
public:
    ApressadoNaCarga() { intervalo_ = 0; } // um gesto a cada vez que as mensagens são tratadas
    int GestosNaCarga = 0;
    std::vector<qsizetype> JogadoresNoArquivo; // depois de cada gesto

private:
    void Passo() override {
        if (NaFrente(fAlbum)) {
            if (Anotar("fAlbum")) QTest::keyClick(fAlbum, Qt::Key_Escape);
        } else if (NaFrente(fNome)) {
            if (!Anotar("fNome")) return;
            TfNome* n = fNome;
            if (QtdJogadores >= 1 && QtdJogadores < 3) {
                ++GestosNaCarga;
                const auto indice = n->sgJogadores->model()->index(0, 0);
                QTest::mouseClick(n->sgJogadores->viewport(), Qt::LeftButton, {},
                                  n->sgJogadores->visualRect(indice).center());
                Clicar(n->btAlbum);
                JogadoresNoArquivo.push_back(
                    apoio::LerArquivo(QDir::current().filePath("DROVAlbum.dvs")).size() /
                    qsizetype(sizeof(TJogador)));
            } else if (QtdJogadores == 3 && n->Panel1->isEnabled()) {
                Clicar(n->Image2);
            }
        }
    }
};
} // namespace

TEST_F(Maratona, GestoDuranteACargaDaListaNaoGravaAListaPelaMetade) {
    QByteArray lista(3 * sizeof(TJogador), '\0');
    for (int i = 0; i < 3; ++i) {
        auto* j = reinterpret_cast<TJogador*>(lista.data() + i * sizeof(TJogador));
        j->Nome.DefinirTexto(QStringLiteral("Jogador %1").arg(i + 1));
        j->Figurinhas(i + 1) = 1;
    }
    apoio::GravarArquivo(QDir::current().filePath("DROVAlbum.dvs"), lista);
    AbrirPrograma();
    ApressadoNaCarga apressado;
    apressado.Comecar();
    Clicar(fPrin->Image1);
    apressado.Parar();
    FecharPrograma();
    EXPECT_EQ(apressado.GestosNaCarga, 0); // nenhum gesto no meio da carga
    for (qsizetype n : apressado.JogadoresNoArquivo) EXPECT_EQ(n, 3);
    EXPECT_EQ(apoio::LerArquivo(QDir::current().filePath("DROVAlbum.dvs")), lista);
}
