// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O programa inteiro com janelas modais de verdade: os dados da partida e o logo do menu (o
// estado global volta ao do arranque antes e depois, pelo ambiente comum).
#include "apoio/apoio_banco.h"
#include "match/uJogo.h"
#include "comum/estado.h"
#include "shell/condutor.h"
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
    }
    // Abre o jogo como o programa (do zero, como num novo arranque) e mostra o menu.
    void AbrirPrograma() {
        NovoArranque();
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
