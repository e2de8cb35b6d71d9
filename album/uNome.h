// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lista de jogadores: a porta da partida. Duplo clique num nome, ou cadastro de um jogador
// novo com nome e e-mail; a lista carrega o arquivo ao aparecer e o regrava ao sair.
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

class TfNome : public plataforma::TForm {
    Q_OBJECT
public:
    TfNome();

    plataforma::TPanel* Panel1;
    plataforma::TImage* Image1;
    plataforma::TLabel* lbDescr;
    plataforma::TEdit* edNome;
    plataforma::TEdit* edeMail;
    plataforma::TStringGrid* sgJogadores;
    plataforma::TBitBtn* BitBtn1;
    plataforma::TImage* Image2;
    plataforma::TBitBtn* btAlbum; // "Álbum": o álbum do jogador marcado na lista
    // Aviso curto quando o jogador digita um caractere que o arquivo não guarda.
    plataforma::TLabel* lbAviso;

    // O convite no campo do nome: o da abertura pelo menu e o que fica depois de uma partida.
    void PrepararParaJogar();
    void PrepararAposPartida();

    void FormCreate() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void edNomeKeyPress(QChar& Key);
    void edeMailKeyPress(QChar& Key);
    void sgJogadoresDblClick();
    void BitBtn1Click();
    void Image2Click();
    void btAlbumClick();
    void sgJogadoresKeyPress(QChar& Key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MostrarJogadores();
    void AvisarCaractere(plataforma::TEdit* ed, const QString& recusado);
};
