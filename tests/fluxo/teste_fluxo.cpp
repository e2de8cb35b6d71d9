// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// O caminho de uma partida como o jogador o faz, pelo laço de eventos de verdade e janelas
// modais de verdade: "Jogar", cadastro ou duplo clique na lista, quatro respostas, o placar, o
// pacotinho, o álbum e o menu de novo. Depois, o que ficou nos arquivos. Só as esperas das animações usam o relógio
// virtual, e a revelação da resposta anda pelo seu temporizador disparado à mão.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/uAlbum.h"
#include "album/uPacotinho.h"
#include "album/uNome.h"
#include "apoio/ambiente_jogo.h"
#include "apoio/jogador_passos.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <set>

using plataforma::TForm;

namespace {

void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// O jogador da partida: cadastra-se ou escolhe um nome, responde quatro questões e segue pelo
// placar, pelo pacotinho e pelo álbum.
class Jogador : public apoio::JogadorPorPassos {
public:
    enum class NaLista { Cadastrar, Escolher, VerAlbum };
    // Como sai do pacotinho: abrindo e colando, ou sem abrir por uma das saídas.
    enum class NoPacotinho { Abrir, AbrirDuasVezes, Fechar, Esc, Colar };
    NaLista Lista = NaLista::Cadastrar;
    NoPacotinho Pacotinho = NoPacotinho::Abrir;
    QString Nome = QStringLiteral("Bia");
    int ErrarNaQuestao = 2; // uma resposta errada nesta questão (0: nenhuma)
    int ErrarTambemNa = 0;  // outra (0: nenhuma)
    bool SairNaPrimeira = false;
    int Respostas = 0;
    int CopiasVistasNoAlbum = -1;
    // O que o placar e o pacotinho disseram, e o que o pacotinho mostrava ao chegar ao álbum.
    QString PremioNoPlacar, GanhasNoPacotinho;
    int VagasCheias = -1;
    bool AbrirDeNovoHabilitado = true;
    std::set<int> Perguntas; // números das questões que apareceram ("Pergunta N: ...")

private:
    void PassoPacotinho(TfPacotinho* p) {
        if (GanhasNoPacotinho.isEmpty()) GanhasNoPacotinho = p->lbGanhas->Caption();
        switch (Pacotinho) {
        case NoPacotinho::Abrir:
            Clicar(p->Modelo().PrimeiraNova() == 0 ? p->BitBtn1 : p->BitBtn2);
            break;
        case NoPacotinho::AbrirDuasVezes:
            Clicar(p->BitBtn1);
            AbrirDeNovoHabilitado = p->BitBtn1->isEnabled();
            Clicar(p->BitBtn1);
            QTest::keyClick(p->BitBtn1, Qt::Key_Space); // nem pelo teclado
            Clicar(p->BitBtn2);
            break;
        case NoPacotinho::Fechar: p->close(); break; // o botão de fechar da janela, Alt+F4
        case NoPacotinho::Esc: QTest::keyClick(p, Qt::Key_Escape); break;
        case NoPacotinho::Colar: Clicar(p->BitBtn2); break;
        }
    }
    static int Copias(const TJogador& j) {
        int n = 0;
        for (int f = 1; f <= kFigurinhasAlbum; ++f) n += j.Figurinhas(f);
        return n;
    }
    void Passo() override {
        if (NaFrente(fAlbum)) {
            if (!Anotar("fAlbum")) return;
            CopiasVistasNoAlbum = Copias(JogadorAtual);
            if (fPacotinho && VagasCheias < 0 && !GanhasNoPacotinho.isEmpty()) {
                VagasCheias = 0;
                for (int k = 1; k <= TfPacotinho::kVagas; ++k)
                    VagasCheias += !fPacotinho->FiguraDaVaga(k)->Vazia();
            }
            QTest::keyClick(fAlbum, Qt::Key_Escape);
        } else if (NaFrente(fPacotinho)) {
            if (!Anotar("fPacotinho")) return;
            PassoPacotinho(fPacotinho);
        } else if (fPlacar && fPlacar->EmModal() && fPlacar->isVisible()) {
            if (!Anotar("fPlacar")) return;
            PremioNoPlacar = fPlacar->lbFigurinhas->Caption();
            Clicar(fPlacar->lbPlacar);
        } else if (NaFrente(fJogo)) {
            if (!Anotar("fJogo")) return;
            TfJogo* j = fJogo;
            static const QRegularExpression re(QStringLiteral("^Pergunta (\\d+):"));
            if (const auto m = re.match(j->lbPergunta->Caption()); m.hasMatch())
                Perguntas.insert(m.captured(1).toInt());
            if (SairNaPrimeira) {
                Clicar(j->imSair);
            } else if (j->tmBolas->Enabled()) {
                j->tmBolas->Disparar();
            } else if (j->imSim->isVisibleTo(j)) {
                ++Respostas;
                Clicar(j->imSim);
            } else {
                const bool errar = PartidaAtual().NumQuestao == ErrarNaQuestao || PartidaAtual().NumQuestao == ErrarTambemNa;
                Clicar(j->Letra(errar ? PartidaAtual().PosCerta % 3 + 1 : PartidaAtual().PosCerta));
            }
        } else if (NaFrente(fNome)) {
            if (!Anotar("fNome")) return;
            if (Lista == NaLista::Cadastrar) {
                GanhasNoPacotinho.clear();
                Clicar(fNome->BitBtn1);
                QTest::keyClicks(fNome->edNome, Nome);
                QTest::keyClick(fNome->edNome, Qt::Key_Return);
                QTest::keyClicks(fNome->edeMail, QStringLiteral("bia@exemplo.com"));
                QTest::keyClick(fNome->edeMail, Qt::Key_Return);
            } else if (Lista == NaLista::VerAlbum && CopiasVistasNoAlbum >= 0) {
                Clicar(fNome->Image2); // viu o álbum: fecha a lista
            } else {
                TfNome* n = fNome;
                const auto indice = n->sgJogadores->model()->index(0, 0);
                const QPoint ponto = n->sgJogadores->visualRect(indice).center();
                if (Lista == NaLista::VerAlbum) {
                    QTest::mouseClick(n->sgJogadores->viewport(), Qt::LeftButton, {}, ponto);
                    Clicar(n->btAlbum);
                } else {
                    QTest::mouseDClick(n->sgJogadores->viewport(), Qt::LeftButton, {}, ponto);
                }
            }
        }
    }
};

class Fluxo : public apoio::AmbienteJogo {
protected:
    Fluxo() : AmbienteJogo(10) {}
    // Um "Jogar" no menu, com o jogador agindo até a lista fechar.
    void Ida(Jogador& jogador) {
        jogador.Comecar();
        Clicar(fPrin->Image1);
        jogador.Parar();
    }
    // Abre o jogo como o programa, joga uma vez pelo "Jogar" e fecha o jogo.
    void Rodada(Jogador& jogador) {
        AbrirPrograma();
        Ida(jogador);
        EXPECT_TRUE(fPrin->isVisible());
        EXPECT_FALSE(fNome->isVisible());
        if (jogador.Lista != Jogador::NaLista::VerAlbum) {
            EXPECT_EQ(fJogo, nullptr); // a lista soltou a partida
        }
        FecharJanelas(); // fim do programa: o banco volta ao arquivo
    }
    int MarcasNoBanco() const { return static_cast<int>(QuestoesMarcadas().size()); }
    std::set<int> QuestoesMarcadas() const {
        const QByteArray b = apoio::LerArquivo(Programa("Quest1.Dat"));
        std::set<int> marcadas;
        for (int i = 0; i < b.size() / R; ++i)
            if (b[i * R + 572] == 1) marcadas.insert(i + 1);
        return marcadas;
    }
    int LegendasSorteadas() const {
        const QByteArray b = apoio::LerArquivo(Programa("PastaImg/LegendasImg.Dat"));
        int n = 0;
        for (int i = 0; i < b.size() / int(sizeof(TLegenda)); ++i) n += b[i * 160 + 155] == 1;
        return n;
    }
    QByteArray Lista() const { return apoio::LerArquivo(QDir::current().filePath("DROVAlbum.dvs")); }
    static int CopiasNaLista(const QByteArray& b, int k) {
        const auto* j = reinterpret_cast<const TJogador*>(b.constData() + (k - 1) * sizeof(TJogador));
        int n = 0;
        for (int f = 1; f <= kFigurinhasAlbum; ++f) n += j->Figurinhas(f);
        return n;
    }
    static QString NomeNaLista(const QByteArray& b, int k) {
        return reinterpret_cast<const TJogador*>(b.constData() + (k - 1) * sizeof(TJogador))->Nome.Texto();
    }
};

} // namespace

