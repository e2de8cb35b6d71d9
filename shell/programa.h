// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entrada do jogo: trava as pastas, abre o menu, pede ao condutor as outras janelas e roda o
// laço de mensagens.
#include "shell/condutor.h"

#include <QObject>
#include <QString>
#include <functional>

class QApplication;
class QWidget;

// Chama a função uma vez, quando a janela já foi pintada (filhos incluídos) e ativada, na volta
// ao laço: uma caixa que ela mostre aparece sobre a janela inteira. No X a pintura vem antes da
// ativação (que põe o logotipo do menu); sem tela, depois. Morre com a janela.
class DepoisDePintadaEAtivada : public QObject {
public:
    DepoisDePintadaEAtivada(QWidget* janela, std::function<void()> f);
    void Ativada();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Tentar();
    std::function<void()> f_;
    bool pintada_ = false, ativada_ = false, pedida_ = false;
};

// Título, fontes e as oito janelas (o menu primeiro: é a janela principal).
void IniciarQuiqueta(QApplication& app);
// Só o título e o menu; as outras janelas vêm com CriarJanelasQueFaltam.
void IniciarMenu(QApplication& app);
// Trava as pastas do jogo (outra cópia aberta: avisa e devolve 1 sem tocar em arquivo nenhum),
// depois abre o menu e roda o laço até ele fechar; as demais janelas são criadas logo depois
// que o menu está pintado e ativado. Devolve o código de saída.
int ExecutarQuiqueta(QApplication& app);
// O aviso de quando a pasta do programa não pode ser achada pelo nome.

QString TextoPastaInutilizavel();
