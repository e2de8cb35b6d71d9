// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Entradas ruins: arquivos truncados, grandes demais, campos e chaves impossíveis, figuras e
// sons estragados, pastas no lugar de arquivos, caminhos com acentos. O jogo não quebra, não
// trava, avisa quando o jogador precisa saber, e nenhum byte dos arquivos se perde.
#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "apoio/apoio_banco.h"
#include "match/questoes.h"
#include "match/uJogo.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using plataforma::TForm;

namespace {

// Runs the game against damaged or odd input and checks that files keep their bytes, that the
// dialogs are the expected ones and that the resulting state is right. One test body builds a
// healthy set of files, lets a table row spoil it, takes a snapshot, plays through the forms with
// scripted gestures, then takes a second snapshot to compare. The fixture supplies file helpers
// and gestures, which the rows combine as lambdas; a form's script is registered before the call
// that opens the form. Results come back through fixture fields and the game's globals.
class Entradas;

// One row of the table. The rows are written as positional aggregates, so adding or reordering a
// field here shifts the meaning of the values in the table below.
struct Caso {
    std::string nome;
    // Runs after the healthy files are written and before the first snapshot, so the damage it
    // does is part of the baseline that must survive.
    std::function<void(Entradas&)> preparo; // bytes na pasta do programa e na de trabalho
    std::function<void(Entradas&)> jogo;    // o que o jogador faz
    // The number of boxes must match exactly, but each text is a pattern: a '*' stands for
    // whatever lies between two pieces. The box type comes first in the compared text, as in
    // "erro: ..." or "mensagem: ...".
    QStringList avisos; // trechos que as caixas mostram, em ordem; vazio: nenhuma caixa
    // A partida regrava o banco e as legendas: ali só as marcas podem mudar.
    bool partida = false;
    // Optional last check, run after files and boxes were compared. Left empty it is skipped,
    // since calling an empty std::function would throw.
    std::function<void(Entradas&)> conferir = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the type. With it a failure prints the row's name instead of a dump of the object's bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

using Retrato = QMap<QString, QByteArray>;

QByteArray Bmp(int lado = 4) { return apoio::BmpVerde(lado, lado); }

// Cabeçalho de BMP que promete uma figura enorme, e nada depois.
QByteArray BmpCorrompido() {
    // Keeps the first 54 bytes, the 14-byte file header plus the 40-byte information header, and
    // drops the pixels.
    QByteArray b = Bmp().left(54);
    // Bytes 18 to 21 hold the width in little-endian order, so FF FF FF 7F reads as 0x7FFFFFFF, or
    // 2147483647 pixels, the largest positive 32-bit value. The ten bytes appended afterwards are
    // nowhere near one row of that.
    b[18] = char(0xFF), b[19] = char(0xFF), b[20] = char(0xFF), b[21] = char(0x7F);
    return b + QByteArray(10, '\x55');
}

// WAV que promete mais dados do que tem e um formato absurdo.
QByteArray WavCorrompido() {
    // The length 16 is given explicitly: 4 bytes of "RIFF", 4 of size (0x7FFFFFFF) and 8 of
    // "WAVEfmt ", whose trailing space belongs to the chunk name.
    QByteArray b("RIFF\xff\xff\xff\x7f" "WAVEfmt ", 16);
    // A format chunk of 16 bytes, little-endian: PCM (1), 127 channels, 0x1144 = 4420 samples per
    // second, then zero for both the byte rate and the block size, and 65 bits per sample. A
    // reader that divides by the block size would divide by zero.
    const char fmt[] = {16, 0, 0, 0, 1, 0, 0x7f, 0, 0x44, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0};
    b.append(fmt, sizeof fmt);
    // The data chunk announces 0x7FFFFFF0 bytes (2147483632), while 64 follow.
    b.append("data\xf0\xff\xff\x7f", 8);
    return b + QByteArray(64, '\x11');
}

// Builds the raw bytes of one player record, as they lie in the list file. With the default
// arguments the player owns no figurinhas; otherwise one number gets the given count, cut to a
// byte.
QByteArray Jogador(int k, int figurinha = 0, int copias = 0) {
    TJogador j;
    std::memset(&j, 0, sizeof j);
    // Fills the whole array with a pattern from B0 to B4 first, and the counts are zeroed
    // afterwards. The order matters: whatever the counts don't cover keeps the pattern, so a
    // record rewritten from its known fields alone would show up in the byte comparison.
    for (std::size_t i = 0; i < sizeof j.Album; ++i)
        j.Album[i] = static_cast<std::uint8_t>(0xB0 + i % 5); // bytes sem uso: têm de voltar
    for (int n = 1; n <= kFigurinhasAlbum; ++n)
        j.Figurinhas(n) = 0;
    // The number makes each record different, so swapped or shifted players are noticed, and the
    // accents exercise the text conversion.
    j.Nome.DefinirTexto(QStringLiteral("Jogadora %1 Conceição").arg(k));
    j.eMail.DefinirTexto(QStringLiteral("j%1@exemplo.com").arg(k));
    if (figurinha > 0) j.Figurinhas(figurinha) = static_cast<std::uint8_t>(copias);
    // This constructor copies the bytes, so the result stays valid after the local record is gone.
    return QByteArray(reinterpret_cast<const char*>(&j), sizeof j);
}

// Players 1 to n one after another, with no header or separator. Zero gives an empty file.
QByteArray Lista(int n) {
    QByteArray b;
    for (int k = 1; k <= n; ++k)
        b += Jogador(k);
    return b;
}

// Builds n caption records, numbered from 1 in the text although the loop counts from 0.
QByteArray Legendas(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        TLegenda l;
        std::memset(&l, 0, sizeof l);
        l.Legenda.DefinirTexto(QStringLiteral("Figurinha nº %1").arg(i + 1));
        // Puts a tag in a spare field, so the comparison covers bytes outside the caption too. It
        // is the low byte of the index: record 256 gets 0 again.
        l.Livre2[2] = std::uint8_t(i);
        b.append(reinterpret_cast<const char*>(&l), sizeof l);
    }
    return b;
}

// Os bytes só diferem na marca de cada registro (e registros novos só têm a marca).
void SoMarcasMudaram(const QByteArray& antes, const QByteArray& depois, int tam, int marca,
                     qsizetype tamanhoDepois, const char* nome) {
    // The size is settled first, because the loop below runs over the new bytes. A fatal failure
    // here leaves just this helper, and the caller goes on to its next file.
    ASSERT_EQ(depois.size(), tamanhoDepois) << nome;
    for (qsizetype i = 0; i < depois.size(); ++i) {
        // The mark is a single byte at the same offset in each record, so the remainder finds it:
        // with records of 160 bytes and a mark at offset m, the bytes m, 160 + m, 320 + m and so
        // on are skipped.
        if (i % tam == marca) continue;
        // Bytes past the old end must be zero. For captions cut at 10 * 160 + 80 = 1680 bytes, the
        // first 1680 must come back as they were, even the half record, and the rest may hold
        // nothing but marks.
        const char esperado = i < antes.size() ? antes[i] : '\0';
        ASSERT_EQ(depois[i], esperado) << nome << ": byte " << i << " mudou";
    }
}

// Joins the environment of the bank tests with the table parameter. Its members are public because
// the rows are free lambdas that call them on the fixture they receive.
class Entradas : public apoio::AmbienteBanco, public ::testing::WithParamInterface<Caso> {
public:
    // Tudo o que uma partida abre, e o logo do menu e as figuras das ajudas.
    void DadosDoJogo() {
        // Ten questions are the starting point that the counts in the table rely on, as in "10
        // loaded, 9 drawable" when one key is spoiled.
        CriarDadosDaPartida(10);
        CriarNoPrograma("PastaImg/LegendasImg.Dat", Legendas(kFigurinhas));
        CriarNoPrograma("ImgPatroc/LogoDROV.bmp", Bmp(20));
        for (const int n : {1, 2, 7, 8, 9, 11, 12, 13, 14})
            CriarNoPrograma(QStringLiteral("PastaImgHelp/ImagemExp%1.jpg").arg(n), Bmp());
    }
    // Replaces a file in the program folder. It hides the one-argument function of the same name
    // in the base class, which is why calls that want a path are written with apoio::Ambiente:: in
    // front.
    void Programa(const QString& relativo, const QByteArray& bytes) {
        QFile::remove(apoio::Ambiente::Programa(relativo));
        CriarNoPrograma(relativo, bytes);
    }
    // Puts a directory where a file is expected. The file has to go first, since a directory can't
    // be created under a name already in use.
    void PastaNoPrograma(const QString& relativo) {
        QFile::remove(apoio::Ambiente::Programa(relativo));
        ASSERT_TRUE(QDir().mkpath(apoio::Ambiente::Programa(relativo)));
    }
    // Replaces the picture of each number that can be drawn, or deletes it when asked. Since all
    // of them are affected, the outcome does not depend on which one the game draws.
    void Figurinhas(const QByteArray& bytes, bool ausentes = false) {
        for (int d = 1; d <= kFigurinhasSorteaveis; ++d) {
            // Pads the number to five digits with zeros: 7 becomes "PastaImg/imagem00007.bmp".
            const QString nome =
                QStringLiteral("PastaImg/imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0'));
            if (ausentes)
                Remover(nome);
            else
                Programa(nome, bytes);
        }
    }
    void Remover(const QString& relativo) {
        ASSERT_TRUE(QFile::remove(apoio::Ambiente::Programa(relativo)));
    }
    const std::vector<QString>& Mostradas() const { return roteiro_->Mostradas; }
    // The list lives in the working directory, not in the program folder. The path is worked out
    // at each call, so after a change of directory it points to the new place.
    QString ArquivoLista() const { return QDir::current().filePath("DROVAlbum.dvs"); }
    void GravarLista(const QByteArray& b) const { apoio::GravarArquivo(ArquivoLista(), b); }
    QByteArray Banco() const { return apoio::LerArquivo(apoio::Ambiente::Programa("Quest1.Dat")); }
    void GravarBanco(const QByteArray& b) { Programa("Quest1.Dat", b); }
    // Mexe num registro do banco de 10 questões.
    void MudarBanco(const std::function<void(int, TRegQuestao&)>& mudar) {
        // Starts from a fresh set of ten questions, not from the file on disk, so two calls in a
        // row would not add up. Records are counted from 1 and changed in place in the buffer
        // before it is written.
        QByteArray b = apoio::BancoDe(10);
        for (int i = 1; i <= 10; ++i)
            mudar(i, apoio::Registro(b, i));
        GravarBanco(b);
    }
    // Spoils question 3 and leaves the other nine good. A size of -1 keeps the length that matches
    // the bytes; any other value overwrites the length byte alone.
    void ChaveRuimNa3(const QByteArray& chave, int tamanho = -1) {
        MudarBanco([&](int i, TRegQuestao& r) {
            if (i != 3) return;
            r.Chave.DefinirBytes(chave);
            // Must come after the bytes are set, so that the false length is the one that reaches
            // the file.
            if (tamanho >= 0) r.Chave.Tamanho = std::uint8_t(tamanho);
        });
    }

    // Gestos e caminhos do jogo.
    void AbrirJogo() {
        // The cast is valid because these tests run under a QApplication, the type that widgets
        // need.
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        fPrin->Show();
    }
    void FecharJogo() { plataforma::DestruirForm(fJogo); } // regrava o banco, como a lista faz
    // Plays a match without passing through the list. The script is registered before ShowModal
    // because that call doesn't return until the form closes, and the script is what closes it.
    void Partida(std::function<void()> naPartida = {}) {
        roteiro_->Quando("fJogo", [this, naPartida](TForm& f) {
            // The form may already have been asked to end, for instance when the bank has no
            // usable questions. Leaving before the counter is what lets a row tell "no match" (0)
            // from "one match" (1).
            if (f.FimPedido()) return; // a partida nem começou
            ++partidas_;
            // Runs while the match form is still open, so labels can be checked with their live
            // contents.
            if (naPartida) naPartida();
            f.Close();
        });
        fJogo->NomeJogador = "Ana";
        fJogo->ShowModal();
        FecharJogo();
    }
    void AbrirEFecharPartida(std::function<void()> naPartida = {}) {
        AbrirJogo();
        Partida(std::move(naPartida));
    }
    // "Jogar" no menu com um roteiro para a lista; uma partida pedida pela lista só se fecha.
    void NaLista(std::function<void(TForm&)> gesto) {
        AbrirJogo();
        roteiro_->Quando("fNome", [gesto](TForm& f) { gesto(f); });
        roteiro_->Quando("fJogo", [this](TForm& f) {
            if (f.FimPedido()) return;
            ++partidas_;
            f.Close();
        });
        QTest::mouseClick(fPrin->Image1, Qt::LeftButton);
    }
    // The parameter is there to fit the script's signature; the gesture itself goes through the
    // global form.
    static void Fechar(TForm&) { QTest::mouseClick(fNome->Image2, Qt::LeftButton); }
    // Registers a player by keyboard, leaving the e-mail field empty. If the grid is showing, the
    // button is pressed first to ask for a new entry.
    static void Cadastrar(TForm&) {
        if (fNome->sgJogadores->isVisibleTo(fNome))
            QTest::mouseClick(fNome->BitBtn1, Qt::LeftButton);
        QTest::keyClicks(fNome->edNome, "Cinquenta e Um");
        QTest::keyClick(fNome->edNome, Qt::Key_Return);
        QTest::keyClick(fNome->edeMail, Qt::Key_Return);
        // When the registration is accepted the game goes on to a match and the list is already
        // hidden. When it is refused the list is still open and would keep waiting, so it is
        // closed here.
        if (fNome->isVisible()) QTest::mouseClick(fNome->Image2, Qt::LeftButton);
    }
    static void JogarComOPrimeiro(TForm&) {
        auto* g = fNome->sgJogadores;
        // Item views take mouse events on their viewport, so the point is the centre of the first
        // cell in viewport coordinates and the double click is sent there.
        const QPoint p = g->visualRect(g->model()->index(0, 0)).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }
    // Pacotinho de n figurinhas para o jogador 1, com o sorteio roteirizado, e o álbum depois.
    void Pacotinho(int n, std::vector<int> sorteios) {
        // Sets up by hand what a match would leave behind: player 1 chosen, current and owed n
        // figurinhas. The list has to be loaded before a player can be chosen from it.
        CarregarJogadores();
        ASSERT_TRUE(EscolherJogador(1));
        NumJogadorAtual = 1;
        FigurinhasGanhas = std::uint8_t(n);
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        // Fixes the draw results, so {5, 6, 7} makes the outcome repeatable and {5, 5} can hit the
        // same number twice.
        plataforma::teste::RoteirizarSorteios(std::move(sorteios));
        roteiro_->Quando("fPacotinho", [](TForm&) {
            QTest::mouseClick(fPacotinho->BitBtn1, Qt::LeftButton);
            QTest::mouseClick(fPacotinho->BitBtn2, Qt::LeftButton);
        });
        roteiro_->Quando("fAlbum", [this](TForm& f) {
            // The caption is copied while the album is open; the row compares it after the forms
            // have been closed.
            repetidas_ = fAlbum->stRepet->Caption();
            f.Close();
        });
        AbrirPacotinhoDaPartida();
    }
    // Opens the album straight at a page for player 1, with no packet and no draw, so nothing
    // should be written and the files must stay identical.
    void Album(int pagina) {
        CarregarJogadores();
        ASSERT_TRUE(EscolherJogador(1));
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        roteiro_->Quando("fAlbum", [this](TForm& f) {
            repetidas_ = fAlbum->stRepet->Caption();
            f.Close();
        });
        AbrirAlbum(pagina);
    }
    void Ajuda() {
        AbrirJogo();
        roteiro_->Quando("fMensagens", [](TForm& f) { f.Close(); });
        QTest::mouseClick(fPrin->Image3, Qt::LeftButton);
    }
    // O som de produção (SDL2_mixer, driver mudo) com cada modo.
    void Sons() {
        // Taking the test's object out of the seam makes the calls below reach the production
        // sound. No box is expected in any of these rows: a bad sound must stay silent.
        plataforma::CosturaSom().Instalar(nullptr);
        som_ = nullptr;
        SomLigado = true; // com o som do jogo ligado os pedidos chegam ao SDL
        // Goes through the three ways of playing, waiting, not waiting and looping, with the same
        // spoiled file. The loop is the reason for the stop that follows.
        plataforma::TocarSomEEsperar(plataforma::Som::Apito);
        plataforma::TocarSom(plataforma::Som::Apito);
        plataforma::TocarSomEmLaco(plataforma::Som::Apito);
        plataforma::PararSom();
        plataforma::TocarSomEEsperar(plataforma::Som::Tempo); // sem arquivo nesta pasta
        plataforma::CosturaSom().Instalar(nullptr); // fecha o áudio aqui, dentro do teste
    }
    // Pasta do programa e de trabalho com acentos e espaços, como numa área de trabalho.
    void CaminhosComAcentos() {
        const QString raiz = pasta_.filePath(QStringLiteral("Área de Trabalho/Joãozinho"));
        // The parent folder has to exist before the rename below, which moves the whole program
        // folder into it.
        ASSERT_TRUE(QDir().mkpath(raiz));
        const QString programa = raiz + QStringLiteral("/Quiqueta 2022 ção");
        ASSERT_TRUE(QDir().rename(pasta_.filePath("programa"), programa));
        plataforma::DefinirPastaPrograma(programa);
        // The working directory changes before the list is written, because the list's path
        // follows it. Done the other way round, the game would start in a folder without the list.
        ASSERT_TRUE(QDir::setCurrent(raiz));
        GravarLista(Lista(2));
    }

    QString NoPrograma(const QString& relativo) const { return apoio::Ambiente::Programa(relativo); }
    // Um canal (FIFO) no lugar do arquivo: quem o abrisse para ler esperaria para sempre.
    void Canal(const QString& caminho) {
        // mkfifo fails if the name is taken, so the existing file is removed and the parent folder
        // made sure of first.
        QFile::remove(caminho);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        ASSERT_EQ(::mkfifo(QFile::encodeName(caminho).constData(), 0644), 0);
    }
    // Looks at the entry itself without opening it, since opening a FIFO for reading would block.
    // A false result means the path is gone or was replaced by another kind of file.
    static bool ContinuaCanal(const QString& caminho) {
        struct stat st;
        return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    // Pastas do programa e de trabalho com nomes em Latin-1 (bytes que não são UTF-8), como um
    // zip do Windows descompacta: "Jogos do João" e "Álbuns" com um byte por letra acentuada.
    void PastasComNomeQueNaoETexto() {
        // These names are kept as raw bytes and handed to POSIX calls, because a QString can't
        // carry a byte such as E3 that isn't valid UTF-8 and give it back unchanged.
        const QByteArray raiz = QFile::encodeName(pasta_.path()) + "/Jogos do Jo\xe3o";
        ASSERT_EQ(::mkdir(raiz.constData(), 0755), 0);
        const QByteArray programa = raiz + "/Quiqueta \xe9";
        ASSERT_EQ(::rename(QFile::encodeName(pasta_.filePath("programa")).constData(),
                           programa.constData()), 0);
        const QByteArray trabalho = raiz + "/\xc1lbuns";
        ASSERT_EQ(::mkdir(trabalho.constData(), 0755), 0);
        ASSERT_EQ(::chdir(trabalho.constData()), 0);
        // The folder is given as bytes for the same reason; the check below then requires that its
        // text form is not empty.
        plataforma::DefinirPastaProgramaNativa(programa);
        ASSERT_FALSE(plataforma::PastaPrograma().isEmpty());
        // Remembered for the clean-up in TearDown; it stays empty in the other rows.
        nativa_ = raiz;
        apoio::GravarArquivo(QStringLiteral("DROVAlbum.dvs"), Lista(2)); // relativo: cwd
    }
    // The base class finishes first and this removal takes what it left. The path is the fixture's
    // own copy, so it is still available by then.
    void TearDown() override {
        apoio::AmbienteBanco::TearDown();
        // A pasta temporária do Qt não apaga nomes que não são texto.
        if (!nativa_.isEmpty()) std::filesystem::remove_all(std::string(nativa_.constData()));
    }

    // Reads each regular file under the temporary folder, hidden ones too, keyed by relative path.
    // Without QDir::System in the filter, Qt leaves FIFOs out of the listing on Unix; reading one
    // here would hang the test.
    Retrato Fotografar() const {
        Retrato r;
        QDirIterator it(pasta_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            r.insert(QDir(pasta_.path()).relativeFilePath(it.filePath()),
                     apoio::LerArquivo(it.filePath()));
        }
        return r;
    }

    // Counts the matches whose form opened without already being asked to end.
    int partidas_ = 0;
    // The text of the album's repeat counter, saved just before the album closed.
    QString repetidas_;
    QByteArray nativa_;
    Retrato antes_, depois_;
};

TEST_P(Entradas, SemQuebrarSemPerderBytesEComAvisoClaro) {
    const Caso& c = GetParam();
    DadosDoJogo();
    // An ASSERT inside a helper returns from that helper alone. This wrapper turns such a failure
    // into the end of the test, so the game isn't run on half-prepared files.
    ASSERT_NO_FATAL_FAILURE(c.preparo(*this));
    antes_ = Fotografar();

    c.jogo(*this);
    depois_ = Fotografar();

    // Nenhum arquivo some nem muda, fora as marcas que a partida grava.
    for (auto it = antes_.cbegin(); it != antes_.cend(); ++it) {
        // Adds the file's name to any failure below, including those reported from inside the mark
        // comparison.
        SCOPED_TRACE(it.key().toStdString());
        // Checked before the lookup, because operator[] on a non-const QMap would insert an empty
        // entry and hide that the file is gone.
        ASSERT_TRUE(depois_.contains(it.key())) << "o arquivo sumiu";
        const QByteArray& depois = depois_[it.key()];
        // The looser comparison applies to the bank and the captions, and just in rows that allow
        // marks. The bank must also keep its exact size, while the captions must end with
        // kFigurinhas records. The player list gets no such allowance: it must match byte for byte
        // even after a match.
        if (c.partida && it.key().endsWith("Quest1.Dat"))
            SoMarcasMudaram(it.value(), depois, sizeof(TRegQuestao),
                            offsetof(TRegQuestao, JaFeita), it.value().size(), "banco");
        else if (c.partida && it.key().endsWith("LegendasImg.Dat"))
            SoMarcasMudaram(it.value(), depois, sizeof(TLegenda), offsetof(TLegenda, Sorteada),
                            kFigurinhas * qsizetype(sizeof(TLegenda)), "legendas");
        else
            EXPECT_TRUE(depois == it.value())
                << "bytes perdidos: " << it.value().size() << " -> " << depois.size();
    }

    // As caixas: as esperadas, na ordem, e nenhuma outra.
    QStringList textos;
    for (const auto& cx : dialogos_->Caixas)
        textos << cx.Tipo + ": " + cx.Texto;
    // Fatal on purpose: the loop below uses the same index for both lists. The message shows the
    // full text of the boxes that did appear.
    ASSERT_EQ(textos.size(), c.avisos.size()) << textos.join("\n").toStdString();
    // Um aviso é uma sequência de trechos separados por '*', nesta ordem.
    for (int i = 0; i < c.avisos.size(); ++i) {
        // Each search starts from where the previous piece was found, which enforces the order. A
        // pattern without '*' is a single piece and may sit anywhere in the text.
        qsizetype de = 0;
        for (const QString& trecho : c.avisos[i].split('*')) {
            de = textos[i].indexOf(trecho, de);
            EXPECT_GE(de, 0) << "esperava \"" << c.avisos[i].toStdString() << "\" em "
                             << textos[i].toStdString();
            // After a miss the position is -1, which indexOf would take as counting from the end
            // of the text, so the remaining pieces aren't tried.
            if (de < 0) break;
        }
    }

    if (c.conferir) c.conferir(*this);
}

// These texts are built at start-up and the table joins them, so they must stay above it: within
// one source file, such objects are initialised in the order they are defined.
const QString kFiguraRuim = QStringLiteral("erro: Não foi possível abrir a figura");
// Ends in '*' so a row can append the reason. The rows show the rules: in "1234560890" position 7
// holds 0, which points nowhere; in "1234569" it holds 9, past the 7 characters; in "1a34562890"
// it holds 2, and position 2 is a letter.
const QString kChaveRuim = QStringLiteral("erro: Questão 3 de *Chave de embaralhamento inválida: *");
const QString kAbrirLegendas =
    QStringLiteral("erro: Problemas para abrir o arquivo \rNomeArqLegenda: ");
const QString kListaCheia = QStringLiteral("mensagem: A lista já tem 50 jogadores");

void SemPartida(Entradas& e) { EXPECT_EQ(e.partidas_, 0); }
void UmaPartida(Entradas& e) { EXPECT_EQ(e.partidas_, 1); }
// Builds a check for the number of questions loaded and the number that can still be drawn. The
// values are captured by copy because the function outlives this call and runs much later.
auto Carregadas(int qtd, int sorteaveis) {
    return [=](Entradas&) {
        EXPECT_EQ(QtdQuestoes, qtd);
        EXPECT_EQ(QtdQuestoesSorteaveis(), sorteaveis);
    };
}
auto ComJogadores(int n) {
    return [=](Entradas&) { EXPECT_EQ(QtdJogadores, n); };
}
// Loads the bank and writes it back without playing. Rows using it leave marks disallowed, so the
// bank must come back identical, with any excess records and half records at its end.
void AbrirEFechar(Entradas& e) {
    e.AbrirJogo();
    e.FecharJogo();
}
// Requires a question on screen during the match. When the match doesn't start the inner check
// isn't reached, so the same gesture also serves rows that expect no match.
void PartidaComPergunta(Entradas& e) {
    e.AbrirEFecharPartida([] { EXPECT_FALSE(fJogo->lbPergunta->Caption().isEmpty()); });
}

const Caso kCasos[] = {
    // ---- banco de questões
    {"BancoTruncadoNoMeioDeUmRegistro",
     [](Entradas& e) { e.GravarBanco(apoio::BancoDe(6) + apoio::BancoDe(7).mid(6 * 576, 300)); },
     AbrirEFechar, {}, false, Carregadas(6, 6)},
    {"BancoMenorQueUmRegistro", [](Entradas& e) { e.GravarBanco(apoio::BancoDe(1).left(575)); },
     PartidaComPergunta,
     {"mensagem: Não há questões para jogar: o banco de questões (Quest1.Dat) está vazio"},
     true, SemPartida},
    {"BancoGrandeDemais",
     [](Entradas& e) {
         const QByteArray dez = apoio::BancoDe(10);
         QByteArray b;
         // Integer division plus one gives more records than the limit whatever its value: a limit
         // of 25 would give 25 / 10 + 1 = 3 blocks, or 30 records. The "fim" added after them is
         // an incomplete record that must survive as well.
         for (int i = 0; i < kMaxQuestoes / 10 + 1; ++i)
             b += dez;
         e.GravarBanco(b + "fim");
     },
     AbrirEFechar, {}, false, [](Entradas&) { EXPECT_EQ(QtdQuestoes, kMaxQuestoes); }},
    {"BancoComTamanho255EmTodoCampo",
     [](Entradas& e) {
         e.MudarBanco([](int i, TRegQuestao& r) {
             // Spoils the even records and leaves the odd ones as controls.
             if (i % 2) return;
             r.Chave.Tamanho = r.Pergunta.Tamanho = r.OpCerta.Tamanho = r.OpErrada1.Tamanho =
                 r.OpErrada2.Tamanho = r.Complemento.Tamanho = 255;
         });
     },
     PartidaComPergunta, {}, true,
     [](Entradas& e) {
         UmaPartida(e);
         // Ten questions less the one just played: a length of 255 doesn't take a question out of
         // the draw. Question 2 is one of the spoiled ones, and its texts come out cut at 150 and
         // 100 characters.
         EXPECT_EQ(QtdQuestoesSorteaveis(), 9);
         EXPECT_EQ(TabQuestoes[2].Pergunta.Texto().size(), 150);
         EXPECT_EQ(TabQuestoes[2].OpCerta.Texto().size(), 100);
     }},
    {"ChaveVazia", [](Entradas& e) { e.ChaveRuimNa3("", 0); }, AbrirEFechar,
     {kChaveRuim + "posição 6 não tem um dígito"}, false, Carregadas(10, 9)},
    {"ChaveCurta", [](Entradas& e) { e.ChaveRuimNa3("12345"); }, AbrirEFechar,
     {kChaveRuim + "posição 6 não tem um dígito"}, false, Carregadas(10, 9)},
    {"ChaveSemDigitoNaSexta", [](Entradas& e) { e.ChaveRuimNa3("12345x7890"); }, AbrirEFechar,
     {kChaveRuim + "posição 6 não tem um dígito"}, false, Carregadas(10, 9)},
    {"ChaveSemDigitoNaSetima", [](Entradas& e) { e.ChaveRuimNa3("123456\xff" "890"); },
     AbrirEFechar, {kChaveRuim + "posição 7 não tem um dígito"}, false, Carregadas(10, 9)},
    {"ChaveApontaParaZero", [](Entradas& e) { e.ChaveRuimNa3("1234560890"); }, AbrirEFechar,
     {kChaveRuim + "aponta para a posição 0"}, false, Carregadas(10, 9)},
    {"ChaveApontaAlemDoFim", [](Entradas& e) { e.ChaveRuimNa3("1234569"); }, AbrirEFechar,
     {kChaveRuim + "aponta além do fim da chave (9)"}, false, Carregadas(10, 9)},
    {"ChaveApontaParaLetra", [](Entradas& e) { e.ChaveRuimNa3("1a34562890"); }, AbrirEFechar,
     {kChaveRuim + "a posição 2 não tem um dígito"}, false, Carregadas(10, 9)},
    {"ChaveComTamanho255SemDigitos", [](Entradas& e) { e.ChaveRuimNa3("abcdefghij", 255); },
     AbrirEFechar, {kChaveRuim + "posição 6 não tem um dígito"}, false, Carregadas(10, 9)},
    {"TodasAsChavesRuinsNaoComecaAPartida",
     [](Entradas& e) { e.MudarBanco([](int, TRegQuestao& r) { r.Chave.DefinirBytes("x"); }); },
     PartidaComPergunta,
     {"10 questões com chave inválida ficam fora do sorteio",
      "mensagem: Não há questões para jogar: só 0 das 10 questões"},
     true, SemPartida},
    {"NumerosDeRegistroForaDoLugar",
     [](Entradas& e) {
         e.MudarBanco([](int i, TRegQuestao& r) {
             // Goes to records 2 to 6, so record 5 claims number 1, which record 1 already has.
             // Records 1, 7, 8, 9 and 10 still match their place: 5 can be drawn, and 4 remain
             // after the match.
             const std::int32_t ruins[] = {0, -1, 99999, 1, INT32_MIN};
             if (i >= 2 && i <= 6) r.NumRegistro = ruins[i - 2];
         });
     },
     PartidaComPergunta, {}, true,
     [](Entradas& e) {
         UmaPartida(e);
         EXPECT_EQ(QtdQuestoesSorteaveis() + 1, 5); // uma foi feita na partida
         EXPECT_GE(PartidaAtual().QuestaoAtual, 1);
     }},
    {"TodosOsNumerosDeRegistroForaDoLugar",
     [](Entradas& e) { e.MudarBanco([](int i, TRegQuestao& r) { r.NumRegistro = i + 1; }); },
     PartidaComPergunta, {"mensagem: Não há questões para jogar: só 0 das 10 questões"}, true,
     SemPartida},
    {"TodaMarcaDe0a255",
     [](Entradas& e) {
         QByteArray b = apoio::BancoDe(256);
         // Record i gets mark i - 1, so the mark 1 falls on record 2. That leaves 256 - 1 = 255
         // questions to draw, and 254 once the match has used one.
         for (int i = 1; i <= 256; ++i)
             apoio::Registro(b, i).JaFeita = std::uint8_t(i - 1);
         e.GravarBanco(b);
     },
     PartidaComPergunta, {}, true,
     [](Entradas& e) {
         UmaPartida(e);
         EXPECT_EQ(QtdQuestoesSorteaveis(), 254); // só a marca 1 é feita; mais a da partida
         EXPECT_FALSE(QuestaoSorteavel(2));
         for (int i = 1; i <= 256; ++i) {
             if (i != 2 && i != PartidaAtual().QuestaoAtual) {
                 EXPECT_TRUE(QuestaoSorteavel(i)) << i;
             }
         }
     }},
    {"BancoEUmaPasta", [](Entradas& e) { e.PastaNoPrograma("Quest1.Dat"); }, PartidaComPergunta,
     {"erro: Problemas para abrir o arquivo \rNomeArqQuest: *\rIsto não é um arquivo comum",
      "mensagem: Não há questões"},
     true, SemPartida},
    {"BancoEUmCanal", [](Entradas& e) { e.Canal(e.NoPrograma("Quest1.Dat")); },
     PartidaComPergunta,
     {"erro: Problemas para abrir o arquivo \rNomeArqQuest: *Quest1.Dat\rIsto não é um arquivo comum",
      "mensagem: Não há questões"},
     true,
     [](Entradas& e) {
         SemPartida(e);
         // The snapshots leave the FIFO out, so this is where the row makes sure it wasn't
         // replaced by an ordinary file.
         EXPECT_TRUE(Entradas::ContinuaCanal(e.NoPrograma("Quest1.Dat")));
     }},
    {"BancoAusente", [](Entradas& e) { e.Remover("Quest1.Dat"); }, PartidaComPergunta,
     {"erro: Problemas para abrir o arquivo \rNomeArqQuest: *Quest1.Dat\rO arquivo não existe.",
      "mensagem: Não há questões"},
     true, SemPartida},
    // Poucas questões, todas boas: o banco é pequeno, nada está danificado.
    {"BancoDeTresQuestoesBoas", [](Entradas& e) { e.GravarBanco(apoio::BancoDe(3)); },
     PartidaComPergunta,
     {"mensagem: Não há questões para jogar: o banco de questões (Quest1.Dat) tem só 3 "
      "questões, e uma partida precisa de 4."},
     true, SemPartida},
    {"BancoDeUmaQuestaoBoa", [](Entradas& e) { e.GravarBanco(apoio::BancoDe(1)); },
     PartidaComPergunta,
     {"mensagem: Não há questões para jogar: o banco de questões (Quest1.Dat) tem só 1 "
      "questão, e uma partida precisa de 4."},
     true, SemPartida},

    // ---- legendas
    {"LegendasTruncadas",
     [](Entradas& e) { e.Programa("PastaImg/LegendasImg.Dat", Legendas(10) + Legendas(11).mid(10 * 160, 80)); },
     PartidaComPergunta, {}, true, UmaPartida},
    {"LegendasGrandesDemais",
     [](Entradas& e) { e.Programa("PastaImg/LegendasImg.Dat", Legendas(kMaxLegendas + 5)); },
     PartidaComPergunta, {}, true, UmaPartida},
    {"LegendasComTamanho255",
     [](Entradas& e) {
         QByteArray b = Legendas(kFigurinhas);
         // Writes 255 at offset 4 of each 160-byte record. The label must then show exactly
         // kCapLegenda characters, not 255.
         for (int i = 0; i < kFigurinhas; ++i)
             b[i * 160 + 4] = char(255);
         e.Programa("PastaImg/LegendasImg.Dat", b);
     },
     [](Entradas& e) {
         e.AbrirEFecharPartida(
             [] { EXPECT_EQ(fJogo->lbLegenda->Caption().size(), kCapLegenda); });
     },
     {}, true, UmaPartida},
    // Legendas que não se leram não são regravadas (a tabela zerada apagaria as legendas): a
    // caixa da carga, com a causa, e nenhuma outra.
    {"LegendasEUmaPasta", [](Entradas& e) { e.PastaNoPrograma("PastaImg/LegendasImg.Dat"); },
     PartidaComPergunta, {kAbrirLegendas + "*LegendasImg.Dat\r*não é um arquivo comum"}, true,
     UmaPartida},
    {"LegendasSaoUmCanal",
     [](Entradas& e) { e.Canal(e.NoPrograma("PastaImg/LegendasImg.Dat")); },
     PartidaComPergunta, {kAbrirLegendas + "*não é um arquivo comum"}, true,
     [](Entradas& e) {
         UmaPartida(e);
         EXPECT_TRUE(Entradas::ContinuaCanal(e.NoPrograma("PastaImg/LegendasImg.Dat")));
     }},
    {"LegendasAusentesNaoSaoCriadas",
     [](Entradas& e) { e.Remover("PastaImg/LegendasImg.Dat"); }, PartidaComPergunta,
     {kAbrirLegendas + "*O arquivo não existe."}, true,
     [](Entradas& e) {
         UmaPartida(e);
         // The main comparison walks over files that existed before, so one created by the match
         // would go unnoticed there and has to be looked for here.
         EXPECT_FALSE(QFileInfo::exists(e.NoPrograma("PastaImg/LegendasImg.Dat")));
     }},

    // ---- lista de jogadores
    {"ListaTruncadaNoMeioDeUmJogador",
     [](Entradas& e) { e.GravarLista(Lista(3) + Jogador(4, 7, 3).left(10000)); },
     [](Entradas& e) { e.NaLista(Entradas::JogarComOPrimeiro); }, {}, true,
     [](Entradas& e) {
         // The three whole players are loaded and the 10000 bytes of the fourth are not. That tail
         // must still be in the file afterwards, because the list is compared byte for byte.
         UmaPartida(e);
         ComJogadores(3)(e);
     }},
    {"ListaMenorQueUmJogador", [](Entradas& e) { e.GravarLista(Jogador(1).left(100)); },
     [](Entradas& e) { e.NaLista(Entradas::Fechar); }, {}, false, ComJogadores(0)},
    {"ListaDe0", [](Entradas& e) { e.GravarLista({}); },
     [](Entradas& e) { e.NaLista(Entradas::Fechar); }, {}, false, ComJogadores(0)},
    {"ListaDe1", [](Entradas& e) { e.GravarLista(Lista(1)); },
     [](Entradas& e) { e.NaLista(Entradas::Fechar); }, {}, false, ComJogadores(1)},
    {"ListaDe50Recusa51o", [](Entradas& e) { e.GravarLista(Lista(50)); },
     [](Entradas& e) { e.NaLista(Entradas::Cadastrar); }, {kListaCheia}, false,
     [](Entradas& e) {
         SemPartida(e);
         ComJogadores(50)(e);
     }},
    {"ListaDe51Recusa52o", [](Entradas& e) { e.GravarLista(Lista(51)); },
     [](Entradas& e) { e.NaLista(Entradas::Cadastrar); }, {kListaCheia}, false,
     [](Entradas&) { EXPECT_EQ(fNome->sgJogadores->RowCount(), 50); }},
    {"ListaDe200JogaComOPrimeiro", [](Entradas& e) { e.GravarLista(Lista(200)); },
     [](Entradas& e) { e.NaLista(Entradas::JogarComOPrimeiro); }, {}, true,
     [](Entradas& e) {
         // Just 50 of the 200 players are loaded, yet the file must keep all 200 after the match.
         UmaPartida(e);
         ComJogadores(50)(e);
     }},
    {"NomeEEmailComTamanho255",
     [](Entradas& e) {
         QByteArray b = Lista(2);
         // Bytes 0 and 51 of the first player are the length bytes of the name and the e-mail.
         // Read back, the texts must stop at 30 and 50 characters.
         b[0] = char(255);
         b[51] = char(255);
         e.GravarLista(b);
     },
     [](Entradas& e) { e.NaLista(Entradas::Fechar); }, {}, false,
     [](Entradas&) {
         EXPECT_EQ(Jogadores[1].Nome.Texto().size(), 30);
         EXPECT_EQ(Jogadores[1].eMail.Texto().size(), 50);
     }},
    {"ListaEUmCanal", [](Entradas& e) { e.Canal(e.ArquivoLista()); },
     [](Entradas& e) { e.NaLista(Entradas::Cadastrar); },
     {"erro: Não foi possível ler a lista de jogadores*DROVAlbum.dvs*não é um arquivo comum"},
     false,
     [](Entradas& e) {
         SemPartida(e);
         EXPECT_TRUE(Entradas::ContinuaCanal(e.ArquivoLista()));
     }},
    {"ListaEUmaPasta", [](Entradas& e) { ASSERT_TRUE(QDir().mkpath(e.ArquivoLista())); },
     [](Entradas& e) { e.NaLista(Entradas::Cadastrar); },
     {"erro: Não foi possível ler a lista de jogadores*DROVAlbum.dvs*não foi alterado"}, false,
     [](Entradas& e) {
         SemPartida(e); // a lista nem abre: cadastrar ali apagaria quem está no arquivo
         EXPECT_FALSE(fNome->isVisible());
     }},

    // ---- disco cheio: uma caixa por arquivo em cada exibição, dizendo o que houve
    {"DiscoCheioNumaPartida", [](Entradas& e) { e.GravarLista(Lista(1)); },
     [](Entradas& e) {
         // Switched on as part of the play, when the sample files are already on disk. Since the
         // writes fail from the start, the files must be left exactly as they were.
         plataforma::teste::FalharGravacaoApos(0);
         e.NaLista(Entradas::JogarComOPrimeiro);
     },
     {"erro: O disco está cheio: não foi possível gravar\r*LegendasImg.Dat\r*não foi marcada",
      "erro: O disco está cheio: não foi possível gravar\r*Quest1.Dat",
      "erro: O disco está cheio: não foi possível gravar\r*DROVAlbum.dvs"},
     true, UmaPartida},
    {"DiscoCheioNoPacotinho", [](Entradas& e) { e.GravarLista(Lista(1)); },
     [](Entradas& e) {
         plataforma::teste::FalharGravacaoApos(0);
         e.Pacotinho(3, {5, 6, 7});
     },
     {"erro: O disco está cheio: não foi possível gravar\r*LegendasImg.Dat",
      "erro: O disco está cheio: não foi possível gravar\r*DROVAlbum.dvs"},
     true, {}},

    // ---- figuras
    {"FigurinhasAusentesNaPartida", [](Entradas& e) { e.Figurinhas({}, true); },
     PartidaComPergunta, {kFiguraRuim + "*PastaImg/imagem00"}, true, UmaPartida},
    {"FigurinhasVaziasNaPartida", [](Entradas& e) { e.Figurinhas(QByteArray()); },
     PartidaComPergunta, {kFiguraRuim}, true, UmaPartida},
    {"FigurinhasCorrompidasNaPartida", [](Entradas& e) { e.Figurinhas(BmpCorrompido()); },
     PartidaComPergunta, {kFiguraRuim}, true, UmaPartida},
    {"FigurinhasSaoPastas",
     [](Entradas& e) {
         for (int d = 1; d <= kFigurinhasSorteaveis; ++d)
             e.PastaNoPrograma(
                 QStringLiteral("PastaImg/imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0')));
     },
     PartidaComPergunta, {kFiguraRuim}, true, UmaPartida},
    {"PacotinhoComFigurasCorrompidas",
     [](Entradas& e) {
         e.GravarLista(Lista(1));
         // With no picture that opens, the row expects the player to end with no copy of number 5,
         // although 5 was the first number drawn.
         e.Figurinhas(BmpCorrompido());
     },
     [](Entradas& e) { e.Pacotinho(3, {5, 6, 7}); }, {kFiguraRuim}, true,
     [](Entradas&) { EXPECT_EQ(JogadorAtual.Figurinhas(5), 0); }},
    {"Contagem255NaoVolta",
     [](Entradas& e) { e.GravarLista(Jogador(1, 5, 255)); },
     [](Entradas& e) { e.Pacotinho(2, {5, 5}); }, {}, true,
     [](Entradas& e) {
         // Two more copies of number 5 arrive on top of 255: the byte must stay at 255 and not
         // wrap round to 1. One copy is the album's own, so the repeats shown are 255 - 1 = 254.
         EXPECT_EQ(JogadorAtual.Figurinhas(5), 255);
         EXPECT_EQ(e.repetidas_, "254");
     }},
    {"FigurinhasPossuidasSemFigura",
     [](Entradas& e) {
         QByteArray b = Jogador(1);
         // With each number at 255, each one contributes 254 repeats, hence the expected total of
         // kFigurinhasAlbum * 254. That sum must not be held in a byte.
         for (int n = 1; n <= kFigurinhasAlbum; ++n)
             reinterpret_cast<TJogador*>(b.data())->Figurinhas(n) = 255;
         e.GravarLista(b);
     },
     // O álbum para na última página da coleção; ali, a última figurinha (que nunca sai no
     // sorteio e, aqui, não tem figura) está "possuída".
     [](Entradas& e) { e.Album(PaginaDaFigurinha(500)); },
     {kFiguraRuim +
      QStringLiteral("*PastaImg/imagem%1.bmp").arg(kFigurinhas, 5, 10, QLatin1Char('0'))},
     false,
     [](Entradas& e) { EXPECT_EQ(e.repetidas_, QString::number(kFigurinhasAlbum * 254)); }},
    {"EspacoVazioDoAlbumCorrompido",
     [](Entradas& e) {
         e.GravarLista(Lista(1));
         // Starts with the usual first four bytes of a JPEG and goes on with plain text, so it
         // passes a look at its signature but can't be decoded.
         e.Programa("PastaImg/imagem0.jpg", "\xff\xd8\xff\xe0 nada de jpeg");
     },
     [](Entradas& e) { e.Album(1); }, {kFiguraRuim}, false, {}},
    {"AjudaAusente", [](Entradas& e) { e.Remover("PastaImgHelp/ImagemExp1.jpg"); },
     [](Entradas& e) { e.Ajuda(); }, {kFiguraRuim + "*ImagemExp1.jpg"}, false,
     [](Entradas& e) { EXPECT_EQ(e.Mostradas(), std::vector<QString>{}); }},
    {"AjudaVazia", [](Entradas& e) { e.Programa("PastaImgHelp/ImagemExp1.jpg", {}); },
     [](Entradas& e) { e.Ajuda(); }, {kFiguraRuim}, false, {}},
    {"AjudaCorrompida",
     [](Entradas& e) { e.Programa("PastaImgHelp/ImagemExp1.jpg", BmpCorrompido()); },
     [](Entradas& e) { e.Ajuda(); }, {kFiguraRuim}, false, {}},

    // ---- sons, pelo som de produção
    {"SomAusente", [](Entradas&) {},
     [](Entradas& e) { e.Sons(); }, {}, false, {}},
    {"SomVazio", [](Entradas& e) { e.Programa("sons/apito.wav", {}); },
     [](Entradas& e) { e.Sons(); }, {}, false, {}},
    {"SomCorrompido", [](Entradas& e) { e.Programa("sons/apito.wav", WavCorrompido()); },
     [](Entradas& e) { e.Sons(); }, {}, false, {}},
    {"SomQueNaoEWav", [](Entradas& e) { e.Programa("sons/apito.wav", Bmp(64)); },
     [](Entradas& e) { e.Sons(); }, {}, false, {}},
    {"SomEUmaPasta", [](Entradas& e) { e.PastaNoPrograma("sons/apito.wav"); },
     [](Entradas& e) { e.Sons(); }, {}, false, {}},

    // ---- caminhos
    // Nomes de pasta em Latin-1: o jogo acha os dados e grava a lista nova, sem caixa nenhuma.
    {"PastasComNomeQueNaoETexto", [](Entradas& e) { e.PastasComNomeQueNaoETexto(); },
     [](Entradas& e) { e.NaLista(Entradas::Cadastrar); }, {}, true,
     [](Entradas& e) {
         UmaPartida(e);
         EXPECT_EQ(QtdQuestoes, 10);
         EXPECT_EQ(TabLegendas[0].Legenda.Texto(), QStringLiteral("Figurinha nº 1"));
         // Read by relative name, since the full path contains bytes that aren't text.
         const QByteArray lista = apoio::LerArquivo(QStringLiteral("DROVAlbum.dvs"));
         // Two players prepared plus the one registered. The size is asserted first because the
         // next line reads the third record straight from the buffer.
         ASSERT_EQ(lista.size(), 3 * qsizetype(sizeof(TJogador)));
         EXPECT_EQ(reinterpret_cast<const TJogador*>(lista.constData())[2].Nome.Texto(),
                   QStringLiteral("Cinquenta e Um"));
     }},
    {"AcentosEEspacosNosCaminhos", [](Entradas& e) { e.CaminhosComAcentos(); },
     [](Entradas& e) { e.NaLista(Entradas::JogarComOPrimeiro); }, {}, true,
     [](Entradas& e) {
         UmaPartida(e);
         EXPECT_EQ(QtdQuestoes, 10);
         EXPECT_EQ(TabLegendas[0].Legenda.Texto(), QStringLiteral("Figurinha nº 1"));
     }},
};

// The row's name becomes part of the test's name, so it must be unique in the table and use just
// ASCII letters, digits and underscores, which is why the names there have no accents.
INSTANTIATE_TEST_SUITE_P(Tabela, Entradas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return info.param.nome; });

} // namespace
