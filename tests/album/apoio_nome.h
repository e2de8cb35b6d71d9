// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Apoio dos testes da lista de jogadores: registros montados à mão e os gestos do jogador
// na janela (cliques e teclas pelo laço de eventos).
#include "apoio/apoio_banco.h"
#include "registros_jogador.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace plataforma {
class TStringGrid;
}

namespace apoio {

// Ambiente com a pasta do programa pronta para abrir o menu (logo, ajuda, legendas vazias).
class AmbienteLista : public AmbienteBanco {
protected:
    void SetUp() override;
    // Cria as janelas como o programa e mostra o menu (sem revelação).
    void AbrirJogo();
    QString Arquivo() const; // .\DROVAlbum.dvs da pasta de trabalho
    QByteArray Lido() const { return LerArquivo(Arquivo()); }
    void Gravar(const QByteArray& b) const { GravarArquivo(Arquivo(), b); }
    // Gestos do jogador.
    static void Clicar(QWidget* w);
    static void Digitar(QWidget* w, const QString& texto);
    static void Enter(QWidget* w);
    static void Esc(QWidget* w);
    static void DuploCliqueNaLinha(plataforma::TStringGrid* g, int linha);
    void Jogar(); // clique em "Jogar" no menu
};

} // namespace apoio
