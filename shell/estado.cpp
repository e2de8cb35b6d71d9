#include "shell/estado.h"

#include "plataforma/caminhos.h"
#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/espera.h"
#include "plataforma/formulario.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstring>

TfPrin* fPrin = nullptr;
TfJogo* fJogo = nullptr;
TfAjudaGol* fAjudaGol = nullptr;
TfNome* fNome = nullptr;
TfMensagens* fMensagens = nullptr;
TfPlacar* fPlacar = nullptr;
TfAlbum* fAlbum = nullptr;
TfPacotinho* fPacotinho = nullptr;

bool SomLigado = false;
std::int32_t FatorEscala = 0;
TLegenda TabLegendas[kMaxLegendas];
QString NomeArqLegenda;
std::uint8_t FigurinhasGanhas = 0;
QString LinkPropaganda;

namespace {
int gLarguraFixa = 0;
}

int TamanhoFonteForm(int larguraTela) {
    if (larguraTela >= 600 && larguraTela <= 700) return 7;
    if (larguraTela >= 701 && larguraTela <= 850) return 8;
    if (larguraTela >= 851 && larguraTela <= 1200) return 10;
    return 11;
}

int LarguraTela() {
    if (gLarguraFixa > 0) return gLarguraFixa;
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().width() : 1280;
}

void FixarLarguraTela(int largura) { gLarguraFixa = largura; }

void AjustaForm(plataforma::TForm* form) {
    plataforma::EscalarArvore(form, FatorEscala, 1280);
    plataforma::ProcessarMensagens();
    // Só a fonte da própria janela muda; controles com fonte própria ficam como estão.
    QFont f = form->font();
    f.setPointSize(TamanhoFonteForm(LarguraTela()));
    form->setFont(f);
}

void CarregaLegendas() {
    NomeArqLegenda = plataforma::CaminhoPrograma(QStringLiteral("PastaImg\\LegendasImg.Dat"));
    std::memset(TabLegendas, 0, sizeof TabLegendas);
    const auto r = plataforma::LerRegistros<TLegenda>(
        NomeArqLegenda, [](qint64 i, const TLegenda& reg) {
            if (i >= kMaxLegendas) return false; // o que passa da tabela fica de fora
            TabLegendas[i] = reg;
            plataforma::ProcessarMensagens();
            return true;
        });
    if (!r.Aberto)
        plataforma::ErroAbrirArquivo(QStringLiteral("NomeArqLegenda"),
                                     QDir::toNativeSeparators(NomeArqLegenda));
}

void ZerarEstadoCompartilhado() {
    SomLigado = false;
    FatorEscala = 0;
    std::memset(TabLegendas, 0, sizeof TabLegendas);
    NomeArqLegenda.clear();
    FigurinhasGanhas = 0;
    LinkPropaganda.clear();
    ZerarJogadores();
}
