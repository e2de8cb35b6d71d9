// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Toda gravação de arquivo do jogador, com o disco falhando de cada jeito: o arquivo fica o
// antigo inteiro ou o novo inteiro, byte a byte, o jogador vê a caixa de erro que nomeia o
// arquivo, e a memória guarda a mudança para a próxima gravação.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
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
    TrocaRecusada,
    // De verdade: um tmpfs pequeno cheio, e o mesmo remontado somente leitura.
    DiscoCheioDeVerdade,
    MontagemSoLeitura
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
    case Falha::DiscoCheioDeVerdade:
        return "DiscoCheioDeVerdade";
    case Falha::MontagemSoLeitura:
        return "MontagemSoLeitura";
    }
    return "";
}

// O começo da caixa que o jogador vê para cada falha.
QString Aviso(Falha f) {
    switch (f) {
    case Falha::CheioNoPrimeiro:
    case Falha::CheioNoMeio:
    case Falha::CheioNoUltimo:
    case Falha::DiscoCheioDeVerdade:
        return QStringLiteral("O disco está cheio: não foi possível gravar\r");
    case Falha::ArquivoSoLeitura:
    case Falha::PastaSoLeitura:
        return QStringLiteral("Sem permissão para gravar\r");
    case Falha::MontagemSoLeitura:
        return QStringLiteral("A pasta é somente leitura: não foi possível gravar\r");
    case Falha::TrocaRecusada:
        return QStringLiteral("Não foi possível gravar\r");
    }
    return {};
}

template <class T> QByteArray Bytes(const T* primeiro, qsizetype n) {
    return QByteArray(reinterpret_cast<const char*>(primeiro), n * qsizetype(sizeof(T)));
}

// Um arquivo do jogador com conteúdo antigo no disco, carregado, e uma mudança na memória para
// gravar.
class GravacaoDeArquivo : public apoio::AmbienteBanco {
protected:
    void TearDown() override {
        if (!pastaTravada_.isEmpty())
            QFile::setPermissions(pastaTravada_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!discos_.isEmpty()) {
            QDir::setCurrent(pasta_.path());
            for (const QString& d : discos_)
                ::umount2(QFile::encodeName(d).constData(), MNT_DETACH);
        }
        apoio::AmbienteBanco::TearDown();
    }

