#pragma once
// Esperas das animações: bloqueiam a thread da interface, sem tratar entrada.
#include "plataforma/costura.h"

namespace plataforma {

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual void Esperar(int ms) = 0;
};
Costura<Relogio>& CosturaRelogio();

void Esperar(int ms);
void ProcessarMensagens();

} // namespace plataforma
