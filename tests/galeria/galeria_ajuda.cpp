// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Diálogo como confirmação e como ajuda em dois assuntos; o pênalti esperando o chute, com
// força 3, com a bola no ar, defendido e gol.
#include "galeria.h"

#include "apoio/dubles.h"

#include "dialogs/fMsg.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/caminhos.h"
#include "plataforma/formulario.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QFileInfo>

using plataforma::TForm;

namespace {

// Saída de som que fotografa o pênalti quando um som síncrono toca: é o único momento em
// que a mensagem de gol ou de defesa aparece.
class Fotografo : public plataforma::SaidaSom {
public:
    QString Nome;
    void Tocar(const QString&, plataforma::ModoSom modo) override {
        if (modo == plataforma::ModoSom::Esperar && !Nome.isEmpty())
            galeria::Gravar(fAjudaGol, Nome);
    }
    void Parar() override {}
};

// Os temporizadores andam só pelos passos dados aqui, para a figura sair sempre igual.
void Congelar() {
    fAjudaGol->tGoleiro->SetInterval(24 * 3600 * 1000);
    fAjudaGol->tBola->SetInterval(24 * 3600 * 1000);
}

void Cobrar(bool defender, const QString& nome) {
    Congelar();
    auto foto = std::make_unique<Fotografo>();
    foto->Nome = nome;
    auto anterior = plataforma::CosturaSom().Instalar(std::move(foto));
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fAjudaGol"), [defender](TForm&) {
        // Goleiro na frente da bola, ou no canto oposto.
        const int goleiro = defender ? fAjudaGol->imBola->x() - 10 : fAjudaGol->imGol->x() + 4;
        fAjudaGol->CobrancaAtual().ColocarGoleiro(goleiro, false);
        fAjudaGol->shForca1MouseDown(fAjudaGol->shForca4);
        fAjudaGol->imJogadorClick();
        for (int i = 0; i < 400 && fAjudaGol->tBola->Enabled(); ++i)
            fAjudaGol->tBola->Disparar();
    });
    fAjudaGol->ShowModal();
    plataforma::CosturaSom().Instalar(std::move(anterior));
}

} // namespace

QUIQUETA_GALERIA(mensagens_confirmacao, 60) {
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fMensagens"), [](TForm& f) {
        galeria::Gravar(&f, QStringLiteral("mensagens-confirmacao"));
        f.Close();
    });
    fMensagens->bbCancelar->hide();
    fMensagens->Image2->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral(".\\PastaImgHelp\\ImagemPgt1.jpg")));
    fMensagens->ShowModal();
    fMensagens->bbCancelar->show();
}

QUIQUETA_GALERIA(mensagens_ajuda, 61) {
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fMensagens"), [](TForm& f) {
        fMensagens->bbExp8Click(fMensagens->bbExp3);
        galeria::Gravar(&f, QStringLiteral("mensagens-ajuda-auxilio"));
        // As páginas do fim da partida: o caminho até o menu e o placar com o prêmio.
        fMensagens->bbExp8Click(fMensagens->bbExp7);
        galeria::Gravar(&f, QStringLiteral("mensagens-ajuda-finalizar"));
        fMensagens->bbExp8Click(fMensagens->bbExp8);
        galeria::Gravar(&f, QStringLiteral("mensagens-ajuda-placar"));
        fMensagens->bbExp8Click(fMensagens->bbExp5);
        fMensagens->imComSomClick();
        galeria::Gravar(&f, QStringLiteral("mensagens-ajuda-album-sem-musica"));
        fMensagens->imSemSomClick();
        f.Close();
    });
    fMensagens->bbCancelar->SetCaption(QStringLiteral("voltar"));
    fMensagens->bbSim->hide();
    fMensagens->bbNao->hide();
    fMensagens->Image2->CarregarArquivo(
        plataforma::CaminhoPrograma(QStringLiteral(".\\PastaImgHelp\\ImagemExp1.jpg")));
    fMensagens->ShowModal();
    fMensagens->bbSim->show();
    fMensagens->bbNao->show();
}

QUIQUETA_GALERIA(penalti, 62) {
    Congelar();
    plataforma::teste::RoteiroModal roteiro;
    roteiro.Quando(QStringLiteral("fAjudaGol"), [](TForm& f) {
        galeria::Gravar(&f, QStringLiteral("penalti-esperando"));
        fAjudaGol->shForca1MouseDown(fAjudaGol->shForca3);
        fAjudaGol->Image3Click();
        fAjudaGol->Image3Click();
        galeria::Gravar(&f, QStringLiteral("penalti-forca3"));
        fAjudaGol->imJogadorClick();
        for (int i = 0; i < 25; ++i)
            fAjudaGol->tBola->Disparar();
        galeria::Gravar(&f, QStringLiteral("penalti-voo"));
        fAjudaGol->imSairClick();
    });
    fAjudaGol->ShowModal();
    Cobrar(true, QStringLiteral("penalti-defendido"));
    Cobrar(false, QStringLiteral("penalti-gol"));
    fAjudaGol->tGoleiro->SetInterval(100);
    fAjudaGol->tBola->SetInterval(10);
}