    // As pastas do programa e de trabalho em tmpfs pequenos de verdade. false: o sistema
    // recusou a montagem (sem ser root, num contêiner), e o teste diz isso.
    bool MontarDisco() {
        for (const QString& d : {pasta_.filePath(QStringLiteral("programa")),
                                 pasta_.filePath(QStringLiteral("trabalho"))}) {
            if (::mount("tmpfs", QFile::encodeName(d).constData(), "tmpfs", 0, "size=512k") != 0) {
                std::printf("[ AVISO    ] mount de um tmpfs recusado (%s): disco cheio pela "
                            "costura\n", std::strerror(errno));
                return false;
            }
            discos_ << d;
        }
        QDir::setCurrent(pasta_.filePath(QStringLiteral("trabalho"))); // a pasta montada
        return true;
    }
    // Enche os tmpfs até o último byte.
    void EncherDisco() {
        for (const QString& d : discos_) {
            const QByteArray enche = QFile::encodeName(d + QStringLiteral("/enche"));
            const int fd = ::open(enche.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            const QByteArray bloco(4096, 'x');
            while (::write(fd, bloco.constData(), bloco.size()) > 0) {
            }
            ASSERT_EQ(errno, ENOSPC);
            char um = 'x';
            while (::write(fd, &um, 1) > 0) {
            }
            ::close(fd);
        }
    }
    void EsvaziarDisco() {
        for (const QString& d : discos_)
            QFile::remove(d + QStringLiteral("/enche"));
    }
    bool Remontar(unsigned long somenteLeitura) {
        for (const QString& d : discos_)
            if (::mount(nullptr, QFile::encodeName(d).constData(), nullptr,
                        MS_REMOUNT | somenteLeitura, "size=512k") != 0)
                return false;
        return true;
    }

    // Onde cada arquivo fica.
    QString CaminhoDe(Arquivo a) const {
        switch (a) {
        case Arquivo::Banco:
            return Programa(QStringLiteral("Quest1.Dat"));
        case Arquivo::Legendas:
            return Programa(QStringLiteral("PastaImg/LegendasImg.Dat"));
        case Arquivo::Jogadores:
            return QDir::current().filePath(QStringLiteral("DROVAlbum.dvs"));
        }
        return {};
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

    QString caminho_, pastaTravada_;
    QStringList discos_;
    qint64 registros_ = 0;
    QByteArray antigo_;
};

class FalhaNaGravacao : public GravacaoDeArquivo,
                        public ::testing::WithParamInterface<std::tuple<Arquivo, Falha>> {
protected:
    // Antes de preparar: as falhas de verdade precisam das pastas no tmpfs.
    void Montar(Falha f) {
        if (f != Falha::DiscoCheioDeVerdade && f != Falha::MontagemSoLeitura) return;
        if (MontarDisco()) return;
        if (f == Falha::MontagemSoLeitura) GTEST_SKIP() << "sem mount não há montagem somente leitura";
        costura_ = true;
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
        case Falha::DiscoCheioDeVerdade:
            if (costura_)
                FalharGravacaoApos(0);
            else
                ASSERT_NO_FATAL_FAILURE(EncherDisco());
            break;
        case Falha::MontagemSoLeitura:
            ASSERT_TRUE(Remontar(MS_RDONLY)) << std::strerror(errno);
            break;
        }
    }

    void Curar() {
        plataforma::teste::FalharGravacaoApos(-1);
        if (!discos_.isEmpty()) {
            EsvaziarDisco();
            Remontar(0);
        }
        QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner);
        if (!pastaTravada_.isEmpty())
            QFile::setPermissions(pastaTravada_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool costura_ = false;
};

TEST_P(FalhaNaGravacao, ArquivoAntigoInteiroOuNovoInteiroEUmAviso) {
    const auto [arquivo, falha] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Montar(falha));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(Preparar(arquivo));
    ASSERT_NO_FATAL_FAILURE(Aplicar(falha));
    const QStringList pastaAntes =
        QDir(QFileInfo(caminho_).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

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
        // Uma caixa só, que diz o que houve e qual arquivo.
        ASSERT_EQ(dialogos_->Caixas.size(), 1u) << "falha sem aviso, ou avisada mais de uma vez";
        const auto& c = dialogos_->Caixas.front();
        EXPECT_EQ(c.Tipo, QStringLiteral("erro"));
        EXPECT_TRUE(c.Texto.startsWith(Aviso(falha))) << c.Texto.toStdString();
        EXPECT_TRUE(c.Texto.contains(QFileInfo(caminho_).fileName())) << c.Texto.toStdString();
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
                                         Falha::PastaSoLeitura, Falha::TrocaRecusada,
                                         Falha::DiscoCheioDeVerdade, Falha::MontagemSoLeitura)),
    [](const auto& info) {
        return std::string(Nome(std::get<0>(info.param))) + "_" + Nome(std::get<1>(info.param));
    });

} // namespace

