// Toda gravação de arquivo do jogador, com o disco falhando de cada jeito: o arquivo fica o
// antigo inteiro ou o novo inteiro, byte a byte, o jogador vê a caixa de erro que nomeia o
// arquivo, e a memória guarda a mudança para a próxima gravação.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "plataforma/erros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Arquivo { Banco, Legendas, Jogadores };
enum class Falha {
    CheioNoPrimeiro,
    CheioNoMeio,
    CheioNoUltimo,
    ArquivoSoLeitura,
    PastaSoLeitura,
    TrocaRecusada
};

const char* Nome(Arquivo a) {
    switch (a) {
    case Arquivo::Banco:
        return "Banco";
    case Arquivo::Legendas:
        return "Legendas";
    case Arquivo::Jogadores:
        return "Jogadores";
    }
    return "";
}
const char* Nome(Falha f) {
    switch (f) {
    case Falha::CheioNoPrimeiro:
        return "DiscoCheioNoPrimeiro";
    case Falha::CheioNoMeio:
        return "DiscoCheioNoMeio";
    case Falha::CheioNoUltimo:
        return "DiscoCheioNoUltimo";
    case Falha::ArquivoSoLeitura:
        return "ArquivoSoLeitura";
    case Falha::PastaSoLeitura:
        return "PastaSoLeitura";
    case Falha::TrocaRecusada:
        return "TrocaRecusada";
    }
    return "";
}

template <class T> QByteArray Bytes(const T* primeiro, qsizetype n) {
    return QByteArray(reinterpret_cast<const char*>(primeiro), n * qsizetype(sizeof(T)));
}

