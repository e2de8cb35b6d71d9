// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/uNome.h"

#include "album/jogadores.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/kit.h"
#include "plataforma/textocurto.h"
#include "comum/estado.h"
#include "comum/pedidos.h"

#include <QKeyEvent>
#include <QValidator>
#include <functional>

using namespace plataforma;

namespace {

const QString kPromptNome = QStringLiteral("Digite seu nome");
// O fim da partida deixa este outro convite no campo, cortado nos 15 caracteres da edição;
// também não é nome de ninguém.
const QString kConviteFim = QStringLiteral("Digite aqui seu nome");
const QString kPromptNomeFim = kConviteFim.left(15);
const QString kPromptEmail = QStringLiteral("eMail@");

// A linha do alto diz o que fazer com o que está à vista: a lista, o cadastro, ou o cadastro
// de quem chega a uma lista ainda vazia.
const QString kDescrLista =
    QStringLiteral("Dê um duplo clique no seu nome na lista abaixo para entrar em campo.");
const QString kDescrCadastro =
    QStringLiteral("Digite o seu Nome e eMail. Tecle ENTER para entrar em campo.");
const QString kDescrVazia =
    QStringLiteral("Lista vazia: digite o seu Nome e eMail e tecle ENTER para entrar em campo.");

// Só deixa entrar na edição o que o arquivo de jogadores guarda (Windows-1252): o que o
// jogador vê é o que fica gravado. Digitado ou colado, o texto com um caractere de fora é
// recusado inteiro, e quem usa a edição é avisado de qual foi.
class Validador1252 : public QValidator {
public:
    Validador1252(QObject* pai, std::function<void(const QString&)> avisar)
        : QValidator(pai), avisar_(std::move(avisar)) {}
    State validate(QString& texto, int&) const override {
        if (RepresentavelWin1252(texto)) return Acceptable;
        for (const char32_t c : texto.toUcs4()) {
            const QString um = QString::fromUcs4(&c, 1);
            if (!RepresentavelWin1252(um)) {
                avisar_(um);
                break;
            }
        }
        return Invalid;
    }

private:
    std::function<void(const QString&)> avisar_;
};

// Foco numa edição com todo o texto selecionado: o que o jogador digita substitui o convite.
void Focar(TEdit* ed) {
    ed->setFocus();
    ed->selectAll();
}

} // namespace

