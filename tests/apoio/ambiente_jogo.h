#pragma once
// O programa inteiro com janelas modais de verdade: os dados da partida, o logo do menu e o
// estado da partida zerado antes e depois; no fim, as janelas que restaram são fechadas.
#include "apoio/apoio_banco.h"
#include "match/uJogo.h"
#include "plataforma/formulario.h"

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

private:
    int questoes_;
};

} // namespace apoio
