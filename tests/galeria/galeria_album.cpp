// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Pacotinho (antes e depois de abrir cinco figurinhas, e um de uma figurinha depois do de cinco)
// e o álbum de uma jogadora (página 1 vazia, página 2 com as figurinhas 13 e 14, uma página
// cheia, a última página).
#include "galeria.h"

#include "apoio/dubles.h"

#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/uAlbum.h"
#include "album/uPacotinho.h"
#include "plataforma/formulario.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

namespace {

// Uma jogadora em jogo, numa pasta de trabalho temporária (o arquivo de jogadores fica lá).
struct PastaDeJogo {
    QTemporaryDir pasta;
    QString anterior = QDir::currentPath();
    PastaDeJogo() {
        QDir::setCurrent(pasta.path());
        ZerarJogadores();
        AcrescentarJogador(QStringLiteral("Ana Beatriz"), QStringLiteral("ana@exemplo.com.br"));
        EscolherJogador(1);
    }
    ~PastaDeJogo() {
        ZerarJogadores();
        QDir::setCurrent(anterior);
    }
};

void MostrarAlbum(const QString& nome, int pagina) {
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fAlbum"), [&](plataforma::TForm& f) {
        galeria::Gravar(&f, nome);
        f.Close();
    });
    AbrirAlbum(pagina);
}

} // namespace

// O pacotinho de uma partida, como AbrirPacotinhoDaPartida o mostra.
void MostrarPacotinho(int ganhas, const std::function<void(plataforma::TForm&)>& roteiro) {
    FigurinhasGanhas = static_cast<std::uint8_t>(ganhas);
    fPacotinho->NovoPacotinho();
    plataforma::teste::RoteiroModal driver;
    driver.Quando(QStringLiteral("fPacotinho"), roteiro);
    fPacotinho->ShowModal();
    FigurinhasGanhas = 0;
}

QUIQUETA_GALERIA(pacotinho, 70) {
    PastaDeJogo jogo;
    MostrarPacotinho(5, [](plataforma::TForm& f) {
        galeria::Gravar(&f, QStringLiteral("pacotinho-antes"));
        fPacotinho->BitBtn1Click();
        galeria::Gravar(&f, QStringLiteral("pacotinho-depois"));
        f.Close();
    });
    // O seguinte, de uma figurinha só: as vagas não guardam as cinco do anterior.
    MostrarPacotinho(1, [](plataforma::TForm& f) {
        fPacotinho->BitBtn1Click();
        galeria::Gravar(&f, QStringLiteral("pacotinho-uma-depois-de-cinco"));
        f.Close();
    });
}

QUIQUETA_GALERIA(album, 75) {
    PastaDeJogo jogo;
    MostrarAlbum(QStringLiteral("album-pagina1-vazia"), 1);
    JogadorAtual.Figurinhas(13) = 1;
    JogadorAtual.Figurinhas(14) = 3;
    MostrarAlbum(QStringLiteral("album-pagina2"), 2);
    for (int n = 25; n <= 36; ++n)
        JogadorAtual.Figurinhas(n) = 1;
    MostrarAlbum(QStringLiteral("album-pagina-cheia"), 3);
    // A última página: as últimas figurinhas que saem e as vagas além da coleção.
    for (int n = (PaginasDoAlbum(kFigurinhas) - 1) * TfAlbum::kPorPagina + 1;
         n <= kFigurinhasSorteaveis; ++n)
        JogadorAtual.Figurinhas(n) = 1;
    MostrarAlbum(QStringLiteral("album-ultima-pagina"), PaginasDoAlbum(kFigurinhas));
}