TfNome::TfNome() : TForm(QStringLiteral("fNome")) {
    setWindowTitle(TituloDeJanela(QStringLiteral("Jogadores")));
    setFont(Fonte(QStringLiteral("Cyper SSi"), 27));

    Panel1 = NovaMoldura(this, Alinhamento::Cliente, {0, 0, 443, 528}, Chanfro::Baixo, Chanfro::Alto,
                         2, cor::Amarelo);
    Image1 = FiguraQuePreenche(Panel1, ":/arte/nome_fundo.svg");

    lbDescr = new TLabel(Panel1);
    lbDescr->setGeometry(24, 24, 383, 99);
    lbDescr->Transparent = true;
    lbDescr->CorFonte = cor::Branco;
    lbDescr->Alignment = Qt::AlignCenter;
    lbDescr->WordWrap = true;
    lbDescr->SetCaption(kDescrLista);

    edNome = NovaEdicao(Panel1, {24, 136, 385, 41}, 15, kPromptNome, cor::Amarelo, cor::Marinho);
    edeMail = NovaEdicao(Panel1, {24, 184, 385, 41}, 50, kPromptEmail, cor::Amarelo, cor::Marinho);

    sgJogadores = new TStringGrid(Panel1);
    sgJogadores->setGeometry(24, 240, 385, 185);
    sgJogadores->setFont(Fonte(QStringLiteral("Cyper SSi"), 13));
    sgJogadores->SetColCount(2);
    sgJogadores->SetRowCount(1);
    sgJogadores->SetColWidth(0, 170);
    sgJogadores->SetColWidth(1, 170);
    sgJogadores->setShowGrid(true);

    // "Novo Jogador" divide a linha com "Álbum".
    BitBtn1 = NovoBotao(Panel1, {24, 440, 199, 49}, QStringLiteral("Novo Jogador"));
    btAlbum = NovoBotao(Panel1, {231, 440, 116, 49}, QStringLiteral("Álbum"));

    Image2 = NovaFigura(Panel1, {356, 436, 55, 54}, ":/arte/fechar.svg", Qt::ForbiddenCursor);

    // Logo abaixo das edições, por cima da lista: aparece só quando um caractere é recusado.
    lbAviso = new TLabel(Panel1);
    lbAviso->setGeometry(24, 229, 385, 30);
    lbAviso->Color = cor::Marrom;
    lbAviso->CorFonte = cor::Branco;
    lbAviso->Alignment = Qt::AlignCenter;
    lbAviso->WordWrap = true;
    lbAviso->setFont(Fonte(QStringLiteral("Cyper SSi"), 17));
    lbAviso->hide();
    // O aviso fica até a lista aparecer de novo: some só quando o jogador já o viu.
    for (TEdit* ed : {edNome, edeMail})
        ed->setValidator(
            new Validador1252(ed, [this, ed](const QString& c) { AvisarCaractere(ed, c); }));

    // Ordem de tabulação, a de leitura: nome, e-mail, lista, botões, fechar.
    TornarBotao(Image2, QStringLiteral("Fechar"));
    setTabOrder(edNome, edeMail);
    setTabOrder(edeMail, sgJogadores);
    setTabOrder(sgJogadores, BitBtn1);
    setTabOrder(BitBtn1, btAlbum);
    setTabOrder(btAlbum, Image2);
    setAccessibleName(QStringLiteral("Jogadores"));
    edNome->setAccessibleName(QStringLiteral("Nome"));
    edeMail->setAccessibleName(QStringLiteral("E-mail"));
    sgJogadores->setAccessibleName(QStringLiteral("Lista de jogadores"));
    sgJogadores->setAccessibleDescription(
        QStringLiteral("Setas escolhem o jogador, Enter entra em campo com ele"));
    sgJogadores->setTabKeyNavigation(false); // o Tab sai da lista para os botões
    Image1->setAccessibleName(QStringLiteral("Fundo"));
    sgJogadores->OnKeyPress = [this](QChar& k) { sgJogadoresKeyPress(k); };

    edNome->OnKeyPress = [this](QChar& k) { edNomeKeyPress(k); };
    edeMail->OnKeyPress = [this](QChar& k) { edeMailKeyPress(k); };
    sgJogadores->OnDblClick = [this] { sgJogadoresDblClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
    btAlbum->OnClick = [this] { btAlbumClick(); };

    DefinirTamanho(443, 528);
    AplicarAlinhamentoArvore(this);
}

void TfNome::PrepararParaJogar() { edNome->SetText(kPromptNome); }

void TfNome::PrepararAposPartida() { edNome->SetText(kConviteFim); }

void TfNome::FormCreate() {
    AjustaForm(this);
}

void TfNome::FormActivate() {
    // Cada cadastro começa do convite: o e-mail de quem se cadastrou antes não passa ao próximo.
    edeMail->SetText(kPromptEmail);
    lbAviso->hide();
    edNome->selectAll();
    // Uma carga sem jogadores deixa as linhas que a grade tinha: ficam em branco, para não
    // mostrar nomes que não estão mais na lista.
    for (int lin = 0; lin < sgJogadores->RowCount(); ++lin) {
        sgJogadores->SetCell(0, lin, QString());
        sgJogadores->SetCell(1, lin, QString());
    }
    const CargaJogadores c = CarregarJogadores([this](int n, const TJogador& j) {
        sgJogadores->SetRowCount(n);
        // Nomes gravados com espaços nas pontas (versões antigas) aparecem sem eles.
        sgJogadores->SetCell(0, n - 1, j.Nome.Texto().trimmed());
        sgJogadores->SetCell(1, n - 1, j.eMail.Texto());
    });
    if (c.Falhou) {
        // Sem conseguir ler o arquivo não há como escolher nem cadastrar sem perder alguém.
        Close();
        return;
    }
    const bool semJogadores = c.Lidos == 0;
    lbDescr->SetCaption(semJogadores ? kDescrVazia : kDescrLista);
    edNome->setVisible(semJogadores);
    edeMail->setVisible(semJogadores);
    if (c.ArquivoExiste) {
        sgJogadores->show();
        if (QtdJogadores > 0) sgJogadores->SetRow(0);
        // Teclado: com nomes na lista, as setas já andam por ela.
        if (!semJogadores) sgJogadores->setFocus();
    } else {
        sgJogadores->hide();
        Focar(edNome);
    }
    btAlbum->setVisible(c.ArquivoExiste && QtdJogadores > 0);
}

void TfNome::FormDeactivate() {
    GravarJogadores();
}

void TfNome::BitBtn1Click() {
    sgJogadores->hide();
    btAlbum->hide();
    edNome->show();
    edeMail->show();
    lbDescr->SetCaption(kDescrCadastro);
    Focar(edNome);
}

void TfNome::edNomeKeyPress(QChar& Key) {
    if (Key == QChar('\r')) {
        Key = QChar();
        if (!edNome->Text().isEmpty()) {
            Focar(edeMail);
        } else {
            edNome->SetText(kPromptNome);
            Focar(edNome);
        }
    } else if (Key == QChar(0x1b)) {
        Key = QChar();
        Close();
    }
}

void TfNome::edeMailKeyPress(QChar& Key) {
    if (Key == QChar(0x1b)) {
        Key = QChar();
        Close();
        return;
    }
    if (Key != QChar('\r')) return;
    Key = QChar();
    // O nome vai sem os espaços das pontas: o corte nos 15 não deixa um espaço no fim.
    const QString nome = edNome->Text().trimmed();
    // Sem nome (ou com o convite ainda no campo) não há jogador a cadastrar.
    if (nome.isEmpty() || nome == kPromptNome || nome == kPromptNomeFim.trimmed()) {
        Focar(edNome);
        return;
    }
    if (QtdJogadores >= kMaxJogadores) {
        MostrarMensagem(QStringLiteral("A lista já tem %1 jogadores e não cabe mais nenhum. "
                                       "Dê um duplo clique no seu nome na lista.")
                            .arg(kMaxJogadores));
        MostrarJogadores();
        return;
    }
    // Um e-mail em branco é aceito: o e-mail não identifica ninguém no jogo. O convite que
    // ninguém tocou conta como e-mail em branco.
    const QString email = edeMail->Text() == kPromptEmail ? QString() : edeMail->Text();
    AcrescentarJogador(nome, email);
    Close();
    Hide();
    PedidosDoPrograma().EntrarEmCampo(nome);
}

void TfNome::sgJogadoresDblClick() {
    // Só uma linha com jogador abre partida (a linha vazia de um arquivo vazio, não).
    const int n = sgJogadores->Row() + 1;
    if (n < 1 || n > QtdJogadores) return;
    Close();
    Hide();
    EscolherJogador(n);
    PedidosDoPrograma().EntrarEmCampo(JogadorAtual.Nome.Texto().trimmed());
}

void TfNome::Image2Click() {
    Close();
}

// Na lista: Enter entra em campo com o jogador da linha marcada, Esc fecha a lista.
void TfNome::sgJogadoresKeyPress(QChar& Key) {
    if (Key == QChar('\r')) {
        Key = QChar();
        sgJogadoresDblClick();
    } else if (Key == QChar(0x1b)) {
        Key = QChar();
        Close();
    }
}

// Esc fecha a lista de qualquer ponto dela (botões, figura de fechar).
void TfNome::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Guardar([this] { Close(); });
        return;
    }
    TForm::keyPressEvent(e);
}

void TfNome::btAlbumClick() {
    // Sem lista à vista ou sem jogador marcado, não há de quem abrir o álbum.
    if (!sgJogadores->isVisibleTo(this)) return;
    const int n = sgJogadores->Row() + 1;
    // O jogador marcado passa a ser o jogador em jogo antes: o álbum mostra e guarda
    // JogadorAtual, que a carga da lista deixou com o último registro do arquivo.
    if (!EscolherJogador(n)) return;
    PedidosDoPrograma().AbrirAlbumDoJogador();
}

void TfNome::AvisarCaractere(TEdit* ed, const QString& recusado) {
    lbAviso->SetCaption(QStringLiteral("“%1” não pode ser usado %2: use outra letra.")
                            .arg(recusado, ed == edNome ? QStringLiteral("no nome")
                                                        : QStringLiteral("no e-mail")));
    lbAviso->raise();
    lbAviso->show();
}

void TfNome::MostrarJogadores() {
    lbDescr->SetCaption(kDescrLista);
    edNome->hide();
    edeMail->hide();
    sgJogadores->show();
    btAlbum->setVisible(QtdJogadores > 0);
    sgJogadores->setFocus();
}
