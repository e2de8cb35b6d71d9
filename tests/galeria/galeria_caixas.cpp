// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As caixas de mensagem da tela, com o visual do jogo: o aviso da opção eliminada, a pergunta
// de sair da partida e um erro de arquivo. São as caixas de produção, fotografadas abertas.
#include "galeria.h"

#include "plataforma/dialogos.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Fotografa a caixa que abrir em seguida e a fecha pelo botão padrão.
void FotografarProxima(const QString& nome) {
    QTimer::singleShot(0, [nome] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) {
            galeria::Falhou(QStringLiteral("%1: a caixa não abriu").arg(nome));
            return;
        }
        galeria::Gravar(caixa, nome);
        if (caixa->defaultButton()) caixa->defaultButton()->click();
        else caixa->close();
    });
}

} // namespace

QUIQUETA_GALERIA(caixas, 90) {
    const auto caixas = plataforma::teste::CriarDialogosDaTela();
    FotografarProxima(QStringLiteral("caixa-opcao-eliminada"));
    caixas->Mensagem(QStringLiteral("Não escolha a opção que já foi eliminada"));
    FotografarProxima(QStringLiteral("caixa-sair-do-jogo"));
    caixas->Confirmar(QStringLiteral("Deseja mesmo sair deste jogo?"));
    FotografarProxima(QStringLiteral("caixa-erro-arquivo"));
    caixas->Erro(plataforma::TextoErroAbrir(QStringLiteral("NomeArqLegenda"),
                                            QStringLiteral("/jogo/PastaImg/LegendasImg.Dat")));
}
