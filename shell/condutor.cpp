// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Só este arquivo conhece todas as janelas: cria cada uma e faz o que uma pede da outra.
#include "shell/condutor.h"

#include "album/jogadores.h"
#include "album/legenda.h"
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "comum/estado.h"
#include "comum/pedidos.h"
#include "dialogs/fMsg.h"
#include "match/partida.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/aleatorio.h"
#include "plataforma/formulario.h"
#include "plataforma/zeragem.h"
#include "shell/uPrin.h"

#include <QPushButton>
#include <memory>

using plataforma::CriarForm;

namespace {

std::unique_ptr<Partida> NovaPartidaDoJogo() {
    return std::make_unique<Partida>(BancoDoJogo(), plataforma::GeradorDoPrograma());
}

std::unique_ptr<Partida>& Atual() {
    static std::unique_ptr<Partida> p = NovaPartidaDoJogo();
    return p;
}

// Mostra a partida em modal para quem acabou de entrar em jogo. A janela da partida é
// liberada ao fim de toda exibição, também quando ela termina por erro, para que a próxima
// partida comece numa janela nova (e o banco de questões seja regravado agora).
void JogarPartida(const QString& nome) {
    if (!fJogo) CriarForm(fJogo);
    struct Liberar {
        ~Liberar() {
            TfJogo* j = fJogo;
            fJogo = nullptr;
            if (j) j->Release();
        }
    } liberar;
    fJogo->NomeJogador = nome;
    fJogo->ShowModal();
}

class Condutor : public Pedidos {
public:
    Partida& NovaPartida() override {
        // A partida anterior sai depois: uma janela velha ainda pode estar no fim do seu
        // tratador.
        if (Atual()) Atual().release()->deleteLater();
        Atual() = NovaPartidaDoJogo();
        return *Atual();
    }

    void AbrirListaDeJogadores() override {
        CriarJanelasQueFaltam(); // um clique logo na abertura chega antes delas
        fNome->PrepararParaJogar();
        fNome->ShowModal();
    }

    void EntrarEmCampo(const QString& nome) override { JogarPartida(nome); }

    void AbrirAlbumDoJogador() override { AbrirAlbum(PrimeiraPaginaComFigurinha()); }

    void MostrarAjuda(const QString& figura, const QString& textoFechar) override {
        if (!fMensagens) CriarForm(fMensagens);
        fMensagens->MostrarAjuda(figura, textoFechar);
    }

    Cobranca CobrarPenalti(const std::function<void()>& antes) override {
        if (!fAjudaGol) CriarForm(fAjudaGol);
        antes();
        fAjudaGol->ShowModal();
        if (!fAjudaGol) return {};
        return {fAjudaGol->QtdChutes, fAjudaGol->FezGol};
    }

    bool ConfirmarSubstituicao() override {
        if (!fMensagens) CriarForm(fMensagens);
        TfMensagens* dialogo = fMensagens;
        dialogo->bbCancelar->hide();
        // O botão volta para os próximos que usam o diálogo, também se a figura não abrir.
        struct VoltaCancelar {
            TfMensagens* d;
            ~VoltaCancelar() {
                if (d) d->bbCancelar->show();
            }
        } volta{dialogo};
        dialogo->CarregarFigura(QStringLiteral(".\\PastaImgHelp\\ImagemPgt1.jpg"));
        // A resposta guardada pode ser de uma exibição anterior (o diálogo fechado sem botão a
        // deixa como estava): só vale um "SIM" dito agora.
        bool disseSim = false;
        const auto conexao = QObject::connect(dialogo->bbSim, &QPushButton::clicked, dialogo,
                                              [&disseSim] { disseSim = true; });
        dialogo->ShowModal();
        QObject::disconnect(conexao);
        return disseSim && dialogo->Resposta == QLatin1String("S");
    }

    void FimDaPartida() override { ::FimDaPartida(); }

    int AlturaDaPartida() const override { return fJogo ? fJogo->height() : 0; }
};

// Zerada junto com todo o estado global: a partida volta à de antes da primeira.
void ZerarPartidaAtual() { Atual() = NovaPartidaDoJogo(); }
const plataforma::Zeragem kZeragem(plataforma::Etapa::Jogo, "shell/condutor", &ZerarPartidaAtual);

} // namespace

Pedidos& PedidosDoPrograma() {
    static Condutor c;
    return c;
}

Partida& PartidaAtual() { return *Atual(); }

void CriarJanelasQueFaltam() {
    // As legendas não aparecem no menu: são lidas depois dele, antes de qualquer figurinha.
    CarregaLegendasSeFaltam();
    if (!fJogo) CriarForm(fJogo);
    if (!fAjudaGol) CriarForm(fAjudaGol);
    if (!fNome) CriarForm(fNome);
    if (!fMensagens) CriarForm(fMensagens);
    if (!fPlacar) CriarForm(fPlacar);
    if (!fAlbum) CriarForm(fAlbum);
    if (!fPacotinho) CriarForm(fPacotinho);
}

void FimDaPartida() {
    Partida& partida = PartidaAtual();
    const int pro = partida.GolsPro, contra = partida.GolsContra;
    const Premio premio = partida.PremioDaPartida();
    FigurinhasGanhas = static_cast<std::uint8_t>(premio.Figurinhas);
    fPlacar->MostrarResultado(pro, contra, premio);
    partida.Encerrar();
    if (fJogo) fJogo->RecolherPlacar();
    if (fNome) fNome->PrepararAposPartida();
    // A partida fica na tela, atrás do placar, até o tratador que chamou terminar.
    if (fJogo) fJogo->Close();
    fPlacar->AnunciarResultado(pro, contra, FigurinhasGanhas);
    fPlacar->ShowModal();
    partida.ZerarPlacar();
    // As figurinhas ganhas vão para o pacotinho e dele para o álbum do jogador.
    AbrirPacotinhoDaPartida();
}

void AbrirPacotinhoDaPartida() {
    if (FigurinhasGanhas == 0 || !fPacotinho || !fAlbum) return;
    // O pacotinho e o álbum trabalham sobre JogadorAtual, que precisa ser a cópia da posição
    // NumJogadorAtual: a lista pode tê-la trocado pelo último registro do arquivo. Sem jogador
    // em jogo não há onde guardar as figurinhas.
    if (!EscolherJogador(NumJogadorAtual)) return;
    fPacotinho->NovoPacotinho();
    fPacotinho->ShowModal();
    const int nova = fPacotinho->Modelo().PrimeiraNova();
    const int pagina = nova > 0 ? PaginaDaFigurinha(nova) : 0;
    AbrirAlbum(pagina);
}
