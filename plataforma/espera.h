#pragma once
// Esperas das animações: bloqueiam a thread da interface, sem tratar entrada.
#include <cstdint>
#include <vector>

namespace plataforma {

void Esperar(int ms);
void ProcessarMensagens();

namespace teste {
// Relógio virtual: Esperar só soma o tempo e anota a espera, sem dormir.
void UsarRelogioVirtual(bool ligado);
std::int64_t TempoVirtual();
const std::vector<int>& EsperasFeitas();
void ZerarRelogio();
} // namespace teste

} // namespace plataforma
