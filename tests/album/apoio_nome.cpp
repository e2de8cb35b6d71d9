#include "apoio_nome.h"

#include "album/uNome.h"
#include "plataforma/aleatorio.h"
#include "plataforma/caminhos.h"
#include "plataforma/controles.h"
#include "shell/estado.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstring>

namespace apoio {

QByteArray RegistroJogador(const QString& nome, const QString& eMail, int figurinha, int copias) {
    TJogador j;
    std::memset(&j, 0, sizeof j);
    for (std::size_t i = 0; i < sizeof j.Album; ++i)
        j.Album[i] = static_cast<std::uint8_t>(0xA0 + i % 7);
    for (int n = 1; n <= kFigurinhasAlbum; ++n)
        j.Figurinhas(n) = 0;
    j.Nome.DefinirTexto(nome);
    j.eMail.DefinirTexto(eMail);
    if (figurinha > 0) j.Figurinhas(figurinha) = static_cast<std::uint8_t>(copias);
    return QByteArray(reinterpret_cast<const char*>(&j), RJ);
}

QByteArray ArquivoDe(int n) {
    QByteArray b;
    for (int k = 1; k <= n; ++k)
        b += RegistroJogador(QStringLiteral("Jogador %1").arg(k),
                             QStringLiteral("j%1@exemplo.com").arg(k), k, k);
    return b;
}

static const TJogador& Reg(const QByteArray& arq, int k) {
    return *reinterpret_cast<const TJogador*>(arq.constData() + (k - 1) * RJ);
}
QString NomeNoArquivo(const QByteArray& arq, int k) {
    return Reg(arq, k).Nome.Texto();
}
QString EmailNoArquivo(const QByteArray& arq, int k) {
    return Reg(arq, k).eMail.Texto();
}

void AmbienteLista::SetUp() {
    AmbienteBanco::SetUp();
    CriarDadosDaPartida();
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(QDir().mkpath(Programa("ImgPatroc")));
    ASSERT_TRUE(logo.save(Programa("ImgPatroc/LogoDROV.bmp"), "BMP"));
}

void AmbienteLista::AbrirJogo() {
    IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
    plataforma::teste::RoteirizarSorteios({99});
    fPrin->Show();
}

QString AmbienteLista::Arquivo() const {
    return QDir::current().filePath(QStringLiteral("DROVAlbum.dvs"));
}

void AmbienteLista::Clicar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}
void AmbienteLista::Digitar(QWidget* w, const QString& texto) {
    // keyClicks só conhece ASCII; acentos vão como o teclado os entrega: só o texto da tecla.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
void AmbienteLista::Enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}
void AmbienteLista::Esc(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Escape);
}

void AmbienteLista::DuploCliqueNaLinha(plataforma::TStringGrid* g, int linha) {
    // Como o jogador: rola a grade até a linha antes do duplo clique.
    g->scrollTo(g->model()->index(linha, 0));
    const QPoint p = g->visualRect(g->model()->index(linha, 0)).center();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

void AmbienteLista::Jogar() {
    Clicar(fPrin->Image1);
}

} // namespace apoio
