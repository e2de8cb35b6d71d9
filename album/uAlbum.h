// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Álbum de figurinhas do jogador em jogo: páginas de 12, tantas quantas a coleção enche (a
// última com as que sobram). Quem tem a figurinha
// vê a figura; quem não tem, o espaço vazio. Sair do álbum guarda o jogador na lista e regrava
// o arquivo de jogadores.
#include "album/legenda.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <array>
#include <cstdint>

class TfAlbum : public plataforma::TForm {
    Q_OBJECT
public:
    TfAlbum();

    static constexpr int kPorPagina = 12;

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

    std::int32_t Pagina = 1; // página mostrada
    // Figurinhas da coleção que o álbum mostra (de 1 a esta); a lista guarda contadores para
    // 1200, e uma coleção maior só aumenta o álbum.
    int QtdFigurinhas = kFigurinhas;
    // Última página: a da última figurinha da coleção.
    int UltimaPagina() const;

    void FormCreate() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void BitBtn1Click();
    void BitBtn2Click();
    // Home e End: a primeira e a última página que têm figurinha.
    void IrParaPrimeira();
    void IrParaUltima();

    void MostrarPagina(std::int32_t P);
    // "Página 3 de 12: 7 de 12 figurinhas", da página mostrada.
    QString TextoDaPagina() const;
    void NumerarPaineis(std::int32_t P);
    std::int32_t ContarRepetidas() const;
    // Figurinhas diferentes que o jogador tem, entre as que existem.
    int ContarDiferentes() const;

    // Painel e figura da vaga kk (1 a 12), contadas linha a linha.
    plataforma::TPanel* Painel(int kk) const { return paineis_[kk - 1]; }
    plataforma::TImage* Figura(int kk) const { return figuras_[kk - 1]; }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void AtualizarContagens();
    void MostrarDono();
    int Sorteaveis() const;
    std::array<plataforma::TPanel*, kPorPagina> paineis_{};
    std::array<plataforma::TImage*, kPorPagina> figuras_{};
};

// Página do álbum em que a figurinha n aparece.
constexpr int PaginaDaFigurinha(int n) {
    return (n - 1) / TfAlbum::kPorPagina + 1;
}
// Páginas de um álbum com as figurinhas 1 a `figurinhas` (ao menos uma).
constexpr int PaginasDoAlbum(int figurinhas) {
    return figurinhas < 1 ? 1 : PaginaDaFigurinha(figurinhas);
}
// Página da primeira e da última figurinha da coleção (1 a `figurinhas`) que o jogador em
// jogo tem (1 se não tem nenhuma). Contadores além da coleção não contam: não há página
// para eles.
int PrimeiraPaginaComFigurinha(int figurinhas = kFigurinhas);
int UltimaPaginaComFigurinha(int figurinhas = kFigurinhas);
// Título da janela do álbum: "Álbum de Ana" ("Álbum" para um nome vazio).
QString TituloDoAlbum(const QString& nome);

// Mostra, em modal, o álbum do jogador em jogo na página dada (0: a que estava), já
// redesenhada. Uma figura que não abre mostra a caixa de erro, e o álbum abre assim mesmo:
// as figurinhas recém-abertas só são guardadas quando ele é deixado.
void AbrirAlbum(int pagina);
