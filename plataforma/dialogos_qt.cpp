// Caixas de diálogo da tela: as janelas do jogo as instalam como as de produção.
#include "plataforma/dialogos.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plataforma {
namespace {

// Os botões com o texto em português: os padrões do Qt viriam em inglês sem tradução carregada.
class DialogosQt : public Dialogos {
public:
    void Erro(const QString& t) override { Avisar(QMessageBox::Critical, t); }
    void Mensagem(const QString& t) override { Avisar(QMessageBox::Information, t); }
    bool Confirmar(const QString& t) override {
        QMessageBox caixa(QMessageBox::Question, Titulo(), t, QMessageBox::NoButton,
                          QApplication::activeWindow());
        QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole); // também o Esc
        caixa.setDefaultButton(sim);
        caixa.exec();
        return caixa.clickedButton() == sim;
    }

private:
    static QString Titulo() { return QApplication::applicationName(); }
    static void Avisar(QMessageBox::Icon icone, const QString& t) {
        QMessageBox caixa(icone, Titulo(), t, QMessageBox::NoButton, QApplication::activeWindow());
        caixa.setDefaultButton(caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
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
