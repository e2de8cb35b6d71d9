// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/uAlbum.h"

#include "album/aparencia.h"
#include "album/figurinhas.h"
#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/nomefigura.h"
#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/kit.h"
#include "comum/estado.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

using namespace plataforma;

namespace {

// Caixa de contagem: painel lima com o título em cima e o número embaixo.
TPanel* NovaCaixa(QWidget* pai, int topo, const QString& titulo, int alturaTitulo,
                  TStaticText*& rotulo, TStaticText*& numero) {
    auto* p = new TPanel(pai);
    p->setGeometry(528, topo, 107, 74);
    p->Color = cor::Lima;
    p->BevelInner = Chanfro::Baixo;
    rotulo = new TStaticText(p);
    rotulo->setGeometry(2, 2, 103, 33);
    rotulo->Transparent = true;
    rotulo->CorFonte = cor::Azul;
    rotulo->Alignment = Qt::AlignCenter;
    rotulo->setFont(Fonte(QStringLiteral("Automatic Black SSi"), alturaTitulo));
    rotulo->SetCaption(titulo);
    numero = NovoMostrador(p, {2, 35, 103, 37}, cor::Lima, cor::Azul,
                           Fonte(QStringLiteral("Cyper SSi"), 27));
    numero->SetCaption(QStringLiteral("001"));
    return p;
}

// Figura da figurinha n (ou o espaço vazio, n = 0). Os nomes são da pasta de trabalho; quando
// o jogo não foi aberto da própria pasta, valem as figuras que vêm com o programa.
QString CaminhoFigura(int n) {
    const QString relativo = QStringLiteral(".\\PastaImg\\") + NomeFigura(n);
    const QString trabalho = CaminhoTrabalho(relativo);
    if (QFileInfo(trabalho).isFile()) return trabalho;
    return CaminhoPrograma(relativo);
}

} // namespace

TfAlbum::TfAlbum() : TForm(QStringLiteral("fAlbum")) {
    // 659 × 724 com a moldura e a barra de título do sistema. O título ganha o nome do dono a
    // cada exibição.
    aparencia::JanelaFixa(this, TituloDoAlbum(QString()), 643, 692);
    imFundo = aparencia::Fundo(this, 643, 692);
    const QFont cyper = Fonte(QStringLiteral("Cyper SSi"), 27);

    TPanel** paineis[kPorPagina] = {&pn01, &pn02, &pn03, &pn04, &pn05, &pn06,
                                    &pn07, &pn08, &pn09, &pn10, &pn11, &pn12};
    TImage** figuras[kPorPagina] = {&im01, &im02, &im03, &im04, &im05, &im06,
                                    &im07, &im08, &im09, &im10, &im11, &im12};
    for (int k = 0; k < kPorPagina; ++k) {
        TImage* im = nullptr;
        // O número da vaga só aparece onde a figura não abriu: claro sobre a vaga escura.
        TPanel* p = aparencia::Vaga(this, {28 + 168 * (k % 3), 24 + 160 * (k / 3), 150, 150},
                                    cyper, cor::Amarelo, im);
        *paineis[k] = paineis_[k] = p;
        *figuras[k] = figuras_[k] = im;
    }

    BitBtn3 = aparencia::Botao(this, {528, 464, 77, 21}, QStringLiteral("Ver"));
    BitBtn1 = aparencia::Botao(this, {528, 508, 105, 25}, QStringLiteral("Anterior"));
    BitBtn1->CarregarGlifo(QStringLiteral(":/arte/seta_esquerda.svg"));
    BitBtn2 = aparencia::Botao(this, {528, 544, 105, 25}, QStringLiteral("Próxima"));
    BitBtn2->CarregarGlifo(QStringLiteral(":/arte/seta_direita.svg"));

    Panel2 = NovaCaixa(this, 224, QStringLiteral("Repetidas"), 17, StaticText4, stRepet);
    Panel3 = NovaCaixa(this, 380, QStringLiteral("Ocultas"), 17, StaticText6, StaticText5);
    Panel1 = NovaCaixa(this, 580, QStringLiteral("Pág. "), 20, StaticText2, stPag);

    stDiferentes = NovoMostrador(this, {528, 658, 107, 26}, cor::Lima, cor::Azul,
                                 Fonte(QStringLiteral("Automatic Black SSi"), 17));
    stDiferentes->setToolTip(QStringLiteral("Figurinhas diferentes no álbum"));

    // De quem é o álbum, no alto da coluna da direita.
    lbDono = NovoRotulo(this, {528, 24, 107, 28}, cor::Amarelo,
                        Fonte(QStringLiteral("Automatic Black SSi"), 20), Qt::AlignCenter,
                        QStringLiteral("Álbum de"));
    lbNome = NovoRotulo(this, {528, 54, 107, 150}, cor::Branco, cyper,
                        Qt::AlignHCenter | Qt::AlignTop);
    lbNome->WordWrap = true;
    // O nome do dono diminui até caber na coluna (um nome de 30 letras, sem espaços, inclusive).
    lbNome->GuardarFonteCheia();

    lbAviso = NovoRotulo(this, {0, 0, 1, 1}, cor::Branco, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos do álbum"));
    BitBtn1->setAccessibleDescription(QStringLiteral("Página anterior; também a seta para a esquerda ou Page Up"));
    BitBtn2->setAccessibleDescription(QStringLiteral("Próxima página; também a seta para a direita ou Page Down"));

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    // "Ver" não faz nada.

    // As teclas de virar página valem com o foco em qualquer botão.
    installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn3)})
        w->installEventFilter(this);

}

