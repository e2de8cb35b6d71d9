#pragma once
// O programa inteiro com janelas modais de verdade: os dados da partida, o logo do menu e o
// estado da partida zerado antes e depois; no fim, as janelas que restaram são fechadas.
#include "apoio/apoio_banco.h"
#include "match/uJogo.h"
#include "plataforma/formulario.h"
#include "shell/estado.h"
#include "shell/programa.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace apoio {

class AmbienteJogo : public AmbienteBanco {
protected:
    explicit AmbienteJogo(int questoes) : questoes_(questoes) {}
    void SetUp() override {
        AmbienteBanco::SetUp();
        CriarDadosDaPartida(questoes_);
        CriarNoPrograma("ImgPatroc/LogoDROV.bmp", BmpVerde(60, 20));
        roteiro_.reset(); // janelas modais de verdade
        ZerarEstadoPartida();
    }
    void TearDown() override {
        plataforma::teste::ReiniciarFormularios();
        AmbienteBanco::TearDown();
        ZerarEstadoPartida();
    }
    // Abre o jogo como o programa (do zero, como num novo arranque) e mostra o menu.
    void AbrirPrograma() {
        plataforma::teste::ReiniciarFormularios();
        ZerarQuestoes();
        ZerarEstadoCompartilhado();
        ZerarEstadoPartida();
        plataforma::teste::RoteirizarSorteios({99}); // o menu não se desenrola
        IniciarQuiqueta(*static_cast<QApplication*>(QCoreApplication::instance()));
        fPrin->Show();
    }

    // As figuras de ajuda que o pênalti e as caixas de explicação carregam.
    void CriarFigurasDeAjuda() {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(QDir().mkpath(Programa("PastaImgHelp")));
        for (const char* nome : {"ImagemExp1.jpg", "ImagemExp14.jpg", "ImagemPgt1.jpg"})
            ASSERT_TRUE(img.save(Programa(QStringLiteral("PastaImgHelp/") + nome), "JPG"));
    }

private:
    int questoes_;
};

} // namespace apoio
