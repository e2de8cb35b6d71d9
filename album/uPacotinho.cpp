// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/uPacotinho.h"

#include "album/aparencia.h"
#include "album/figurinhas.h"
#include "album/jogadores.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/kit.h"
#include "comum/estado.h"

#include <QKeyEvent>
#include <QStringList>

using namespace plataforma;

namespace {

const QString kDicaFechado = QStringLiteral("Abra o pacotinho para ver suas figurinhas novas.");
// Depois de aberto; no singular para uma figurinha só.
QString DicaAberto(int n) {
    return n == 1 ? QStringLiteral("Clique em “Colar no Álbum” para guardá-la.")
                  : QStringLiteral("Clique em “Colar no Álbum” para guardá-las.");
}

} // namespace

QString TextoFigurinhasGanhas(int n) {
    return n == 1 ? QStringLiteral("Você ganhou 1 figurinha!")
                  : QStringLiteral("Você ganhou %1 figurinhas!").arg(n);
}

TfPacotinho::TfPacotinho() : TForm(QStringLiteral("fPacotinho")) {
    // 899 × 464 com a moldura e a barra de título do sistema.
    aparencia::JanelaFixa(this, TituloDeJanela(QStringLiteral("Pacotinho de figurinhas")), 883, 425);
    imFundo = aparencia::Fundo(this, 883, 425);
    const QFont cyper = Fonte(QStringLiteral("Cyper SSi"), 27);

    lb01 = new TLabel(this);
    lb01->move(48, 8);
    lb01->hide(); // recebe a legenda de cada figurinha sorteada, que não aparece aqui

    // A faixa de cima, sobre as vagas: quantas a partida ganhou e o que fazer.
    lbGanhas = NovoRotulo(this, {32, 1, 380, 25}, cor::Amarelo,
                          Fonte(QStringLiteral("Automatic Black SSi"), 20),
                          Qt::AlignLeft | Qt::AlignVCenter);
    lbDica = NovoRotulo(this, {412, 1, 442, 25}, cor::Branco, Fonte(QStringLiteral("Cyper SSi"), 19),
                        Qt::AlignRight | Qt::AlignVCenter);

    TPanel** paineis[kVagas] = {&p01, &p02, &p03, &p04, &p05, &p06, &p07, &p08, &p09, &p10};
    TImage** figuras[kVagas] = {&im01, &im02, &im03, &im04, &im05,
                                &im06, &im07, &im08, &im09, &im10};
    for (int k = 0; k < kVagas; ++k) {
        TImage* im = nullptr;
        // Vaga ainda sem figurinha: um "?" apagado, que a figura cobre quando chega.
        TPanel* p = aparencia::Vaga(this, {32 + 168 * (k % 5), k < 5 ? 27 : 199, 150, 150}, cyper,
                                    QColor(159, 194, 240, 110), im);
        p->Caption = QStringLiteral("?");
        *paineis[k] = p;
        *figuras[k] = figuras_[k] = im;
    }

    BitBtn1 = aparencia::Botao(this, {32, 360, 517, 49}, QStringLiteral("Abrir pacotinho de figurinhas"));
    BitBtn1->setFont(cyper);
    BitBtn2 = aparencia::Botao(this, {564, 360, 289, 49}, QStringLiteral("Colar no Álbum"));
    BitBtn2->setFont(cyper);

    lbAviso = NovoRotulo(this, {0, 0, 1, 1}, cor::Branco, font());
    lbAviso->setAccessibleName(QStringLiteral("Avisos do pacotinho"));

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TfPacotinho::NovoPacotinho() {
    pacotinho_.Novo(FigurinhasGanhas);
}

void TfPacotinho::FormActivate() {
    // Cada exibição começa com as vagas vazias: figurinhas de outra partida não passam por
    // novas.
    pacotinho_.EsvaziarVagas();
    for (TImage* im : figuras_) {
        im->Limpar();
        im->setAccessibleName(QStringLiteral("Vaga vazia"));
        im->parentWidget()->setAccessibleName(QStringLiteral("Vaga vazia"));
    }
    lbGanhas->SetCaption(TextoFigurinhasGanhas(pacotinho_.Ganhas()));
    MostrarEstado();
    if (pacotinho_.Fechado()) BitBtn1->setFocus();
    else BitBtn2->setFocus();
}

void TfPacotinho::MostrarEstado() {
    BitBtn1->setEnabled(pacotinho_.Fechado());
    lbDica->SetCaption(pacotinho_.Fechado() ? kDicaFechado : DicaAberto(pacotinho_.Ganhas()));
}

void TfPacotinho::BitBtn1Click() {
    if (!pacotinho_.Fechado()) return;
    QStringList novas;
    // Ao fim, também quando uma falha para a abertura no meio: o pacotinho já está aberto, e o
    // aviso diz as que vieram.
    struct AoFim {
        TfPacotinho* janela;
        const QStringList& novas;
        ~AoFim() {
            janela->MostrarEstado();
            if (!novas.isEmpty())
                Anunciar(janela->lbAviso, QStringLiteral("Figurinhas novas: ") +
                                              novas.join(QStringLiteral("; ")) + QLatin1Char('.'));
        }
    } aoFim{this, novas};
    // Uma falha (legenda que não grava, figura que não abre) para a abertura na vaga dela: as
    // vagas anteriores já foram coladas, esta e as seguintes não.
    pacotinho_.Abrir(
        [this](int k, int n) {
            // O botão apaga já na primeira: o pacotinho está aberto.
            if (k == 1) MostrarEstado();
            MostrarFigurinha(n, FiguraDaVaga(k), lb01);
        },
        [this, &novas](int k, int n, int copias) {
            // Cada vaga diz a figurinha que chegou, e o aviso as diz todas de uma vez.
            const QString nome = NomeDaFigurinha(n, copias);
            FiguraDaVaga(k)->setAccessibleName(nome);
            FiguraDaVaga(k)->parentWidget()->setAccessibleName(nome);
            novas << nome;
        });
}

void TfPacotinho::BitBtn2Click() {
    // As figurinhas já estão em JogadorAtual (ou entram agora, se o pacotinho ainda estava
    // fechado); quem chamou abre o álbum, que grava ao ser deixado.
    Close();
}

void TfPacotinho::FormClose() {
    // Sair com o pacotinho fechado (botão de fechar, Esc, Alt+F4, "Colar no Álbum") abre antes:
    // as figurinhas ganhas aparecem um instante e seguem para o álbum como num pacotinho aberto.
    if (!pacotinho_.Fechado()) return;
    BitBtn1Click();
    Repintar();
    Esperar(kMostrarAoSair);
}

void TfPacotinho::keyPressEvent(QKeyEvent* e) {
    // Esc fecha, como o botão de fechar da janela: o álbum abre em seguida.
    if (e->key() == Qt::Key_Escape) {
        Guardar([this] { Close(); });
        return;
    }
    TForm::keyPressEvent(e);
}
