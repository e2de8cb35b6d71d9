// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Janelas do jogo: formulário sem moldura, mostrado normal ou modal, com os tratadores
// FormCreate/FormShow/FormActivate/FormClose/FormDeactivate/FormDestroy.
#include "plataforma/costura.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QEventLoop;
class QKeyEvent;

namespace plataforma {
class TForm;
bool GuardarCriacao(TForm* f);

class TForm : public QWidget {
    Q_OBJECT
public:
    // `nome`: o da referência global ("fPrin"), usado pelos roteiros de teste.
    explicit TForm(const QString& nome);
    ~TForm() override;

    void Show();
    void Hide();
    // Dentro de uma exibição modal só pede o fim: a janela continua visível até o tratador
    // em curso voltar ao laço modal. Na janela principal encerra o programa.
    void Close();
    int ShowModal();
    // Destrói a janela (rodando FormDestroy); se ela está numa exibição modal, ao fim dela.
    void Release();

    bool EmModal() const { return emModal_; }
    bool FimPedido() const { return fimPedido_; }
    int ModalResult = 0;
    // Centraliza na tela a cada vez que a janela aparece (como as janelas do jogo pedem).
    bool CentralizarAoMostrar = true;

    // Tamanho da área da janela em pixels de projeto.
    void DefinirTamanho(int largura, int altura);
    void Centralizar();
    void Repintar();

    // Um passo da saída animada: pede a janela em `destino`. Onde a janela não se move (Wayland
    // posiciona as janelas sozinho) ou o gerenciador de janelas a segurou noutro lugar, o passo
    // esmaece a janela em vez de movê-la: o tempo da saída é o mesmo. `passo` conta de 0 a
    // `total` - 1. Tudo volta ao normal quando a janela some.
    void PassoDeSaida(const QPoint& destino, int passo, int total);
    bool Esmaecendo() const { return esmaecendo_; }

    virtual void FormCreate() {}
    virtual void FormDestroy() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormClose() {}

    // Soltura de tecla que vale para esta janela: só a de uma tecla cujo aperto ela também
    // viu (em si ou num controle dela). O Enter que fecha uma caixa não chega solto aqui
    // como se fosse desta janela. Tira a tecla da lista das apertadas.
    bool SolturaVale(const QKeyEvent* e);

    // Para o laço modal de produção.
    void DefinirLaco(QEventLoop* l) { laco_ = l; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void AdiantarFiguras();
    void resizeEvent(QResizeEvent* e) override;

private:
    friend void DestruirForm(TForm* f);
    friend void FinalizarFormularios();
    friend class FiltroTeclas;
    void TomarFoco();
    template <class T> friend T* CriarForm(QPointer<T>& referencia);
    void Registrar();
    void AguardarExposicao();
    void FecharAgora();
    void PrepararExibicaoModal(TForm* pai);
    void DesfazerSaida();

    bool emModal_ = false;
    bool fimPedido_ = false;
    bool ativadoUmaVez_ = false;
    bool liberarAoFim_ = false;
    bool destruindo_ = false;
    bool esmaecendo_ = false;
    std::optional<QPoint> saidaPedida_;
    QWidget* veu_ = nullptr;
    QEventLoop* laco_ = nullptr;
    QSet<int> teclasApertadas_;
};

// Cria a janela, guarda-a na referência global (já válida durante FormCreate) e roda
// FormCreate dentro da guarda. A primeira janela criada é a principal. A referência é um
// QPointer: a janela destruída a deixa nula, seja qual for a classe.
template <class T> T* CriarForm(QPointer<T>& referencia) {
    T* f = new T();
    referencia = f;
    f->Registrar();
    GuardarCriacao(f);
    return f;
}

TForm* FormPrincipal();
// Alguma janela está numa exibição modal (as demais não recebem entrada enquanto isso).
bool AlgumaModal();
// A janela do jogo que está por cima na tela: a última exibição modal ainda visível, senão a
// principal (se visível). É a dona das janelas e caixas que se abrem agora.
TForm* JanelaDeCima();
// Destrói agora (FormDestroy, depois delete) e zera a referência global.
void DestruirForm(TForm* f);
// Fim do programa: destrói as janelas que restam, da última criada para a primeira.
void FinalizarFormularios();
// Mostra a janela principal e roda o laço de mensagens até ela fechar. `aoMostrar` roda logo
// depois de ela aparecer e ser ativada (FormActivate inteiro), antes do laço.
int ExecutarAplicacao(const std::function<void()>& aoMostrar = {});
// O fechamento da janela principal foi pedido (o programa termina).
bool TerminoPedido();

// Laço das exibições modais: roda até o formulário pedir o fim. Os testes trocam por roteiros.
class DriverModal {
public:
    virtual ~DriverModal() = default;
    virtual void Rodar(TForm& form) = 0;
};
Costura<DriverModal>& CosturaDriverModal(); // produção: um QEventLoop local

namespace teste {
// Destrói as janelas e zera o estado global delas entre testes.
void ReiniciarFormularios();
} // namespace teste

} // namespace plataforma
