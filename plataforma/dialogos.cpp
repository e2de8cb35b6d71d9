// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/dialogos.h"

#include <QSet>
#include <cstdio>

namespace plataforma {
namespace {

// Sends errors, messages and questions to whichever Dialogos CosturaDialogos currently holds.
// Until another is installed or set as production, text goes to stderr and questions get No. A set
// of failure types already shown, emptied by NovaExibicao, keeps a repeated failure from opening
// another box.
class DialogosSemTela : public Dialogos {
public:
    void Erro(const QString& t) override { Escrever(t); }
    void Mensagem(const QString& t) override { Escrever(t); }
    bool Confirmar(const QString& t) override {
        Escrever(t);
        // The inherited Escolher calls this, so without a screen it picks the second option.
        return false;
    }

private:
    static void Escrever(const QString& t) {
        // Works on a copy because replace edits in place; a bare \r would make a terminal
        // overwrite the line before it.
        std::fprintf(stderr, "%s\n", qPrintable(QString(t).replace(u'\r', u'\n')));
    }
};

} // namespace

Costura<Dialogos>& CosturaDialogos() {
    static Costura<Dialogos> c([]() -> std::unique_ptr<Dialogos> { return std::make_unique<DialogosSemTela>(); });
    return c;
}

void MostrarErro(const QString& texto) { CosturaDialogos()->Erro(texto); }
void MostrarMensagem(const QString& texto) { CosturaDialogos()->Mensagem(texto); }
bool Confirmar(const QString& texto) { return CosturaDialogos()->Confirmar(texto); }

bool Escolher(const QString& texto, const QString& primeiro, const QString& segundo) {
    return CosturaDialogos()->Escolher(texto, primeiro, segundo);
}

QString TextoErroAbrir(const QString& variavel, const QString& caminho, const QString& causa) {
    QString t = QStringLiteral("Problemas para abrir o arquivo \r") + variavel +
                QStringLiteral(": ") + caminho;
    if (!causa.isEmpty()) t += u'\r' + causa;
    return t;
}

void ErroAbrirArquivo(const QString& variavel, const QString& caminho, const QString& causa) {
    MostrarErro(TextoErroAbrir(variavel, caminho, causa));
}

namespace {
QSet<QString>& JaMostrados() {
    static QSet<QString> s;
    return s;
}
} // namespace

bool MostrarErroUmaVez(const QString& tipo, const QString& texto) {
    if (JaMostrados().contains(tipo)) return false;
    // Recorded before the box opens, so the same failure arising while it is up returns false.
    JaMostrados().insert(tipo);
    MostrarErro(texto);
    return true;
}

void NovaExibicao() { JaMostrados().clear(); }

} // namespace plataforma
