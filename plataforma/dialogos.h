#pragma once
// Caixas de diálogo da aplicação: erro, mensagem simples e confirmação Sim/Não.
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace plataforma {

class Dialogos {
public:
    virtual ~Dialogos() = default;
    virtual void Erro(const QString& texto) = 0;     // ícone de erro, botão OK
    virtual void Mensagem(const QString& texto) = 0; // botão OK
    virtual bool Confirmar(const QString& texto) = 0; // ícone de pergunta, Sim/Não
};

void MostrarErro(const QString& texto);
void MostrarMensagem(const QString& texto);
bool Confirmar(const QString& texto);

// "Problemas para abrir o arquivo \r" + variável + ": " + caminho
QString TextoErroAbrir(const QString& variavel, const QString& caminho);
void ErroAbrirArquivo(const QString& variavel, const QString& caminho);

std::unique_ptr<Dialogos> InstalarDialogos(std::unique_ptr<Dialogos> novos);

namespace teste {
// Registra os textos e responde às confirmações com o roteiro (acabado o roteiro: Não).
class DialogosRoteirizados : public Dialogos {
public:
    struct Caixa {
        QString Tipo; // "erro", "mensagem", "confirmar"
        QString Texto;
    };
    std::vector<Caixa> Caixas;
    std::deque<bool> Respostas;
    void Erro(const QString& t) override { Caixas.push_back({QStringLiteral("erro"), t}); }
    void Mensagem(const QString& t) override {
        Caixas.push_back({QStringLiteral("mensagem"), t});
    }
    bool Confirmar(const QString& t) override;
    std::vector<QString> Erros() const;
};
} // namespace teste

} // namespace plataforma