TEST_F(Fluxo, CadastroQuatroRespostasPlacarEMenuDepoisDuploCliqueNumNovoArranque) {
    Jogador jogador; // 3 x 1 sem ajuda: 3 figurinhas mais a do "sem ajuda"
    Rodada(jogador);
    EXPECT_EQ(jogador.Vistas,
              (std::vector<QString>{"fNome", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
    EXPECT_EQ(jogador.Respostas, 4);
    EXPECT_EQ(jogador.CopiasVistasNoAlbum, 4);
    EXPECT_EQ(MarcasNoBanco(), 4);
    const int legendas = LegendasSorteadas(); // a da partida e as do pacotinho
    EXPECT_GE(legendas, 1);
    QByteArray lista = Lista();
    ASSERT_EQ(lista.size(), int(sizeof(TJogador)));
    EXPECT_EQ(NomeNaLista(lista, 1), "Bia");
    EXPECT_EQ(CopiasNaLista(lista, 1), 4);
    EXPECT_TRUE(dialogos_->Caixas.empty());

    // Um novo arranque: a jogadora está na lista e joga com um duplo clique.
    Jogador deNovo;
    deNovo.Lista = Jogador::NaLista::Escolher;
    deNovo.ErrarNaQuestao = 0;
    Rodada(deNovo); // 4 x 0 sem ajuda: 5 figurinhas
    EXPECT_EQ(deNovo.Vistas,
              (std::vector<QString>{"fNome", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
    EXPECT_EQ(MarcasNoBanco(), 8);
    EXPECT_GT(LegendasSorteadas(), legendas);
    lista = Lista();
    ASSERT_EQ(lista.size(), int(sizeof(TJogador)));
    EXPECT_EQ(NomeNaLista(lista, 1), "Bia");
    EXPECT_EQ(CopiasNaLista(lista, 1), 9);
    EXPECT_TRUE(dialogos_->Caixas.empty());

    // Outro arranque: o álbum da jogadora pelo botão "Álbum" da lista mostra as 9 figurinhas.
    Jogador vendo;
    vendo.Lista = Jogador::NaLista::VerAlbum;
    Rodada(vendo);
    EXPECT_EQ(vendo.Vistas, (std::vector<QString>{"fNome", "fAlbum", "fNome"}));
    EXPECT_EQ(vendo.CopiasVistasNoAlbum, 9);
    EXPECT_EQ(CopiasNaLista(Lista(), 1), 9);
    EXPECT_EQ(MarcasNoBanco(), 8);
}

TEST_F(Fluxo, SairPelaFiguraGravaOBancoESemPlacar) {
    Jogador jogador;
    Rodada(jogador); // cadastra e joga uma vez
    ASSERT_EQ(MarcasNoBanco(), 4);
    Jogador saindo;
    saindo.Lista = Jogador::NaLista::Escolher;
    saindo.SairNaPrimeira = true;
    dialogos_->Respostas.push_back(true); // "Deseja mesmo sair deste jogo?" — sim
    Rodada(saindo);
    EXPECT_EQ(saindo.Vistas, (std::vector<QString>{"fNome", "fJogo"}));
    EXPECT_EQ(saindo.Respostas, 0);
    EXPECT_EQ(MarcasNoBanco(), 5); // a questão que estava na tela conta como feita
    ASSERT_EQ(dialogos_->Caixas.size(), 1u);
    EXPECT_EQ(dialogos_->Caixas[0].Texto, "Deseja mesmo sair deste jogo?");
}

// O prêmio de uma partida chega sempre ao arquivo, uma vez só, por qualquer saída do pacotinho:
// sair sem abrir abre antes.
TEST_F(Fluxo, PacotinhoDeixadoSemAbrirGuardaAsCincoFigurinhas) {
    const std::pair<const char*, Jogador::NoPacotinho> saidas[] = {
        {"fechar da janela", Jogador::NoPacotinho::Fechar},
        {"Esc", Jogador::NoPacotinho::Esc},
        {"Colar no Álbum", Jogador::NoPacotinho::Colar},
    };
    for (const auto& [nome, saida] : saidas) {
        SCOPED_TRACE(nome);
        QFile::remove(QDir::current().filePath("DROVAlbum.dvs"));
        CriarNoPrograma("Quest1.Dat", apoio::BancoDe(10));
        Jogador jogador;
        jogador.ErrarNaQuestao = 0; // 4 x 0 sem ajuda: 5 figurinhas
        jogador.Pacotinho = saida;
        Rodada(jogador);
        EXPECT_EQ(jogador.Vistas,
                  (std::vector<QString>{"fNome", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
        EXPECT_EQ(jogador.PremioNoPlacar, "Prêmio: 5 figurinhas para o álbum");
        EXPECT_EQ(jogador.GanhasNoPacotinho, "Você ganhou 5 figurinhas!");
        EXPECT_EQ(jogador.VagasCheias, 5); // abertas na saída, à vista antes do álbum
        EXPECT_EQ(jogador.CopiasVistasNoAlbum, 5);
        const QByteArray lista = Lista();
        ASSERT_EQ(lista.size(), int(sizeof(TJogador)));
        EXPECT_EQ(CopiasNaLista(lista, 1), 5);
        EXPECT_TRUE(dialogos_->Caixas.empty());
    }
}

// Um pacotinho por partida: o segundo "Abrir" não acrescenta nada; e o pacotinho de uma
// figurinha depois do de cinco mostra uma figura e nove vagas vazias.
TEST_F(Fluxo, UmPacotinhoPorPartidaComAsVagasDaquelaPartida) {
    AbrirPrograma();
    Jogador cinco;
    cinco.ErrarNaQuestao = 0;
    cinco.Pacotinho = Jogador::NoPacotinho::AbrirDuasVezes;
    Ida(cinco);
    EXPECT_FALSE(cinco.AbrirDeNovoHabilitado);
    EXPECT_EQ(cinco.VagasCheias, 5);
    EXPECT_EQ(CopiasNaLista(Lista(), 1), 5);

    Jogador uma; // 2 x 2 no mesmo programa: uma figurinha
    uma.Lista = Jogador::NaLista::Escolher;
    uma.ErrarNaQuestao = 2;
    uma.ErrarTambemNa = 4;
    Ida(uma);
    EXPECT_EQ(uma.Vistas,
              (std::vector<QString>{"fNome", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
    EXPECT_EQ(uma.PremioNoPlacar, "Prêmio: 1 figurinha para o álbum");
    EXPECT_EQ(uma.GanhasNoPacotinho, "Você ganhou 1 figurinha!");
    EXPECT_EQ(uma.VagasCheias, 1);
    EXPECT_EQ(CopiasNaLista(Lista(), 1), 6);
    FecharJanelas();
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// Um banco de seis questões: a segunda partida começa depois do aviso da rodada nova, e o
// arquivo fica com as marcas dessa rodada, exatamente.
TEST_F(Fluxo, QuestoesRecomecamNumaRodadaNova) {
    CriarNoPrograma("Quest1.Dat", apoio::BancoDe(6));
    Jogador primeira;
    Rodada(primeira);
    EXPECT_EQ(primeira.Respostas, 4);
    EXPECT_EQ(QuestoesMarcadas(), primeira.Perguntas);
    EXPECT_TRUE(dialogos_->Caixas.empty());

    Jogador segunda;
    segunda.Lista = Jogador::NaLista::Escolher;
    Rodada(segunda);
    EXPECT_EQ(segunda.Vistas,
              (std::vector<QString>{"fNome", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
    EXPECT_EQ(segunda.Respostas, 4);
    EXPECT_EQ(segunda.Perguntas.size(), 4u);
    ASSERT_EQ(dialogos_->Caixas.size(), 1u);
    EXPECT_EQ(dialogos_->Caixas[0].Texto, kTextoNovaRodada);
    EXPECT_EQ(QuestoesMarcadas(), segunda.Perguntas);
}
