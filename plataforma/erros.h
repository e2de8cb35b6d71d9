// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Erros que sobem até a guarda dos tratadores de evento e aparecem na caixa de erro.
#include <QString>
#include <functional>
#include <stdexcept>

namespace plataforma {

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromStdString(what()); }
};
// Texto que não se converte (ex.: chave com caractere que não é dígito).
class ErroConversao : public Erro {
    using Erro::Erro;
};
// Arquivo que não abre ou não se lê (figura, por exemplo).
class ErroArquivo : public Erro {
    using Erro::Erro;
};
// Falha de entrada e saída ao gravar.
class ErroES : public Erro {
    using Erro::Erro;
};
// Falha que já foi explicada ao jogador numa caixa própria: a guarda só para o tratador, sem
// outra caixa.
class ErroJaAvisado : public ErroES {
    using ErroES::ErroES;
};

// Roda um tratador de evento: um erro que escapa dele vai para a caixa de erro da aplicação
// e o programa segue. Devolve false se o tratador parou por erro.
bool Guardar(const std::function<void()>& tratador);

} // namespace plataforma
