// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Álbum de figurinhas do jogador em jogo: páginas de 12, tantas quantas a coleção enche (a
// última com as que sobram). Quem tem a figurinha
// vê a figura; quem não tem, o espaço vazio. Sair do álbum guarda o jogador na lista e regrava
// o arquivo de jogadores.
#include "album/colecao.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <array>
#include <cstdint>

class TfAlbum : public plataforma::TForm {
    Q_OBJECT
public:
    TfAlbum();

    static constexpr int kPorPagina = Album::kPorPagina;

    plataforma::TPanel *pn01, *pn02, *pn03, *pn04, *pn05, *pn06, *pn07, *pn08, *pn09, *pn10, *pn11,
        *pn12;
    plataforma::TImage *im01, *im02, *im03, *im04, *im05, *im06, *im07, *im08, *im09, *im10, *im11,
        *im12;
    plataforma::TBitBtn* BitBtn1; // "Anterior"
    plataforma::TBitBtn* BitBtn2; // "Próxima"
    plataforma::TBitBtn* BitBtn3; // "Ver"
    plataforma::TPanel* Panel2;
    plataforma::TStaticText* StaticText4; // "Repetidas"
    plataforma::TStaticText* stRepet;
    plataforma::TPanel* Panel3;
    plataforma::TStaticText* StaticText6; // "Ocultas"
    plataforma::TStaticText* StaticText5;
    plataforma::TPanel* Panel1;
    plataforma::TStaticText* StaticText2; // "Pág. "
    plataforma::TStaticText* stPag;
    // Quantas figurinhas diferentes o jogador tem, das que existem ("37 de 138").
    plataforma::TStaticText* stDiferentes;
    plataforma::TImage* imFundo;
    plataforma::TLabel* lbDono;  // "Álbum de"
    plataforma::TLabel* lbNome;  // nome do jogador em jogo
    // Aviso ao leitor de tela da página virada (rótulo vazio de 1 pixel).
    plataforma::TLabel* lbAviso;

    // O álbum que a janela mostra: o do jogador em jogo, com a página aberta.
    Album& Modelo() { return album_; }
    const Album& Modelo() const { return album_; }

    void FormCreate() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void BitBtn1Click();
    void BitBtn2Click();
    // Home e End: a primeira e a última página que têm figurinha.
    void IrParaPrimeira();
    void IrParaUltima();

    void MostrarPagina(std::int32_t P);
    // "Página 3 de 12: 7 de 12 figurinhas", da página aberta.
    QString TextoDaPagina() const;
    void NumerarPaineis(std::int32_t P);

    // Painel e figura da vaga kk (1 a 12), contadas linha a linha.
    plataforma::TPanel* Painel(int kk) const { return paineis_[kk - 1]; }
    plataforma::TImage* Figura(int kk) const { return figuras_[kk - 1]; }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void AtualizarContagens();
    void MostrarDono();
    Album album_{JogadorAtual};
    std::array<plataforma::TPanel*, kPorPagina> paineis_{};
    std::array<plataforma::TImage*, kPorPagina> figuras_{};
};

// Página da primeira figurinha da coleção que o jogador em jogo tem (1 se não tem nenhuma).
int PrimeiraPaginaComFigurinha();
// Título da janela do álbum: "Álbum de Ana" ("Álbum" para um nome vazio).
QString TituloDoAlbum(const QString& nome);

// Mostra, em modal, o álbum do jogador em jogo na página dada (0: a que estava), já
// redesenhada. Uma figura que não abre mostra a caixa de erro, e o álbum abre assim mesmo:
// as figurinhas recém-abertas só são guardadas quando ele é deixado.
void AbrirAlbum(int pagina);
