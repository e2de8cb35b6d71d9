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

std::unique_ptr<Dialogos>& Atuais() {
    static std::unique_ptr<Dialogos> d = std::make_unique<DialogosQt>();
    return d;
}

} // namespace

void MostrarErro(const QString& texto) { Atuais()->Erro(texto); }
void MostrarMensagem(const QString& texto) { Atuais()->Mensagem(texto); }
bool Confirmar(const QString& texto) { return Atuais()->Confirmar(texto); }

QString TextoErroAbrir(const QString& variavel, const QString& caminho) {
    return QStringLiteral("Problemas para abrir o arquivo \r") + variavel + QStringLiteral(": ") +
           caminho;
}

void ErroAbrirArquivo(const QString& variavel, const QString& caminho) {
    MostrarErro(TextoErroAbrir(variavel, caminho));
}

std::unique_ptr<Dialogos> InstalarDialogos(std::unique_ptr<Dialogos> novos) {
    auto velhos = std::move(Atuais());
    Atuais() = novos ? std::move(novos) : std::make_unique<DialogosQt>();
    return velhos;
}

bool teste::DialogosRoteirizados::Confirmar(const QString& t) {
    Caixas.push_back({QStringLiteral("confirmar"), t});
    if (Respostas.empty()) return false;
    const bool r = Respostas.front();
    Respostas.pop_front();
    return r;
}

std::vector<QString> teste::DialogosRoteirizados::Erros() const {
    std::vector<QString> r;
    for (const auto& c : Caixas)
        if (c.Tipo == QLatin1String("erro")) r.push_back(c.Texto);
    return r;
}

} // namespace plataforma