namespace {

constexpr uid_t kJogador = 65534; // nobody: um segundo usuário de verdade

// Roda `comando` como o jogador (outro uid, sem grupos extras); devolve o código de saída.
int ComoJogador(const QStringList& comando) {
    QProcess p;
    p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                   QStringLiteral("--regid=65534"),
                                                   QStringLiteral("--clear-groups")} +
                                           comando);
    if (!p.waitForFinished(30000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// O jogo rodado uma vez como root na pasta do jogador não toma os arquivos dele: dono, grupo e
// permissões ficam, e o jogador continua podendo gravá-los. Um link simbólico continua link, e
// quem muda é o arquivo para onde ele aponta.
class DonoDoArquivo : public GravacaoDeArquivo,
                      public ::testing::WithParamInterface<std::tuple<Arquivo, bool>> {};

TEST_P(DonoDoArquivo, RegravarComoRootNaoTomaOArquivoDoJogador) {
    if (::geteuid() != 0) GTEST_SKIP() << "só root troca o dono de um arquivo";
    const auto [arquivo, comLink] = GetParam();
    ASSERT_TRUE(QFile::setPermissions(pasta_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const QString caminho = CaminhoDe(arquivo);
    QString real = caminho;
    if (comLink) {
        real = pasta_.filePath(QStringLiteral("outra pasta/") + QFileInfo(caminho).fileName());
        QDir().mkpath(QFileInfo(real).absolutePath());
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        ASSERT_TRUE(QFile::link(real, caminho));
    }
    apoio::GravarArquivo(real, {});
    ASSERT_NO_FATAL_FAILURE(Preparar(arquivo));
    const QByteArray r = QFile::encodeName(real);
    ASSERT_EQ(::chown(r.constData(), kJogador, kJogador), 0);
    ASSERT_EQ(::chmod(r.constData(), 0640), 0);
    ASSERT_EQ(::chown(QFile::encodeName(QFileInfo(real).absolutePath()).constData(), kJogador,
                      kJogador), 0);

    Gravar(arquivo, 5);
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_TRUE(apoio::LerArquivo(real) == Memoria(arquivo));
    struct stat st;
    ASSERT_EQ(::stat(r.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kJogador);
    EXPECT_EQ(st.st_gid, kJogador);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QFileInfo(caminho).isSymLink(), comLink);
    if (comLink) {
    EXPECT_EQ(QFileInfo(caminho).symLinkTarget(), real);
    }
    EXPECT_EQ(ComoJogador({QStringLiteral("test"), QStringLiteral("-w"), real}), 0)
        << "o jogador não consegue mais gravar o próprio arquivo";
}

INSTANTIATE_TEST_SUITE_P(
    TodoArquivo, DonoDoArquivo,
    ::testing::Combine(::testing::Values(Arquivo::Banco, Arquivo::Legendas, Arquivo::Jogadores),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(Nome(std::get<0>(info.param))) +
               (std::get<1>(info.param) ? "_PorLink" : "");
    });

// A primeira lista gravada como root na pasta do jogador nasce dele.
class ArquivoNovo : public GravacaoDeArquivo {};

TEST_F(ArquivoNovo, CriadoComoRootFicaComODonoDaPasta) {
    if (::geteuid() != 0) GTEST_SKIP() << "só root troca o dono de um arquivo";
    ASSERT_EQ(::chown(QFile::encodeName(QDir::currentPath()).constData(), kJogador, kJogador), 0);
    CarregarJogadores();
    struct stat st;
    ASSERT_EQ(::stat("DROVAlbum.dvs", &st), 0);
    EXPECT_EQ(st.st_uid, kJogador);
    EXPECT_EQ(st.st_gid, kJogador);
}

} // namespace

namespace {

// A mesma falha repetida na mesma exibição de janela mostra uma caixa só; na exibição
// seguinte, avisa de novo (o jogador pode ter liberado espaço e o disco encheu outra vez).
class UmaCaixaPorFalha : public GravacaoDeArquivo {};

TEST_F(UmaCaixaPorFalha, MesmaFalhaNaMesmaExibicao) {
    ASSERT_NO_FATAL_FAILURE(Preparar(Arquivo::Jogadores));
    plataforma::teste::FalharGravacaoApos(0);
    EXPECT_FALSE(GravarJogadores());
    EXPECT_FALSE(GravarJogadores()); // o álbum e depois a lista, na mesma exibição
    EXPECT_EQ(dialogos_->Caixas.size(), 1u);
    plataforma::NovaExibicao();
    EXPECT_FALSE(GravarJogadores());
    EXPECT_EQ(dialogos_->Caixas.size(), 2u);
    EXPECT_TRUE(apoio::LerArquivo(caminho_) == antigo_);
}

} // namespace

namespace {

// O disco enche no fim da partida de um jogador novo; o espaço volta; o jogador clica "Fim de
// Jogo" sem abrir a lista de novo: a saída grava o jogador novo. Ainda sem espaço, a saída
// pergunta, e "Tentar de novo" tenta mesmo.
class JogadorNovoNaSaida : public GravacaoDeArquivo {};

TEST_F(JogadorNovoNaSaida, GravadoAoSairDepoisQueOEspacoVolta) {
    ASSERT_NO_FATAL_FAILURE(Preparar(Arquivo::Jogadores));
    ASSERT_GT(AcrescentarJogador(QStringLiteral("Novato"), QStringLiteral("n@x")), 0);
    plataforma::teste::FalharGravacaoApos(0);
    EXPECT_FALSE(GravarJogadores());
    EXPECT_TRUE(apoio::LerArquivo(caminho_) == antigo_);

    // Ainda cheio: a pergunta sai; "Tentar de novo" tenta (e falha), "Sair sem gravar" sai.
    dialogos_->Caixas.clear();
    dialogos_->Respostas = {true, false};
    GravarJogadoresAoSair();
    int perguntas = 0;
    for (const auto& c : dialogos_->Caixas)
        if (c.Tipo == QStringLiteral("confirmar")) {
            ++perguntas;
            EXPECT_TRUE(c.Texto.contains(QStringLiteral("DROVAlbum.dvs"))) << c.Texto.toStdString();
        }
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(apoio::LerArquivo(caminho_) == antigo_);

    // O espaço voltou: a saída grava sem perguntar nada.
    plataforma::teste::FalharGravacaoApos(-1);
    dialogos_->Caixas.clear();
    GravarJogadoresAoSair();
    EXPECT_TRUE(dialogos_->Caixas.empty());
    EXPECT_TRUE(apoio::LerArquivo(caminho_) == Memoria(Arquivo::Jogadores));
    EXPECT_EQ(apoio::LerArquivo(caminho_).size(), 4 * qsizetype(sizeof(TJogador)));
}

} // namespace
