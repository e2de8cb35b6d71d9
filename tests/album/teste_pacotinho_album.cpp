// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Pacotinho e álbum como o jogador os usa: cliques e teclas nas janelas, as duas entradas
// (depois do placar e pelo botão "Álbum" da lista) e o arquivo de jogadores depois.
#include "apoio_nome.h"

#include "album/figurinhas.h"
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "match/uPlacar.h"
#include "plataforma/controles.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QFile>
#include <QTest>

using namespace apoio;
using plataforma::TForm;
using V = std::vector<QString>;

namespace {

// Jogador k do arquivo como está no arquivo agora.
TJogador NoArquivo(const QByteArray& arq, int k) {
    TJogador j;
    std::memcpy(&j, arq.constData() + (k - 1) * RJ, RJ);
    return j;
}

int TotalDeCopias(const TJogador& j) {
    int t = 0;
    for (int n = 1; n <= kFigurinhasAlbum; ++n)
        t += j.Figurinhas(n);
    return t;
}

// Nome da figura carregada ("imagem00013.bmp", "imagem0.jpg"; "" se vazia).
QString FiguraDe(const plataforma::TImage* im) {
    return im->Vazia() ? QString() : im->Origem().section(QLatin1Char('/'), -1);
}
QString Figurinha(int n) {
    return QStringLiteral("imagem%1.bmp").arg(n, 5, 10, QLatin1Char('0'));
}
const QString kVazia = QStringLiteral("imagem0.jpg");

class Album : public AmbienteLista {
protected:
    void SetUp() override {
        AmbienteLista::SetUp();
        roteiro_->Quando("fNome", [this](TForm& f) { Rodar(naLista_, f); });
        roteiro_->Quando("fPacotinho", [this](TForm& f) { Rodar(noPacotinho_, f); });
        roteiro_->Quando("fAlbum", [this](TForm& f) { Rodar(noAlbum_, f); });
        AbrirJogo();
    }
    static void Rodar(const std::function<void(TForm&)>& r, TForm& f) {
        if (r)
            r(f);
        else
            f.Close();
    }
    // Lista com os jogadores do arquivo, já carregada, e o jogador n em jogo.
    void EmJogo(int n, const QByteArray& arquivo) {
        Gravar(arquivo);
        CarregarJogadores();
        ASSERT_TRUE(EscolherJogador(n));
    }
    // Abre o álbum do jogador em jogo na página p e roda `r` dentro dele.
    void NoAlbum(int p, std::function<void()> r) {
        noAlbum_ = [r](TForm& f) {
            r();
            f.Close();
        };
        AbrirAlbum(p);
    }
    // O próximo caso da tabela num programa novo, com a lista zerada.
    void OutroCaso() {
        NovoArranque();
        AbrirJogo();
    }
    void Tecla(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
    int Copias(int n) const { return JogadorAtual.Figurinhas(n); }

    std::function<void(TForm&)> naLista_, noPacotinho_, noAlbum_;
};

// ---- pacotinho

TEST_F(Album, AberturaDoPacotinhoPorQuantidadeGanha) {
    struct Caso {
        int ganhas, cliques, vagasCheias, copias;
    };
    // Um pacotinho por partida: o segundo clique não abre outro.
    const Caso casos[] = {{0, 1, 0, 0}, {3, 1, 3, 3}, {2, 2, 2, 2}, {12, 1, 10, 10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ganhas << " ganhas, " << c.cliques << " cliques");
        EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
        for (int k = 1; k <= TfPacotinho::kVagas; ++k)
            fPacotinho->FiguraDaVaga(k)->Limpar();
        FigurinhasGanhas = static_cast<std::uint8_t>(c.ganhas);
        fPacotinho->NovoPacotinho();
        std::vector<int> etiquetas;
        noPacotinho_ = [&](TForm& f) {
            for (int i = 0; i < c.cliques; ++i)
                Clicar(fPacotinho->BitBtn1);
            for (int k = 1; k <= TfPacotinho::kVagas; ++k)
                etiquetas.push_back(
                    fPacotinho->FiguraDaVaga(k)->Vazia() ? 0 : fPacotinho->Modelo().FigurinhaDaVaga(k));
            f.Close();
        };
        fPacotinho->ShowModal();
        for (int k = 1; k <= TfPacotinho::kVagas; ++k) {
            const int tag = etiquetas[k - 1];
            if (k <= c.vagasCheias) {
                EXPECT_GE(tag, 1);
                EXPECT_LE(tag, kFigurinhasSorteaveis);
                EXPECT_EQ(FiguraDe(fPacotinho->FiguraDaVaga(k)), Figurinha(tag));
                EXPECT_GE(Copias(tag), 1);
            } else {
                EXPECT_EQ(tag, 0) << "vaga " << k;
            }
        }
        EXPECT_EQ(TotalDeCopias(JogadorAtual), c.copias);
        EXPECT_EQ(FigurinhasGanhas, c.ganhas);
        EXPECT_FALSE(fPacotinho->BitBtn1->isEnabled());
        OutroCaso();
    }
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

TEST_F(Album, FigurinhaRepetidaNoPacotinhoContaDuasVezesEParaEm255) {
    QByteArray arq = RegistroJogador("Ana", "ana@x.com", 7, 254);
    EmJogo(1, arq);
    FigurinhasGanhas = 4;
    // Sorteios: 5, 5, 7, 7 (o zero nunca sai: o sorteio repete).
    plataforma::teste::RoteirizarSorteios({5, 0, 5, 7, 7});
    fPacotinho->NovoPacotinho();
    noPacotinho_ = [](TForm& f) {
        Clicar(fPacotinho->BitBtn1);
        f.Close();
    };
    fPacotinho->ShowModal();
    EXPECT_EQ(Copias(5), 2);
    EXPECT_EQ(Copias(7), 255); // 254 + 2, preso em 255: continua tida
    EXPECT_EQ(fPacotinho->Modelo().FigurinhaDaVaga(2), 5);
    EXPECT_EQ(fPacotinho->Modelo().FigurinhaDaVaga(4), 7);
}

TEST_F(Album, FiguraQueFaltaParaOPacotinhoNaquelaVaga) {
    EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
    QFile::remove(Programa("PastaImg/imagem00009.bmp"));
    FigurinhasGanhas = 3;
    plataforma::teste::RoteirizarSorteios({3, 9, 4});
    fPacotinho->NovoPacotinho();
    noPacotinho_ = [](TForm& f) {
        Clicar(fPacotinho->BitBtn1);
        f.Close();
    };
    fPacotinho->ShowModal();
    EXPECT_EQ(Copias(3), 1);
    EXPECT_EQ(Copias(9), 0);
    EXPECT_EQ(Copias(4), 0);
    EXPECT_EQ(FiguraDe(fPacotinho->im01), Figurinha(3));
    EXPECT_TRUE(fPacotinho->im02->Vazia());
    EXPECT_TRUE(fPacotinho->im03->Vazia());
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("imagem00009.bmp"));
}

// Cada exibição começa com as vagas vazias e diz quanto a partida ganhou; a dica muda quando
// o pacotinho é aberto.
TEST_F(Album, CadaPacotinhoComecaVazioEDizQuantoGanhou) {
    EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
    struct Vista {
        QString ganhas, dicaAntes, dicaDepois;
        bool abrirAntes, abrirDepois;
        int cheias;
    };
    std::vector<Vista> vistas;
    noPacotinho_ = [&](TForm& f) {
        Vista v;
        v.ganhas = fPacotinho->lbGanhas->Caption();
        v.dicaAntes = fPacotinho->lbDica->Caption();
        v.abrirAntes = fPacotinho->BitBtn1->isEnabled();
        Clicar(fPacotinho->BitBtn1);
        v.dicaDepois = fPacotinho->lbDica->Caption();
        v.abrirDepois = fPacotinho->BitBtn1->isEnabled();
        v.cheias = 0;
        for (int k = 1; k <= TfPacotinho::kVagas; ++k) v.cheias += !fPacotinho->FiguraDaVaga(k)->Vazia();
        vistas.push_back(v);
        f.Close();
    };
    for (int ganhas : {5, 1}) {
        FigurinhasGanhas = static_cast<std::uint8_t>(ganhas);
        fPacotinho->NovoPacotinho();
        fPacotinho->ShowModal();
    }
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0].ganhas, "Você ganhou 5 figurinhas!");
    EXPECT_EQ(vistas[1].ganhas, "Você ganhou 1 figurinha!");
    EXPECT_EQ(vistas[0].cheias, 5);
    EXPECT_EQ(vistas[1].cheias, 1); // as quatro da partida anterior não aparecem como novas
    for (const Vista& v : vistas) {
        EXPECT_TRUE(v.abrirAntes);
        EXPECT_FALSE(v.abrirDepois);
        EXPECT_NE(v.dicaAntes, v.dicaDepois);
    }
    EXPECT_EQ(TotalDeCopias(JogadorAtual), 6);
    // Mostrado de novo sem outra partida no meio, não há o que abrir.
    noPacotinho_ = [&](TForm& f) {
        EXPECT_FALSE(fPacotinho->BitBtn1->isEnabled());
        fPacotinho->BitBtn1Click();
        f.Close();
    };
    fPacotinho->ShowModal();
    EXPECT_EQ(TotalDeCopias(JogadorAtual), 6);
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// Sair com o pacotinho fechado abre antes: as figurinhas aparecem um instante nas vagas e
// entram no álbum, por qualquer saída.
TEST_F(Album, SairSemAbrirAbreAntes) {
    struct Caso {
        const char* saida;
        std::function<void()> gesto;
    };
    const std::vector<Caso> casos = {
        {"Colar no Álbum", [] { Clicar(fPacotinho->BitBtn2); }},
        {"Esc", [] { QTest::keyClick(fPacotinho->BitBtn1, Qt::Key_Escape); }},
        {"fechar da janela", [] { fPacotinho->close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida);
        EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
        FigurinhasGanhas = 3;
        fPacotinho->NovoPacotinho();
        plataforma::teste::ZerarRelogio();
        noPacotinho_ = [&](TForm&) { c.gesto(); };
        fPacotinho->ShowModal();
        EXPECT_EQ(TotalDeCopias(JogadorAtual), 3);
        for (int k = 1; k <= 3; ++k) EXPECT_FALSE(fPacotinho->FiguraDaVaga(k)->Vazia()) << k;
        EXPECT_GE(fPacotinho->Modelo().PrimeiraNova(), 1);
        EXPECT_EQ(plataforma::teste::TempoVirtual(), TfPacotinho::kMostrarAoSair);
        OutroCaso();
    }
}

// ---- álbum

TEST_F(Album, Pagina2ComAs13E14ERepetidas) {
    QByteArray arq = RegistroJogador("Ana", "ana@x.com", 13, 1);
    reinterpret_cast<TJogador*>(arq.data())->Figurinhas(14) = 3;
    EmJogo(1, arq);
    NoAlbum(1, [&] {
        EXPECT_EQ(fAlbum->stPag->Caption(), "1");
        EXPECT_EQ(fAlbum->stRepet->Caption(), "2");
        EXPECT_EQ(fAlbum->stDiferentes->Caption(), "2 de 138");
        for (int kk = 1; kk <= 12; ++kk)
            EXPECT_EQ(FiguraDe(fAlbum->Figura(kk)), kVazia);
        Clicar(fAlbum->BitBtn2);
        EXPECT_EQ(fAlbum->Modelo().Pagina(), 2);
        EXPECT_EQ(fAlbum->stPag->Caption(), "2");
        EXPECT_EQ(FiguraDe(fAlbum->im01), Figurinha(13));
        EXPECT_EQ(FiguraDe(fAlbum->im02), Figurinha(14));
        for (int kk = 3; kk <= 12; ++kk)
            EXPECT_EQ(FiguraDe(fAlbum->Figura(kk)), kVazia) << kk;
        EXPECT_EQ(fAlbum->pn01->Caption, "13");
        EXPECT_EQ(fAlbum->pn12->Caption, "24");
    });
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// Para o leitor de tela cada vaga é a figurinha pela legenda (ou "ainda não tem"), e virar a
// página diz quantas daquela página o jogador já tem.
TEST_F(Album, VagasPelasLegendasEAPaginaAnunciada) {
    TabLegendas[12].Legenda.DefinirTexto(QStringLiteral("Goleiro voador"));
    TabLegendas[13].Legenda.DefinirTexto(QStringLiteral("Craque do meio"));
    QByteArray arq = RegistroJogador("Ana", "ana@x.com", 13, 1);
    reinterpret_cast<TJogador*>(arq.data())->Figurinhas(14) = 3;
    EmJogo(1, arq);
    QString aoAbrir, aoVirar;
    NoAlbum(1, [&] {
        aoAbrir = fAlbum->lbAviso->accessibleName();
        EXPECT_EQ(fAlbum->Figura(1)->accessibleName(), "Figurinha 1: ainda não tem");
        Tecla(fAlbum->BitBtn2, Qt::Key_Right);
        aoVirar = fAlbum->lbAviso->accessibleName();
        EXPECT_EQ(fAlbum->Figura(1)->accessibleName(), "Figurinha 13: Goleiro voador");
        EXPECT_EQ(fAlbum->Painel(2)->accessibleName(), "Figurinha 14: Craque do meio (3 cópias)");
        EXPECT_EQ(fAlbum->Figura(3)->accessibleName(), "Figurinha 15: ainda não tem");
    });
    EXPECT_EQ(aoAbrir, QStringLiteral("Página 1 de %1: 0 de 12 figurinhas").arg(PaginasDoAlbum(kFigurinhas)));
    EXPECT_EQ(aoVirar, QStringLiteral("Página 2 de %1: 2 de 12 figurinhas").arg(PaginasDoAlbum(kFigurinhas)));
}

// O pacotinho aberto diz cada figurinha nova pelo nome, na vaga e num aviso só.
TEST_F(Album, PacotinhoDizAsFigurinhasNovas) {
    EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
    FigurinhasGanhas = 2;
    fPacotinho->NovoPacotinho();
    QString antes, aviso;
    std::vector<QString> nomes;
    noPacotinho_ = [&](TForm& f) {
        antes = fPacotinho->FiguraDaVaga(1)->accessibleName();
        Clicar(fPacotinho->BitBtn1);
        for (int k = 1; k <= 2; ++k) {
            const int n = fPacotinho->Modelo().FigurinhaDaVaga(k);
            nomes.push_back(NomeDaFigurinha(n, JogadorAtual.Figurinhas(n)));
            EXPECT_EQ(fPacotinho->FiguraDaVaga(k)->accessibleName(), nomes.back());
        }
        aviso = fPacotinho->lbAviso->accessibleName();
        f.Close();
    };
    fPacotinho->ShowModal();
    EXPECT_EQ(antes, "Vaga vazia");
    ASSERT_EQ(nomes.size(), 2u);
    for (const QString& n : nomes) EXPECT_TRUE(n.startsWith("Figurinha ")) << n.toStdString();
    EXPECT_EQ(aviso, QStringLiteral("Figurinhas novas: %1; %2.").arg(nomes[0], nomes[1]));
}

TEST_F(Album, NomeDaFigurinhaPelaLegendaEPelasCopias) {
    TabLegendas[46].Legenda.DefinirTexto(QStringLiteral("  Camisa 10  "));
    EXPECT_EQ(NomeDaFigurinha(47, 1), "Figurinha 47: Camisa 10");
    EXPECT_EQ(NomeDaFigurinha(47, 2), "Figurinha 47: Camisa 10 (2 cópias)");
    EXPECT_EQ(NomeDaFigurinha(48, 0), "Figurinha 48: ainda não tem");
    // Além das legendas que existem, só o número.
    EXPECT_EQ(NomeDaFigurinha(kMaxLegendas + 5, 1), QStringLiteral("Figurinha %1").arg(kMaxLegendas + 5));
}

TEST_F(Album, RepetidasZeroEOcultasEVerNaoMudam) {
    QByteArray arq = RegistroJogador("Ana", "ana@x.com", 1, 1);
    reinterpret_cast<TJogador*>(arq.data())->Figurinhas(1200) = 1;
    EmJogo(1, arq);
    NoAlbum(1, [&] {
        EXPECT_EQ(fAlbum->stRepet->Caption(), "0");
        // A 1200 não existe como figura: conta no álbum, não entre as diferentes.
        EXPECT_EQ(fAlbum->stDiferentes->Caption(), "1 de 138");
        Clicar(fAlbum->BitBtn3);
        EXPECT_EQ(fAlbum->Modelo().Pagina(), 1);
        EXPECT_EQ(fAlbum->StaticText5->Caption(), "001");
        EXPECT_EQ(fAlbum->StaticText6->Caption(), "Ocultas");
        EXPECT_FALSE(fAlbum->FimPedido());
    });
}

// Fiação do álbum: botões e teclas de virar página, a partir de cada página.
TEST_F(Album, BotoesETeclasViramAPagina) {
    EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
    struct Caso {
        const char* gesto;
        int de, para;
        std::function<void()> fazer;
    };
    auto tecla = [this](Qt::Key k) { return [this, k] { Tecla(fAlbum->BitBtn2, k); }; };
    const std::vector<Caso> casos = {
        {"Anterior", 5, 4, [] { Clicar(fAlbum->BitBtn1); }},
        {"Anterior na 1", 1, 1, [] { Clicar(fAlbum->BitBtn1); }},
        {"Próxima", 5, 6, [] { Clicar(fAlbum->BitBtn2); }},
        {"Próxima na última", 12, 12, [] { Clicar(fAlbum->BitBtn2); }},
        {"Page Up", 5, 4, tecla(Qt::Key_PageUp)},
        {"Page Down", 5, 6, tecla(Qt::Key_PageDown)},
        {"Page Down na última", 12, 12, tecla(Qt::Key_PageDown)},
        {"esquerda", 5, 4, tecla(Qt::Key_Left)},
        {"direita", 5, 6, tecla(Qt::Key_Right)},
        {"acima", 5, 4, tecla(Qt::Key_Up)},
        {"abaixo", 5, 6, tecla(Qt::Key_Down)},
        {"Page Up na 1", 1, 1, tecla(Qt::Key_PageUp)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gesto);
        NoAlbum(c.de, [&] {
            c.fazer();
            EXPECT_EQ(fAlbum->Modelo().Pagina(), c.para);
            EXPECT_EQ(fAlbum->stPag->Caption(), QString::number(c.para));
            EXPECT_EQ(fAlbum->pn01->Caption, QString::number((c.para - 1) * 12 + 1));
        });
    }
    // Esc fecha o álbum.
    noAlbum_ = [this](TForm&) { Tecla(fAlbum->BitBtn1, Qt::Key_Escape); };
    AbrirAlbum(1);
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// Home e End: a primeira e a última página com figurinha (a 1 num álbum vazio).
TEST_F(Album, HomeEEndVaoAPrimeiraEAUltimaPaginaComFigurinha) {
    QByteArray comDuas = RegistroJogador("Ana", "ana@x.com", 13, 1);
    reinterpret_cast<TJogador*>(comDuas.data())->Figurinhas(130) = 2;
    struct Caso {
        const char* nome;
        QByteArray jogador;
        Qt::Key tecla;
        int para;
    };
    const std::vector<Caso> casos = {
        {"Home", comDuas, Qt::Key_Home, 2},
        {"End", comDuas, Qt::Key_End, 11},
        {"Home vazio", RegistroJogador("Bia", "b@x.com"), Qt::Key_Home, 1},
        {"End vazio", RegistroJogador("Bia", "b@x.com"), Qt::Key_End, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EmJogo(1, c.jogador);
        NoAlbum(7, [&] {
            Tecla(fAlbum->BitBtn2, c.tecla);
            EXPECT_EQ(fAlbum->Modelo().Pagina(), c.para);
            EXPECT_EQ(fAlbum->stPag->Caption(), QString::number(c.para));
        });
    }
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// O álbum tem as páginas que a coleção enche: 139 figurinhas dão 12 páginas (a última com
// 133 a 139), 30 dão 3. Próxima, End e a abertura numa página além param na última; um
// contador além da coleção (registro vindo de outra versão) não leva a página nenhuma.
TEST_F(Album, UltimaPaginaEADaColecao) {
    EXPECT_EQ(PaginasDoAlbum(kFigurinhas), (kFigurinhas + 11) / 12);
    QByteArray jogador = RegistroJogador("Ana", "ana@x.com", 25, 1);
    auto* j = reinterpret_cast<TJogador*>(jogador.data());
    j->Figurinhas(133) = 1;
    j->Figurinhas(500) = 3;
    struct Caso {
        int colecao, ultima, end;
    };
    for (const Caso c : {Caso{139, 12, 12}, Caso{30, 3, 3}}) {
        SCOPED_TRACE(c.colecao);
        fAlbum->Modelo().DefinirColecao(c.colecao);
        EXPECT_EQ(PaginasDoAlbum(c.colecao), c.ultima);
        EmJogo(1, jogador);
        NoAlbum(c.ultima - 1, [&] {
            Clicar(fAlbum->BitBtn2);
            EXPECT_EQ(fAlbum->Modelo().Pagina(), c.ultima);
            Clicar(fAlbum->BitBtn2);
            Tecla(fAlbum->BitBtn2, Qt::Key_PageDown);
            EXPECT_EQ(fAlbum->Modelo().Pagina(), c.ultima);
            EXPECT_EQ(fAlbum->stPag->Caption(), QString::number(c.ultima));
            Tecla(fAlbum->BitBtn2, Qt::Key_Home);
            Tecla(fAlbum->BitBtn2, Qt::Key_End);
            EXPECT_EQ(fAlbum->Modelo().Pagina(), c.end);
            EXPECT_EQ(fAlbum->stDiferentes->Caption(),
                      QStringLiteral("%1 de %2").arg(c.colecao == 139 ? 2 : 1).arg(c.colecao - 1));
        });
        NoAlbum(100, [&] { EXPECT_EQ(fAlbum->Modelo().Pagina(), c.ultima); });
    }
    // Na última página das 139, a 133 aparece e a 139 (que nunca sai) fica vazia.
    fAlbum->Modelo().DefinirColecao(139);
    NoAlbum(12, [] {
        EXPECT_EQ(FiguraDe(fAlbum->im01), Figurinha(133));
        EXPECT_EQ(FiguraDe(fAlbum->im07), kVazia);
        EXPECT_EQ(FiguraDe(fAlbum->im12), kVazia);
    });
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

// O álbum diz de quem é: no título da janela e no alto da coluna da direita.
TEST_F(Album, AlbumMostraODono) {
    EmJogo(1, RegistroJogador("Ana Beatriz", "ana@x.com"));
    NoAlbum(1, [&] {
        EXPECT_EQ(fAlbum->windowTitle(), "Quiqueta 2018 — Álbum de Ana Beatriz");
        EXPECT_EQ(fAlbum->lbNome->Caption(), "Ana Beatriz");
        EXPECT_TRUE(fAlbum->lbDono->isVisibleTo(fAlbum));
    });
    // Um nome vazio (a linha de um arquivo de jogadores vazio) não deixa "Álbum de " pela metade.
    EmJogo(1, RegistroJogador("", ""));
    NoAlbum(1, [&] {
        EXPECT_EQ(fAlbum->windowTitle(), "Quiqueta 2018 — Álbum");
        EXPECT_FALSE(fAlbum->lbDono->isVisibleTo(fAlbum));
    });
    // Tamanho fixo: a janela não cresce nem se maximiza.
    EXPECT_EQ(fAlbum->minimumSize(), fAlbum->maximumSize());
    EXPECT_EQ(fPacotinho->minimumSize(), fPacotinho->maximumSize());
    EXPECT_FALSE(fPacotinho->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(fPacotinho->windowTitle(), "Quiqueta 2018 — Pacotinho de figurinhas");
}

TEST_F(Album, AnteriorNaPagina1RedesenhaComAsNovas) {
    EmJogo(1, RegistroJogador("Ana", "ana@x.com"));
    NoAlbum(1, [&] {
        EXPECT_EQ(FiguraDe(fAlbum->im03), kVazia);
        JogadorAtual.Figurinhas(3) = 1; // chegou depois de a página ser desenhada
        Clicar(fAlbum->BitBtn1);
        EXPECT_EQ(fAlbum->Modelo().Pagina(), 1);
        EXPECT_EQ(FiguraDe(fAlbum->im03), Figurinha(3));
    });
}

TEST_F(Album, FiguraQueFaltaParaAPaginaAli) {
    QByteArray arq = RegistroJogador("Ana", "ana@x.com", 13, 1);
    auto* j = reinterpret_cast<TJogador*>(arq.data());
    j->Figurinhas(14) = 1;
    j->Figurinhas(16) = 1;
    EmJogo(1, arq);
    QFile::remove(Programa("PastaImg/imagem00014.bmp"));
    NoAlbum(1, [&] {
        Clicar(fAlbum->BitBtn2);
        EXPECT_EQ(FiguraDe(fAlbum->im01), Figurinha(13));
        EXPECT_EQ(FiguraDe(fAlbum->im02), kVazia); // a da página 1, que ficou
        EXPECT_EQ(FiguraDe(fAlbum->im04), kVazia);
        EXPECT_EQ(fAlbum->stPag->Caption(), "1");
        EXPECT_FALSE(fAlbum->FimPedido());
    });
    ASSERT_EQ(dialogos_->Erros().size(), 1u);
    EXPECT_TRUE(dialogos_->Erros()[0].contains("imagem00014.bmp"));
}

TEST_F(Album, SairGuardaOJogadorEmJogoERegravaOArquivo) {
    const QByteArray arq = ArquivoDe(3);
    EmJogo(2, arq);
    JogadorAtual.Figurinhas(40) = 3;
    NoAlbum(1, [] {});
    const QByteArray depois = Lido();
    ASSERT_EQ(depois.size(), 3 * RJ);
    EXPECT_EQ(NoArquivo(depois, 2).Figurinhas(40), 3);
    EXPECT_EQ(depois.left(RJ), arq.left(RJ));
    EXPECT_EQ(depois.mid(2 * RJ), arq.mid(2 * RJ));
    EXPECT_EQ(Jogadores[2].Figurinhas(40), 3);
}

TEST_F(Album, SairSemJogadorEmJogoNaoGuardaMasRegrava) {
    // Bytes a mais no fim: a regravação os devolve como vieram.
    const QByteArray arq = ArquivoDe(2) + "xyz";
    Gravar(arq);
    CarregarJogadores(); // JogadorAtual: cópia do último; ninguém em jogo
    ASSERT_EQ(NumJogadorAtual, 0);
    JogadorAtual.Figurinhas(40) = 9;
    NoAlbum(1, [] {});
    EXPECT_EQ(Lido(), arq);
}

// ---- entradas

// Depois do placar de uma vitória: pacotinho, "Colar no Álbum", álbum na página da primeira
// nova, e o arquivo com as figurinhas no registro de quem jogou, mesmo que a lista tenha
// deixado outro jogador em JogadorAtual.
TEST_F(Album, DepoisDoPlacarPacotinhoEAlbumGuardamNoJogadorCerto) {
    const QByteArray arq = ArquivoDe(3);
    EmJogo(2, arq);
    CarregarJogadores(); // a lista recarregou: JogadorAtual é o jogador 3, NumJogadorAtual 2
    PartidaAtual().GolsPro = 3;
    PartidaAtual().GolsContra = 1;
    plataforma::teste::RoteirizarSorteios({30, 25, 60});
    int paginaNoAlbum = 0;
    QString nomeNoAlbum;
    NovoRoteiro();
    roteiro_->Quando("fPlacar", [](TForm&) { Clicar(fPlacar->Panel1); });
    roteiro_->Quando("fPacotinho", [](TForm&) {
        Clicar(fPacotinho->BitBtn1);
        Clicar(fPacotinho->BitBtn2);
    });
    roteiro_->Quando("fAlbum", [&](TForm& f) {
        paginaNoAlbum = fAlbum->Modelo().Pagina();
        nomeNoAlbum = JogadorAtual.Nome.Texto();
        EXPECT_EQ(FiguraDe(fAlbum->im06), Figurinha(30));
        f.Close();
    });
    FimDaPartida();
    EXPECT_EQ(roteiro_->Mostradas, (V{"fPlacar", "fPacotinho", "fAlbum"}));
    EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    EXPECT_EQ(paginaNoAlbum, 3); // figurinha 30
    EXPECT_EQ(nomeNoAlbum, "Jogador 2");
    const QByteArray depois = Lido();
    ASSERT_EQ(depois.size(), 3 * RJ);
    const TJogador j2 = NoArquivo(depois, 2);
    EXPECT_EQ(j2.Nome.Texto(), "Jogador 2");
    EXPECT_EQ(TotalDeCopias(j2), 2 + 3);
    EXPECT_EQ(j2.Figurinhas(30), 1);
    EXPECT_EQ(j2.Figurinhas(25), 1);
    EXPECT_EQ(j2.Figurinhas(60), 1);
    EXPECT_EQ(depois.left(RJ), arq.left(RJ));
    EXPECT_EQ(depois.mid(2 * RJ), arq.mid(2 * RJ));
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

TEST_F(Album, PlacarSemFigurinhasOuSemJogadorNaoAbreNada) {
    struct Caso {
        const char* nome;
        int pro, contra, jogador;
        V mostradas;
    };
    const Caso casos[] = {
        {"derrota", 1, 3, 1, {"fPlacar"}},
        {"vitória sem jogador", 3, 1, 0, {"fPlacar"}},
        {"empate", 2, 2, 1, {"fPlacar", "fPacotinho", "fAlbum"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravar(ArquivoDe(2));
        CarregarJogadores();
        NumJogadorAtual = 0;
        if (c.jogador) EscolherJogador(c.jogador);
        NovoRoteiro();
        roteiro_->Quando("fPlacar", [](TForm& f) { f.Close(); });
        // Fechar o pacotinho sem colar também leva ao álbum.
        roteiro_->Quando("fPacotinho", [](TForm&) {
            Clicar(fPacotinho->BitBtn1);
            QTest::keyClick(fPacotinho->BitBtn1, Qt::Key_Escape);
        });
        roteiro_->Quando("fAlbum", [](TForm& f) { f.Close(); });
        PartidaAtual().GolsPro = c.pro;
        PartidaAtual().GolsContra = c.contra;
        FimDaPartida();
        EXPECT_EQ(roteiro_->Mostradas, c.mostradas);
        EXPECT_TRUE(roteiro_->NaoFechadas.empty());
    }
    // Só o empate abriu: uma figurinha a mais para o jogador 1 no arquivo.
    EXPECT_EQ(TotalDeCopias(NoArquivo(Lido(), 1)), 1 + 1);
}

// O botão "Álbum" da lista: o jogador marcado entra em jogo e o álbum é o dele, também depois
// de uma partida e de uma nova carga da lista (que põe o último registro em JogadorAtual).
TEST_F(Album, BotaoAlbumDaListaAbreOAlbumDoJogadorMarcado) {
    QByteArray arq = ArquivoDe(3); // o jogador k tem k cópias da figurinha k
    Gravar(arq);
    auto marcar = [](int linha) {
        auto* g = fNome->sgJogadores;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(linha, 0)).center());
    };
    std::vector<std::string> albuns;
    noAlbum_ = [&](TForm& f) {
        albuns.push_back(
            QStringLiteral("%1 (%2) repetidas %3: %4 %5")
                .arg(JogadorAtual.Nome.Texto())
                .arg(NumJogadorAtual)
                .arg(fAlbum->stRepet->Caption(), FiguraDe(fAlbum->im01), FiguraDe(fAlbum->im02))
                .toStdString());
        f.Close();
    };
    // 1ª vez: marca o jogador 2 e abre o álbum; depois fecha a lista.
    naLista_ = [&](TForm&) {
        EXPECT_TRUE(fNome->btAlbum->isVisible());
        marcar(1);
        Clicar(fNome->btAlbum);
        EXPECT_EQ(NumJogadorAtual, 2);
        Clicar(fNome->Image2);
    };
    Jogar();
    // 2ª vez: joga com o jogador 1.
    naLista_ = [&](TForm&) { DuploCliqueNaLinha(fNome->sgJogadores, 0); };
    roteiro_->Quando("fJogo", [](TForm& f) { f.Close(); });
    Jogar();
    ASSERT_EQ(NumJogadorAtual, 1);
    // 3ª vez: a carga deixou o jogador 3 em JogadorAtual; o álbum da linha 1 é o do jogador 1.
    naLista_ = [&](TForm&) {
        EXPECT_EQ(JogadorAtual.Nome.Texto(), "Jogador 3");
        Clicar(fNome->btAlbum);
        Clicar(fNome->Image2);
    };
    Jogar();
    EXPECT_EQ(albuns,
              (std::vector<std::string>{"Jogador 2 (2) repetidas 1: imagem0.jpg imagem00002.bmp",
                                        "Jogador 1 (1) repetidas 0: imagem00001.bmp imagem0.jpg"}));
    EXPECT_EQ(Lido(), arq); // ninguém foi gravado no lugar de outro
    EXPECT_TRUE(dialogos_->Caixas.empty());
}

TEST_F(Album, BotaoAlbumSemJogadorMarcadoOuNoCadastroNaoFazNada) {
    Gravar(ArquivoDe(2));
    naLista_ = [&](TForm&) {
        fNome->sgJogadores->setCurrentCell(-1, -1);
        Clicar(fNome->btAlbum);
        EXPECT_FALSE(fNome->FimPedido());
        Clicar(fNome->BitBtn1); // "Novo Jogador": a lista some, e o botão com ela
        EXPECT_FALSE(fNome->btAlbum->isVisible());
        Clicar(fNome->Image2);
    };
    Jogar();
    EXPECT_EQ(roteiro_->Mostradas, (V{"fNome"}));
    // Sem arquivo não há lista nem botão.
    QFile::remove(Arquivo());
    naLista_ = [&](TForm& f) {
        EXPECT_FALSE(fNome->btAlbum->isVisible());
        f.Close();
    };
    Jogar();
}

} // namespace
