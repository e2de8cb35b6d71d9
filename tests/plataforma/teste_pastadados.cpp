// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasta de dados do jogador: com a pasta do programa (ou a de trabalho) sem permissão de
// escrita, o banco, as legendas e a lista vão para $XDG_DATA_HOME/quiqueta; a cópia segue os
// dados que vêm com o jogo, guardando as marcas enquanto os registros forem os mesmos.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "plataforma/caminhos.h"
#include "plataforma/pastadados.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstring>
#include <functional>

using apoio::GravarArquivo;
using apoio::LerArquivo;

namespace {

// Pastas que "não aceitam" gravação (como root, as permissões não barram ninguém).
class PastasTrancadas : public plataforma::Permissoes {
public:
    QSet<QString> Trancadas;
    bool PodeGravar(const QString& pasta) override {
        return QFileInfo(pasta).isDir() && !Trancadas.contains(QDir(pasta).canonicalPath());
    }
};

class PastaDados : public apoio::AmbienteBanco {
protected:
    void SetUp() override {
        AmbienteBanco::SetUp();
        xdgAnterior_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pasta_.filePath(QStringLiteral("casa/dados do usuário")).toUtf8());
        auto p = std::make_unique<PastasTrancadas>();
        pastas_ = p.get();
        plataforma::CosturaPermissoes().Instalar(std::move(p));
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", xdgAnterior_);
        AmbienteBanco::TearDown();
    }
    void Trancar(const QString& pasta) { pastas_->Trancadas.insert(QDir(pasta).canonicalPath()); }
    QString Dados(const QString& relativo) const {
        return pasta_.filePath(QStringLiteral("casa/dados do usuário/quiqueta/") + relativo);
    }
    QString ProgramaSemBarra() const { return QDir::cleanPath(plataforma::PastaPrograma()); }

    PastasTrancadas* pastas_ = nullptr;
    QByteArray xdgAnterior_;
};

// Legendas de n registros com textos previsíveis.
QByteArray Legendas(int n) {
    QByteArray b(n * 160, '\0');
    for (int i = 0; i < n; ++i) {
        b[i * 160 + 4] = 1;
        b[i * 160 + 5] = char('a' + i % 26);
    }
    return b;
}

// As pastas como a trava as vê: a pasta de verdade, uma vez só.
QStringList Canonicas(const QStringList& pastas) {
    QStringList r;
    for (const QString& p : pastas) {
        const QString c = QFileInfo(p).canonicalFilePath();
        if (!r.contains(c)) r << c;
    }
    return r;
}

TEST_F(PastaDados, ProgramaGravavelFicaComoSempre) {
    EXPECT_FALSE(plataforma::DadosNaPastaDoJogador());
    EXPECT_EQ(plataforma::CaminhoComMarcas(plataforma::kBancoComMarcas),
              plataforma::CaminhoPrograma(QStringLiteral("Quest1.Dat")));
    EXPECT_EQ(plataforma::CaminhoLista(QStringLiteral(".\\DROVAlbum.dvs")),
              plataforma::CaminhoTrabalho(QStringLiteral(".\\DROVAlbum.dvs")));
    EXPECT_EQ(Canonicas(plataforma::PastasGravadas()),
              QStringList({ProgramaSemBarra(), QDir::current().canonicalPath()}));
    // Nada é criado na casa do jogador.
    EXPECT_TRUE(plataforma::PrepararPastaDados().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Dados(QString())));
}

