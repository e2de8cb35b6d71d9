// Caixas de diálogo da tela: as janelas do jogo as instalam como as de produção.
#include "plataforma/dialogos.h"

#include <QApplication>
#include <QMessageBox>

namespace plataforma {
namespace {

class DialogosQt : public Dialogos {
public:
    void Erro(const QString& t) override {
        QMessageBox::critical(QApplication::activeWindow(), Titulo(), t);
    }
    void Mensagem(const QString& t) override {
        QMessageBox::information(QApplication::activeWindow(), Titulo(), t);
    }
    bool Confirmar(const QString& t) override {
        return QMessageBox::question(QApplication::activeWindow(), Titulo(), t,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

private:
    static QString Titulo() { return QApplication::applicationName(); }
};

} // namespace

void UsarDialogosDaTela() {
    CosturaDialogos().DefinirProducao(
        []() -> std::unique_ptr<Dialogos> { return std::make_unique<DialogosQt>(); });
}

} // namespace plataforma
