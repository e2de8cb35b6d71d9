// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Lista de jogadores (sem arquivo, com três jogadores, no cadastro) e o placar final (vitória,
// empate, derrota).
#include "galeria.h"

#include "apoio/dubles.h"

#include "album/jogadores.h"
#include "album/uNome.h"
#include "match/uPlacar.h"
#include "plataforma/formulario.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Roda `antes` e mostra a lista numa pasta de trabalho temporária; grava o PNG e fecha.
void MostrarLista(const QString& nome, const std::function<void()>& antes,
                  const std::function<void()>& naLista = {}) {
    QTemporaryDir pasta;
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    antes();
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fNome"), [&](plataforma::TForm& f) {
        if (naLista) naLista();
        galeria::Gravar(&f, nome);
        f.Close();
    });
    fPrin->Image1Click();
    QDir::setCurrent(anterior);
}

void MostrarPlacar(const QString& nome, int pro, int contra) {
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fPlacar"), [&](plataforma::TForm& f) {
        galeria::Gravar(&f, nome);
        f.Close();
    });
    PartidaAtual().GolsPro = pro;
    PartidaAtual().GolsContra = contra;
    FimDaPartida();
}

void TresJogadores() {
    ZerarJogadores();
    AcrescentarJogador(QStringLiteral("Ana Beatriz"), QStringLiteral("ana.beatriz@exemplo.com.br"));
    AcrescentarJogador(QStringLiteral("Joãozinho"), QStringLiteral("joao@exemplo.com"));
    AcrescentarJogador(QStringLiteral("Maximiliano Fer"),
                       QStringLiteral("maximiliano.fernandes.da.silva@exemplo.com.br"));
    GravarJogadores();
}

} // namespace

QUIQUETA_GALERIA(nome, 50) {
    MostrarLista(QStringLiteral("nome-sem-arquivo"), [] { ZerarJogadores(); });
    MostrarLista(QStringLiteral("nome-tres-jogadores"), TresJogadores);
    MostrarLista(QStringLiteral("nome-cadastro"), TresJogadores, [] {
        fNome->BitBtn1Click();
        fNome->edNome->SetText(QStringLiteral("Carolina"));
        fNome->edeMail->SetText(QStringLiteral("carol@exemplo.com"));
    });
    // Um caractere que o arquivo não guarda, recusado com o aviso.
    MostrarLista(QStringLiteral("nome-caractere-recusado"), TresJogadores, [] {
        fNome->BitBtn1Click();
        fNome->edNome->SetText(QStringLiteral("ore"));
        fNome->edNome->insert(QStringLiteral("Đ"));
    });
    // De volta à lista depois de um cadastro desistido: a linha do alto fala da lista de novo.
    MostrarLista(QStringLiteral("nome-lista-depois-do-cadastro"), TresJogadores);
    ZerarJogadores();
}

QUIQUETA_GALERIA(placar, 55) {
    MostrarPlacar(QStringLiteral("placar-ganhou"), 3, 1);
    MostrarPlacar(QStringLiteral("placar-empatou"), 2, 2);
    MostrarPlacar(QStringLiteral("placar-perdeu"), 1, 3);
}