class FalhaNaGravacao : public apoio::AmbienteBanco,
                        public ::testing::WithParamInterface<std::tuple<Arquivo, Falha>> {
protected:
    void TearDown() override {
        if (!pastaTravada_.isEmpty())
            QFile::setPermissions(pastaTravada_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        apoio::AmbienteBanco::TearDown();
    }

    // Arquivo com conteúdo antigo no disco, carregado, e uma mudança na memória.
    void Preparar(Arquivo a) {
        switch (a) {
        case Arquivo::Banco:
            caminho_ = Programa(QStringLiteral("Quest1.Dat"));
            apoio::GravarArquivo(caminho_, apoio::BancoDe(6));
            CarregaQuestoes();
            ASSERT_EQ(QtdQuestoes, 6);
            ASSERT_NE(TabQuestoesArq[3].JaFeita, 1);
            MarcaQuestaoFeita(3);
            registros_ = 6;
            break;
        case Arquivo::Legendas: {
            caminho_ = Programa(QStringLiteral("PastaImg/LegendasImg.Dat"));
            std::vector<TLegenda> v(kFigurinhas);
            for (int i = 0; i < kFigurinhas; ++i) {
                std::memset(&v[i], 0, sizeof v[i]);
                v[i].Legenda.DefinirTexto(QStringLiteral("Figurinha nº %1").arg(i + 1));
                v[i].Sorteada = i % 3 == 0;
                v[i].Livre2[1] = std::uint8_t(i); // bytes sem uso também voltam como vieram
            }
            apoio::GravarArquivo(caminho_, Bytes(v.data(), kFigurinhas));
            CarregaLegendas();
            registros_ = kFigurinhas;
            break;
        }
        case Arquivo::Jogadores: {
            caminho_ = QDir::current().filePath(QStringLiteral("DROVAlbum.dvs"));
            std::vector<TJogador> v(3);
            for (int i = 0; i < 3; ++i) {
                std::memset(&v[i], 0, sizeof v[i]);
                v[i].Nome.DefinirTexto(QStringLiteral("Jogadora %1 Conceição").arg(i + 1));
                v[i].Figurinhas(i + 1) = 2;
                v[i].Album[19000] = std::uint8_t(0xA0 + i); // byte sem uso
            }
            apoio::GravarArquivo(caminho_, Bytes(v.data(), 3));
            ASSERT_EQ(CarregarJogadores().Lidos, 3);
            ASSERT_TRUE(EscolherJogador(2));
            JogadorAtual.Figurinhas(77) = 4;
            GuardarJogadorAtual();
            registros_ = 3;
            break;
        }
        }
        antigo_ = apoio::LerArquivo(caminho_);
        ASSERT_EQ(antigo_.size(), registros_ * TamanhoRegistro(a));
    }

    static qsizetype TamanhoRegistro(Arquivo a) {
        switch (a) {
        case Arquivo::Banco:
            return sizeof(TRegQuestao);
        case Arquivo::Legendas:
            return sizeof(TLegenda);
        case Arquivo::Jogadores:
            return sizeof(TJogador);
        }
        return 0;
    }

    // O que o arquivo deve ter depois de uma gravação boa: a tabela da memória.
    static QByteArray Memoria(Arquivo a) {
        switch (a) {
        case Arquivo::Banco:
            return Bytes(&TabQuestoesArq[1], QtdQuestoes);
        case Arquivo::Legendas:
            return Bytes(TabLegendas, kFigurinhas);
        case Arquivo::Jogadores:
            return Bytes(&Jogadores[1], QtdJogadores);
        }
        return {};
    }

    // A gravação como a partida a faz: dentro da guarda dos tratadores de evento.
    void Gravar(Arquivo a, int sorteio) {
        plataforma::Guardar([&] {
            switch (a) {
            case Arquivo::Banco:
                GravaQuestoes();
                break;
            case Arquivo::Legendas:
                plataforma::teste::RoteirizarSorteios({sorteio});
                SorteiaLegenda(true);
                break;
            case Arquivo::Jogadores:
                GravarJogadores();
                break;
            }
        });
    }

    // A mudança feita antes da falha continua na memória.
    static void MudancaNaMemoria(Arquivo a) {
        switch (a) {
        case Arquivo::Banco:
            EXPECT_EQ(TabQuestoesArq[3].JaFeita, 1);
            break;
        case Arquivo::Legendas:
            EXPECT_EQ(TabLegendas[4].Sorteada, 1);
            break;
        case Arquivo::Jogadores:
            EXPECT_EQ(Jogadores[2].Figurinhas(77), 4);
            break;
        }
    }

    void Aplicar(Falha f) {
        using plataforma::teste::FalharGravacaoApos;
        switch (f) {
        case Falha::CheioNoPrimeiro:
            FalharGravacaoApos(0);
            break;
        case Falha::CheioNoMeio:
            FalharGravacaoApos(registros_ / 2);
            break;
        case Falha::CheioNoUltimo:
            FalharGravacaoApos(registros_ - 1);
            break;
        case Falha::ArquivoSoLeitura:
            ASSERT_TRUE(QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::ReadGroup |
                                                            QFile::ReadOther));
            break;
        case Falha::PastaSoLeitura:
            pastaTravada_ = QFileInfo(caminho_).absolutePath();
            ASSERT_TRUE(QFile::setPermissions(pastaTravada_, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Falha::TrocaRecusada: {
            auto d = std::make_unique<plataforma::teste::DiscoComFalhas>();
            d->RecusarTroca = true;
            plataforma::CosturaDisco().Instalar(std::move(d));
            break;
        }
        }
    }

    void Curar() {
        plataforma::teste::FalharGravacaoApos(-1);
        QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner);
        if (!pastaTravada_.isEmpty())
            QFile::setPermissions(pastaTravada_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString caminho_, pastaTravada_;
    qint64 registros_ = 0;
    QByteArray antigo_;
};

TEST_P(FalhaNaGravacao, ArquivoAntigoInteiroOuNovoInteiroEUmAviso) {
    const auto [arquivo, falha] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Preparar(arquivo));
    const QStringList pastaAntes =
        QDir(QFileInfo(caminho_).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);
    ASSERT_NO_FATAL_FAILURE(Aplicar(falha));

    Gravar(arquivo, 5);
    const QByteArray depois = apoio::LerArquivo(caminho_);
    const QByteArray novo = Memoria(arquivo);
    ASSERT_NE(novo, antigo_);
    MudancaNaMemoria(arquivo);

    // Quem roda como administrador grava numa pasta só-leitura: aí o novo inteiro, sem aviso.
    const bool podeGravar = falha == Falha::PastaSoLeitura && ::geteuid() == 0;
    if (podeGravar) {
        EXPECT_EQ(depois, novo);
        EXPECT_TRUE(dialogos_->Caixas.empty());
    } else {
        EXPECT_TRUE(depois == antigo_) << "o arquivo não é mais o antigo inteiro";
        ASSERT_FALSE(dialogos_->Caixas.empty()) << "falha sem aviso ao jogador";
        bool nomeado = false;
        for (const auto& c : dialogos_->Caixas) {
            EXPECT_EQ(c.Tipo, QStringLiteral("erro"));
            nomeado |= c.Texto.contains(QFileInfo(caminho_).fileName());
        }
        EXPECT_TRUE(nomeado) << "o aviso não diz qual arquivo: "
                             << dialogos_->Caixas.front().Texto.toStdString();
    }
    // Nenhum temporário esquecido ao lado do arquivo.
    EXPECT_EQ(QDir(QFileInfo(caminho_).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden),
              pastaAntes);

    // Disco de volta: a próxima gravação leva a mudança que ficou na memória.
    Curar();
    dialogos_->Caixas.clear();
    Gravar(arquivo, 6);
    EXPECT_TRUE(dialogos_->Caixas.empty());
    MudancaNaMemoria(arquivo);
    EXPECT_TRUE(apoio::LerArquivo(caminho_) == Memoria(arquivo));
}

INSTANTIATE_TEST_SUITE_P(
    TodoArquivoTodaFalha, FalhaNaGravacao,
    ::testing::Combine(::testing::Values(Arquivo::Banco, Arquivo::Legendas, Arquivo::Jogadores),
                       ::testing::Values(Falha::CheioNoPrimeiro, Falha::CheioNoMeio,
                                         Falha::CheioNoUltimo, Falha::ArquivoSoLeitura,
                                         Falha::PastaSoLeitura, Falha::TrocaRecusada)),
    [](const auto& info) {
        return std::string(Nome(std::get<0>(info.param))) + "_" + Nome(std::get<1>(info.param));
    });

} // namespace
