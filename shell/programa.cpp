// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programa.h"

#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/registros.h"
#include "plataforma/fontes.h"
#include "plataforma/formulario.h"
#include "plataforma/pastadados.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/trava.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace {
void NomearAplicacao(QApplication& app) {
    app.setApplicationName(NomeDoJogo());
    // Sem nome de exibição: o Qt o acrescentaria ao fim de cada título, que já começa por ele.
    // O lançador instalado tem este nome: no Wayland é a identidade das janelas (app_id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quiqueta.Quiqueta"));
}

// Plataformas sem tela de verdade (offscreen, minimal): uma caixa modal ali nunca seria
// fechada por ninguém; o aviso vai para a saída de erros.
bool TemTelaVisivel() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

} // namespace

DepoisDePintadaEAtivada::DepoisDePintadaEAtivada(QWidget* janela, std::function<void()> f)
    : QObject(janela), f_(std::move(f)) {
    janela->installEventFilter(this);
}

void DepoisDePintadaEAtivada::Ativada() {
    ativada_ = true;
    Tentar();
}

bool DepoisDePintadaEAtivada::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint) {
        o->removeEventFilter(this);
        pintada_ = true;
        Tentar();
    }
    return false;
}

void DepoisDePintadaEAtivada::Tentar() {
    if (!pintada_ || !ativada_ || pedida_) return;
    pedida_ = true;
    QTimer::singleShot(0, this, [this] {
        f_();
        deleteLater();
    });
}

void IniciarMenu(QApplication& app) {
    NomearAplicacao(app);
    LerSomGuardado();
    LerExplicacaoGuardada();
    plataforma::CriarForm(fPrin);
}

void IniciarQuiqueta(QApplication& app) {
    IniciarMenu(app);
    CriarJanelasQueFaltam();
}

int ExecutarQuiqueta(QApplication& app) {
    NomearAplicacao(app);
    // Antes de ler ou criar qualquer arquivo: sem pasta do programa conhecida ou sem a trava, o
    // jogo avisa e sai sem tocar em nada.
    if (plataforma::PastaPrograma().isEmpty()) {
        if (TemTelaVisivel()) plataforma::UsarDialogosDaTela();
        plataforma::MostrarErro(TextoPastaInutilizavel());
        return 1;
    }
    // Enquanto a trava e a pasta de dados são preparadas, as fontes do menu são registradas.
    plataforma::AdiantarFontes(TfPrin::kFontes);
    // A linha das fontes usa o Qt: termina antes dele, saia o jogo por onde sair.
    struct FimDasFontes {
        ~FimDasFontes() { plataforma::TerminarAquecimento(); }
    } fimDasFontes;
    // A pasta de dados do jogador (instalação que ele não pode gravar) nasce antes, para
    // receber a trava; as cópias dos dados são feitas já com a trava.
    QString erroDados = plataforma::CriarPastaDados();
    TravaDoJogo trava;
    if (erroDados.isEmpty() && trava.Travar() != TravaDoJogo::Resultado::Travada) {
        if (TemTelaVisivel()) plataforma::UsarDialogosDaTela();
        if (trava.Mensagem().startsWith(QStringLiteral("O Quiqueta já está aberto")))
            plataforma::MostrarMensagem(trava.Mensagem());
        else
            plataforma::MostrarErro(trava.Mensagem());
        return 1;
    }
    // Com a trava na mão nenhuma outra cópia está gravando: o que sobrou de gravações
    // interrompidas é lixo.
    if (erroDados.isEmpty()) plataforma::LimparTemporarios(ArquivosRegravados(), trava.Pastas());
    if (erroDados.isEmpty()) erroDados = plataforma::PrepararPastaDados();
    if (!erroDados.isEmpty()) {
        if (TemTelaVisivel()) plataforma::UsarDialogosDaTela();
        plataforma::MostrarErro(plataforma::TextoPastaDadosRuim(erroDados));
        return 1;
    }
    // O menu aparece antes: as outras janelas (e as legendas, com a sua caixa se faltarem) só
    // vêm depois que ele está pintado e ativado.
    IniciarMenu(app);
    QPointer<DepoisDePintadaEAtivada> resto;
    if (fPrin) resto = new DepoisDePintadaEAtivada(fPrin, CriarJanelasQueFaltam);
    return plataforma::ExecutarAplicacao([&resto] {
        if (resto) resto->Ativada();
    });
}

QString TextoPastaInutilizavel() {
    return QStringLiteral("Não foi possível achar a pasta do Quiqueta: o nome dela não pode ser "
                          "usado neste sistema.\r"
                          "O jogo não vai abrir, e nada foi gravado. Mova a pasta do jogo para "
                          "uma pasta de nome simples e abra de novo.");
}
