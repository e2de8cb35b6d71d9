// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Caixas de diálogo da tela: as janelas do jogo as instalam como as de produção.
#include "plataforma/dialogos.h"

#include "plataforma/fontes.h"
#include "plataforma/formulario.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plataforma {
namespace {

// As caixas vestem o jogo: o azul e a moldura grená do diálogo de mensagens, as letras dos
// botões dele e as cores de "SIM" e "NÃO". Texto, ícone e botões são os de sempre; só o
// visual muda.
void Vestir(QMessageBox& caixa) {
    caixa.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    caixa.setStyleSheet(
        QStringLiteral(
            "QMessageBox { background-color: #1d4e9e; border: 6px solid #800000; }"
            "QMessageBox QLabel { color: #ffffff; font-family: '%1'; font-size: 21px; }"
            "QMessageBox QPushButton { font-family: '%1'; font-size: 20px; color: #000080;"
            " background-color: #f4f1e4; border: 2px solid #0d2a5c; border-radius: 6px;"
            " min-width: 104px; min-height: 34px; padding: 2px 14px; }"
            "QMessageBox QPushButton:hover { background-color: #ffffff; }"
            "QMessageBox QPushButton:pressed { background-color: #d8d2bc; }"
            "QMessageBox QPushButton:focus { border: 3px solid #ffd23f; }")
            .arg(FamiliaDaFonte(QStringLiteral("Cyper SSi"))));
}

// Os botões com o texto em português: os padrões do Qt viriam em inglês sem tradução carregada.
class DialogosQt : public Dialogos {
public:
    void Erro(const QString& t) override { Avisar(QMessageBox::Critical, t); }
    void Mensagem(const QString& t) override { Avisar(QMessageBox::Information, t); }
    bool Confirmar(const QString& t) override {
        QMessageBox caixa(QMessageBox::Question, Titulo(), t, QMessageBox::NoButton, Dona());
        QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        // A pergunta é sempre antes de jogar algo fora (sair da partida): Enter e Esc ficam com
        // o "Não", e o "Sim" precisa ser escolhido.
        caixa.setDefaultButton(nao);
        caixa.setEscapeButton(nao);
        Vestir(caixa);
        nao->setStyleSheet(QStringLiteral("color: #800000;"));
        caixa.exec();
        return caixa.clickedButton() == sim;
    }

    bool Escolher(const QString& t, const QString& primeiro, const QString& segundo) override {
        QMessageBox caixa(QMessageBox::Warning, Titulo(), t, QMessageBox::NoButton,
                          QApplication::activeWindow());
        QPushButton* um = caixa.addButton(primeiro, QMessageBox::AcceptRole);
        caixa.addButton(segundo, QMessageBox::RejectRole); // também o Esc
        caixa.setDefaultButton(um);
        Vestir(caixa);
        caixa.exec();
        return caixa.clickedButton() == um;
    }

private:
    static QString Titulo() { return QApplication::applicationName(); }
    // A caixa pertence à janela do jogo que está por cima (o gerenciador a mantém acima dela),
    // mesmo quando o foco está noutro programa; antes de haver janela, à que estiver ativa.
    static QWidget* Dona() {
        if (QWidget* j = JanelaDeCima()) return j;
        return QApplication::activeWindow();
    }
    static void Avisar(QMessageBox::Icon icone, const QString& t) {
        QMessageBox caixa(icone, Titulo(), t, QMessageBox::NoButton, Dona());
        caixa.setDefaultButton(caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        Vestir(caixa);
        caixa.exec();
    }
};

} // namespace

void UsarDialogosDaTela() {
    CosturaDialogos().DefinirProducao(
        []() -> std::unique_ptr<Dialogos> { return std::make_unique<DialogosQt>(); });
}

// Só para os testes: as caixas de verdade, para conferir os botões.
std::unique_ptr<Dialogos> teste::CriarDialogosDaTela() { return std::make_unique<DialogosQt>(); }

} // namespace plataforma