TEST_F(PastaDados, CadaPastaTrancadaLevaSeusArquivosParaOsDados) {
    struct Caso {
        bool programa, trabalho; // trancadas
        bool bancoNosDados, listaNosDados;
    };
    // Programa trancado (instalação do sistema): a lista vai para os dados mesmo com a pasta de
    // trabalho gravável, uma lista por usuário.
    for (const Caso c : {Caso{true, false, true, true}, Caso{false, true, false, true},
                         Caso{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.programa << c.trabalho);
        pastas_->Trancadas.clear();
        if (c.programa) Trancar(plataforma::PastaPrograma());
        if (c.trabalho) Trancar(QDir::currentPath());
        ASSERT_TRUE(plataforma::PrepararPastaDados().isEmpty());
        const QString dados = QDir(Dados(QString())).canonicalPath();
        EXPECT_EQ(plataforma::CaminhoComMarcas(plataforma::kLegendasComMarcas),
                  c.bancoNosDados ? Dados("PastaImg/LegendasImg.Dat")
                                  : plataforma::CaminhoPrograma("PastaImg\\LegendasImg.Dat"));
        EXPECT_EQ(QFileInfo(plataforma::CaminhoLista(".\\DROVAlbum.dvs")).absolutePath(),
                  c.listaNosDados ? QDir::cleanPath(Dados(QString()))
                                  : QDir::current().absolutePath());
        // A trava cobre exatamente as pastas onde os arquivos foram parar, sem repetir.
        QStringList esperadas;
        esperadas << (c.bancoNosDados ? dados : ProgramaSemBarra());
        const QString trabalho = c.listaNosDados ? dados : QDir::current().canonicalPath();
        if (!esperadas.contains(trabalho)) esperadas << trabalho;
        EXPECT_EQ(Canonicas(plataforma::PastasGravadas()), esperadas);
    }
}

// A cópia do jogador diante dos dados que vêm com o jogo.
TEST_F(PastaDados, CopiaSegueOsDadosDoJogoGuardandoAsMarcasDosMesmosRegistros) {
    const QString origem = pasta_.filePath("origem.dat"), copia = pasta_.filePath("c/copia.dat");
    QByteArray base = Legendas(3);
    QByteArray marcada = base;
    marcada[160 + 155] = 1; // a marca do jogador na cópia
    QByteArray outroTexto = base;
    outroTexto[2 * 160 + 5] = 'z';
    struct Caso {
        const char* nome;
        QByteArray origem; // vazio: sem origem
        QByteArray copia;  // vazio: sem cópia
        plataforma::Preparo estado;
        QByteArray depois; // a cópia ao fim
    };
    const Caso casos[] = {
        {"primeira vez", base, {}, plataforma::Preparo::Copiada, base},
        {"mesmos registros: marcas ficam", base, marcada, plataforma::Preparo::Pronta, marcada},
        {"texto mudou: troca", outroTexto, marcada, plataforma::Preparo::Trocada, outroTexto},
        {"registro a mais: troca", Legendas(4), marcada, plataforma::Preparo::Trocada, Legendas(4)},
        {"registro a menos: troca", Legendas(2), marcada, plataforma::Preparo::Trocada,
         Legendas(2)},
        {"pedaço no fim vai junto", base + "xyz", {}, plataforma::Preparo::Copiada, base + "xyz"},
        {"sem origem: cópia intacta", {}, marcada, plataforma::Preparo::Pronta, marcada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(origem);
        QDir(pasta_.filePath("c")).removeRecursively();
        if (!c.origem.isEmpty()) GravarArquivo(origem, c.origem);
        if (!c.copia.isEmpty()) GravarArquivo(copia, c.copia);
        const auto r = plataforma::PrepararCopia(origem, copia, 160, 155);
        EXPECT_EQ(r.Estado, c.estado);
        EXPECT_EQ(LerArquivo(copia), c.depois);
        EXPECT_EQ(LerArquivo(origem), c.origem); // os dados do jogo nunca mudam
    }
}

// Instalação só de leitura: a partida inteira grava na pasta de dados; a do programa não muda.
TEST_F(PastaDados, ProgramaSoDeLeituraGravaTudoNaPastaDeDados) {
    CriarDadosDaPartida(6);
    GravarArquivo(Programa("PastaImg/LegendasImg.Dat"), Legendas(139));
    const QByteArray banco = LerArquivo(Programa("Quest1.Dat"));
    const QByteArray legendas = LerArquivo(Programa("PastaImg/LegendasImg.Dat"));
    Trancar(plataforma::PastaPrograma());
    Trancar(QDir::currentPath());
    ASSERT_TRUE(plataforma::PrepararPastaDados().isEmpty());
    EXPECT_EQ(LerArquivo(Dados("Quest1.Dat")), banco);
    EXPECT_EQ(LerArquivo(Dados("PastaImg/LegendasImg.Dat")), legendas);

    CarregaLegendas();
    const int d = SorteiaLegenda(true);
    CarregaQuestoes();
    ASSERT_EQ(QtdQuestoes, 6);
    MarcaQuestaoFeita(2);
    MarcaQuestaoFeita(5);
    GravaQuestoes();
    CarregarJogadores();
    QtdJogadores = 1;
    Jogadores[1].Nome.DefinirTexto(QStringLiteral("Iara"));
    ASSERT_TRUE(GravarJogadores());

    EXPECT_EQ(dialogos_->Caixas.size(), 0u);
    EXPECT_EQ(LerArquivo(Programa("Quest1.Dat")), banco);
    EXPECT_EQ(LerArquivo(Programa("PastaImg/LegendasImg.Dat")), legendas);
    EXPECT_FALSE(QFileInfo::exists("DROVAlbum.dvs"));
    const QByteArray novoBanco = LerArquivo(Dados("Quest1.Dat"));
    ASSERT_EQ(novoBanco.size(), banco.size());
    EXPECT_EQ(novoBanco[576 + 572], 1);
    EXPECT_EQ(novoBanco[4 * 576 + 572], 1);
    EXPECT_EQ(LerArquivo(Dados("PastaImg/LegendasImg.Dat"))[(d - 1) * 160 + 155], 1);
    EXPECT_EQ(LerArquivo(Dados("DROVAlbum.dvs")).size(), 19304);

    // Próximo arranque, mesmos dados do jogo: as marcas do jogador ficam.
    ASSERT_TRUE(plataforma::PrepararPastaDados().isEmpty());
    EXPECT_EQ(LerArquivo(Dados("Quest1.Dat")), novoBanco);
}

// A pasta de dados que não se cria nem se grava: uma mensagem clara, e nada perdido.
TEST_F(PastaDados, PastaDeDadosRuimDaUmaMensagemENaoPerdeNada) {
    CriarDadosDaPartida(3);
    const QByteArray banco = LerArquivo(Programa("Quest1.Dat"));
    struct Caso {
        const char* nome;
        std::function<void()> preparo;
    };
    const Caso casos[] = {
        {"um arquivo no lugar da pasta da casa",
         [this] { GravarArquivo(pasta_.filePath("casa/dados do usuário"), "não é pasta"); }},
        {"pasta sem permissão de escrita",
         [this] {
             QDir().mkpath(Dados(QString()));
             Trancar(Dados(QString()));
         }},
        {"disco cheio na cópia",
         [] {
             auto d = std::make_unique<plataforma::teste::DiscoComFalhas>();
             d->FalharApos = 1;
             plataforma::CosturaDisco().Instalar(std::move(d));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(pasta_.filePath("casa")).removeRecursively();
        pastas_->Trancadas.clear();
        plataforma::CosturaDisco().Instalar(nullptr);
        Trancar(plataforma::PastaPrograma());
        c.preparo();
        QString erro = plataforma::CriarPastaDados();
        if (erro.isEmpty()) erro = plataforma::PrepararPastaDados();
        ASSERT_FALSE(erro.isEmpty());
        const QString texto = plataforma::TextoPastaDadosRuim(erro);
        EXPECT_TRUE(texto.contains(QStringLiteral("casa/dados do usuário/quiqueta")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("O jogo vai fechar sem mexer em nada.")));
        EXPECT_EQ(LerArquivo(Programa("Quest1.Dat")), banco);
        EXPECT_FALSE(QFileInfo(Dados("Quest1.Dat")).isFile() &&
                     LerArquivo(Dados("Quest1.Dat")) != banco); // nem meia cópia
    }
}

} // namespace
