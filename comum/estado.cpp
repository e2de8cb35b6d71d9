// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "comum/estado.h"

#include "plataforma/tela.h"
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "plataforma/formulario.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QSettings>
#include <QWidget>
#include <vector>
#include "plataforma/som.h"
#include "plataforma/zeragem.h"
#include <QGuiApplication>
#include <QScreen>
#include <cstring>
#include <optional>

QPointer<TfPrin> fPrin;
QPointer<TfJogo> fJogo;
QPointer<TfAjudaGol> fAjudaGol;
QPointer<TfNome> fNome;
QPointer<TfMensagens> fMensagens;
QPointer<TfPlacar> fPlacar;
QPointer<TfAlbum> fAlbum;
QPointer<TfPacotinho> fPacotinho;

bool SomLigado = false;
std::int32_t FatorEscala = 0;
std::uint8_t FigurinhasGanhas = 0;
QString LinkPropaganda;

QString NomeDoJogo() { return QStringLiteral("Quiqueta 2018"); }
QString TituloDeJanela(const QString& janela) { return NomeDoJogo() + QStringLiteral(" — ") + janela; }

int TamanhoFonteForm(int larguraTela) {
    if (larguraTela >= 600 && larguraTela <= 700) return 7;
    if (larguraTela >= 701 && larguraTela <= 850) return 8;
    if (larguraTela >= 851 && larguraTela <= 1200) return 10;
    return 11;
}

void AjustaForm(plataforma::TForm* form) {
    plataforma::EscalarArvore(form, FatorEscala, 1280);
    plataforma::ProcessarMensagens();
    // Só a fonte da própria janela muda; controles com fonte própria ficam como estão.
    QFont f = form->font();
    f.setPointSize(TamanhoFonteForm(plataforma::LarguraTela()));
    form->setFont(f);
}

namespace {
// As configurações do jogador, na pasta de configurações do usuário (não na do programa,
// que pode nem ser gravável).
QSettings Configuracoes() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quiqueta"),
                     QStringLiteral("Quiqueta"));
}
const QString kChaveSom = QStringLiteral("som/ligado");
const QString kChaveExplicacao = QStringLiteral("partida/explicacao_ate_continuar");
std::optional<bool> gExplicacaoEscolhida; // vazia: o jogador nunca escolheu

std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>>& FigurasDeSom() {
    static std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> v;
    return v;
}

// Todo som do jogo passa por aqui: com a opção desligada nada toca.
const bool kPermissaoSom = (plataforma::DefinirPermissaoSom([] { return SomLigado; }), true);
} // namespace

void DefinirSomLigado(bool ligado) {
    SomLigado = ligado;
    MostrarSomNasFiguras();
    QSettings c = Configuracoes();
    c.setValue(kChaveSom, ligado);
    c.sync();
}

void LerSomGuardado() {
    (void)kPermissaoSom;
    SomLigado = Configuracoes().value(kChaveSom, false).toBool();
}

bool ExplicacaoAteContinuar() {
    return gExplicacaoEscolhida.value_or(plataforma::LeitorDeTelaAtivo());
}

void DefinirExplicacaoAteContinuar(bool ligada) {
    gExplicacaoEscolhida = ligada;
    QSettings c = Configuracoes();
    c.setValue(kChaveExplicacao, ligada);
    c.sync();
}

void LerExplicacaoGuardada() {
    const QVariant v = Configuracoes().value(kChaveExplicacao);
    if (v.isValid()) gExplicacaoEscolhida = v.toBool();
    else gExplicacaoEscolhida.reset();
}

void RegistrarFigurasDeSom(plataforma::TImage* comSom, plataforma::TImage* semSom,
                           plataforma::Som ambiente) {
    comSom->OnClick = [ambiente] { TrocarSom(false, ambiente); };
    semSom->OnClick = [ambiente] { TrocarSom(true, ambiente); };
    auto& v = FigurasDeSom();
    std::erase_if(v, [](const auto& par) { return !par.first || !par.second; });
    v.emplace_back(comSom, semSom);
    // Para o teclado e o leitor de tela: botões com o nome do que mostram.
    plataforma::TornarBotao(semSom, QStringLiteral("Som desligado"));
    plataforma::TornarBotao(comSom, QStringLiteral("Som ligado"));
    semSom->setAccessibleDescription(QStringLiteral("Aperte para ligar o som"));
    comSom->setAccessibleDescription(QStringLiteral("Aperte para desligar o som"));
    // Já na criação da janela as figuras mostram a opção.
    comSom->setVisible(SomLigado);
    semSom->setVisible(!SomLigado);
}

void TrocarSom(bool ligado, plataforma::Som ambiente) {
    DefinirSomLigado(ligado);
    if (ligado) plataforma::TocarSomEmLaco(ambiente);
    else plataforma::PararSom();
}

void MostrarSomNasFiguras() {
    for (const auto& [com, sem] : FigurasDeSom()) {
        if (!com || !sem) continue;
        // Quem tinha o foco numa das duas passa para a que aparece.
        // (o foco da janela, mesmo que ela não seja a ativa agora)
        const QWidget* foco = com->window()->focusWidget();
        const bool tinhaFoco = foco == com || foco == sem;
        com->setVisible(SomLigado);
        sem->setVisible(!SomLigado);
        if (tinhaFoco) (SomLigado ? com : sem)->setFocus();
    }
}

void RetomarAmbiente(plataforma::Som ambiente) {
    if (SomLigado) plataforma::TocarSomEmLaco(ambiente);
}

void ZerarEstadoCompartilhado() {
    SomLigado = false;
    gExplicacaoEscolhida.reset();
    FatorEscala = 0;
    FigurinhasGanhas = 0;
    LinkPropaganda.clear();
}

// Zerada junto com todo o estado global.
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Jogo, "comum/estado",
                                   &ZerarEstadoCompartilhado);
}