void TfAlbum::FormCreate() {
    album_.IrPara(1);
    NumerarPaineis(1);
    // As figuras só são carregadas quando o álbum é aberto (AbrirAlbum redesenha a página):
    // na abertura do programa ninguém está em jogo e a janela não aparece.
    stPag->SetCaption(QString::number(album_.Pagina()));
    AtualizarContagens();
}

void TfAlbum::FormActivate() {
    MostrarDono();
    AtualizarContagens();
    BitBtn2->setFocus();
    Anunciar(lbAviso, TextoDaPagina());
}

void TfAlbum::FormDeactivate() {
    GuardarJogadorAtual();
    GravarJogadores();
}

void TfAlbum::BitBtn1Click() {
    album_.Anterior();
    MostrarPagina(album_.Pagina());
}

void TfAlbum::BitBtn2Click() {
    album_.Proxima();
    MostrarPagina(album_.Pagina());
}

void TfAlbum::IrParaPrimeira() {
    album_.IrParaPrimeira();
    MostrarPagina(album_.Pagina());
}

void TfAlbum::IrParaUltima() {
    album_.IrParaUltima();
    MostrarPagina(album_.Pagina());
}

void TfAlbum::MostrarDono() {
    const QString nome = album_.Jogador().Nome.Texto().trimmed();
    setWindowTitle(TituloDoAlbum(nome));
    lbDono->setVisible(!nome.isEmpty());
    lbNome->SetCaption(nome);
    lbNome->CaberNaArea(9);
}

void TfAlbum::NumerarPaineis(std::int32_t P) {
    for (int kk = 1; kk <= kPorPagina; ++kk) {
        Painel(kk)->Caption = QString::number(Album::FigurinhaDaVaga(P, kk));
        Painel(kk)->update();
    }
}

void TfAlbum::MostrarPagina(std::int32_t P) {
    P = std::clamp<std::int32_t>(P, 1, album_.UltimaPagina());
    // Os números ficam sob as figuras; aparecem só onde uma figura não abriu.
    NumerarPaineis(P);
    for (int kk = 1; kk <= kPorPagina; ++kk) {
        const int n = Album::FigurinhaDaVaga(P, kk);
        // Uma figura que não abre interrompe aqui (caixa de erro): as vagas seguintes e o
        // número da página ficam como estavam.
        const int copias = album_.Copias(n);
        Figura(kk)->CarregarArquivo(CaminhoFigura(album_.Tem(n) ? n : 0));
        // O leitor de tela diz a figurinha pela legenda, não pelo número da vaga.
        const QString nome = NomeDaFigurinha(n, copias);
        Figura(kk)->setAccessibleName(nome);
        Painel(kk)->setAccessibleName(nome);
    }
    stPag->SetCaption(QString::number(P));
    AtualizarContagens();
    // Escondido (antes de abrir), a ativação é que anuncia.
    if (isVisible()) Anunciar(lbAviso, TextoDaPagina());
}

QString TfAlbum::TextoDaPagina() const {
    const int P = album_.Pagina();
    return QStringLiteral("Página %1 de %2: %3 de %4 figurinhas")
        .arg(P)
        .arg(album_.UltimaPagina())
        .arg(album_.TemNaPagina(P))
        .arg(kPorPagina);
}

void TfAlbum::AtualizarContagens() {
    stRepet->SetCaption(QString::number(album_.ContarRepetidas()));
    stDiferentes->SetCaption(
        QStringLiteral("%1 de %2").arg(album_.ContarDiferentes()).arg(album_.Sorteaveis()));
}

bool TfAlbum::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return TForm::eventFilter(alvo, e);
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    // Um erro ao virar a página (figura que não abre) vai para a caixa de erro, como num clique.
    switch (tecla) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        Guardar([this] { BitBtn1Click(); });
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        Guardar([this] { BitBtn2Click(); });
        return true;
    case Qt::Key_Home:
        Guardar([this] { IrParaPrimeira(); });
        return true;
    case Qt::Key_End:
        Guardar([this] { IrParaUltima(); });
        return true;
    case Qt::Key_Escape:
        Guardar([this] { Close(); });
        return true;
    default:
        return TForm::eventFilter(alvo, e);
    }
}

int PrimeiraPaginaComFigurinha() {
    return Album(JogadorAtual).PrimeiraPaginaComFigurinha();
}

QString TituloDoAlbum(const QString& nome) {
    return TituloDeJanela(nome.isEmpty() ? QStringLiteral("Álbum") : QStringLiteral("Álbum de ") + nome);
}

void AbrirAlbum(int pagina) {
    if (!fAlbum) return;
    if (pagina >= 1) fAlbum->Modelo().IrPara(pagina);
    Guardar([] { fAlbum->MostrarPagina(fAlbum->Modelo().Pagina()); });
    fAlbum->ShowModal();
}
