// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Janela da partida: a questão com as três opções, a confirmação, a revelação da resposta
// certa, as ajudas e o placar em bolinhas com a torcida.
#include "match/partida.h"
#include "plataforma/controles.h"
#include "plataforma/formulario.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class TfJogo : public plataforma::TForm {
    Q_OBJECT
public:
    TfJogo();

    plataforma::TPanel* Panel1;
    plataforma::TImage* Image1; // fundo: o estádio
    plataforma::TLabel* lbNumQuestao;
    plataforma::TLabel* lbPergunta;
    plataforma::TPanel *p1, *p2, *p3;
    plataforma::TLabel *lbOpA, *lbOpB, *lbOpC;
    plataforma::TLabel *lbOp1, *lbOp2, *lbOp3;
    // Marcadores da revelação, quatro por opção: bola branca, azul, amarela e verde.
    plataforma::TImage *imOp1br, *imOp1az, *imOp1am, *imOp1vd;
    plataforma::TImage *imOp2br, *imOp2az, *imOp2am, *imOp2vd;
    plataforma::TImage *imOp3br, *imOp3az, *imOp3am, *imOp3vd;
    plataforma::TBitBtn* bbAuxilio;
    plataforma::TBitBtn* bbSubst;
    plataforma::TImage* imNao;
    plataforma::TImage* imSim;
    plataforma::TLabel* dbtComplemento;
    plataforma::TPanel* Panel2;
    plataforma::TImage* Imagem;
    plataforma::TPanel* Panel3;
    plataforma::TLabel* lbLegenda;
    plataforma::TImage* imSemSom;
    plataforma::TImage* imComSom;
    plataforma::TImage *imBolaPt1, *imBolaPt2, *imBolaPt3, *imBolaPt4, *imBolaPt5, *imBolaPt6;
    plataforma::TLabel* lbJogador;
    plataforma::TLabel* lbBonus;
    plataforma::TImage *imBolaPerd1, *imBolaPerd2, *imBolaPerd3, *imBolaPerd4, *imBolaPerd5,
        *imBolaPerd6, *imBolaPerd7, *imBolaPerd8;
    plataforma::TImage* imSair;
    plataforma::TTimer* tmBolas;
    // Avisos ao leitor de tela do que muda na partida (não aparece: rótulo vazio de 1 pixel).
    plataforma::TLabel* lbAviso;

    QString NomeJogador; // posto pela lista de jogadores antes de mostrar a janela

    // A partida que esta janela mostra (recebida do condutor ao ser criada).
    Partida& Modelo() const { return *partida_; }
    // Fim da partida, atrás do placar: sem bônus, sem bolinhas dos gols e o jogador no começo.
    void RecolherPlacar();

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormDestroy() override;
    void lbOp1Click(int tag); // as seis etiquetas das opções; tag 1, 2 ou 3
    void imSimClick();
    void imNaoClick();
    void tmBolasTimer();
    void imSairClick();
    void imComSomClick();
    void imSemSomClick();
    void bbAuxilioClick();
    void bbSubstClick();

    // Acessos por número de opção (1 a 3).
    plataforma::TPanel* Painel(int k) const;
    plataforma::TLabel* Letra(int k) const;
    plataforma::TLabel* TextoOpcao(int k) const;
    // Marcador da opção k na fase de cor f (1 branca, 2 azul, 3 amarela, 4 verde).
    plataforma::TImage* Marcador(int k, int f) const;
    plataforma::TImage* BolaPro(int i) const;   // 1 a 6
    plataforma::TImage* BolaContra(int i) const; // 1 a 8

    // Textos variáveis entram por aqui: a fonte diminui até o texto caber no rótulo.
    void MostrarPergunta(const QString& texto);
    void MostrarOpcao(int k, const QString& texto);
    void MostrarComplemento(const QString& texto);
    // Põe o rótulo do jogador com a borda esquerda em x e o texto dado, sem passar das
    // bolinhas dos gols sofridos.
    void PosicionarJogador(int x);
    void DefinirTextoJogador(const QString& texto);
    // Leitor de tela: a questão com as três opções, e qualquer outro aviso.
    void AnunciarQuestao();
    void Avisar(const QString& texto);
    // A revelação corre ou, com a "Explicação até eu continuar", espera a tecla: a questão
    // já acabou e as ajudas não valem mais para ela.
    bool Revelando() const;
    // Esperando Enter, Espaço ou um clique para seguir depois da explicação.
    bool EsperandoContinuar() const { return esperandoContinuar_; }
    // A tecla ou o clique que segue depois da explicação.
    void Continuar();
    // O foco na primeira opção que responde (a janela só quando nenhuma responde).
    void FocarPrimeiraOpcao();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QPointer<Partida> partida_;
    bool esperandoContinuar_ = false;
    bool engolirSoltura_ = false;
    void EncerrarRevelacao();
    void Revelar(); // liga a revelação e o aviso para o leitor de tela
    bool PartidaPodeComecar();
};

// Fases da revelação (globais: seguem de partida em partida).
extern std::int32_t FaseBandeira; // nunca volta a 0: segue de revelação em revelação
extern std::int32_t ContaPiscadas;
extern const QString kTextoNovaRodada;

// Na partida da janela da partida (fJogo): sorteia uma questão e a mostra; sem nenhuma
// sorteável não muda nada e devolve false.
bool SorteiaQuestao();
// As três opções da questão atual em posições sorteadas, na tela; devolve a posição da certa.
int MostraOpcoes();
// Uma das duas opções erradas (diferente de PosCerta), com a mesma chance.
int SorteiaOpcaoErrada();
// Alterna o painel entre a aparência normal e a de escolhido.
void MarcaPainel(plataforma::TPanel* painel);
// Aparência normal nas três opções; nenhuma eliminada.
void LimpaOpcoes();
// Opção k eliminada: painel azul-celeste, letra e texto cinza riscados.
void EliminaOpcao(int k);

// Placar em bolinhas.
void CresceBola(plataforma::TImage* imagem); // 600 ms
void MostraGols(int n);
void MostraGolsSofridos(int n);

// Volta as fases da revelação ao início do programa (para os testes).
void ZerarEstadoPartida();
