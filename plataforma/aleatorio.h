#pragma once
// Gerador único do programa. Os testes instalam uma sequência roteirizada ou uma semente fixa.
#include <cstdint>
#include <vector>

namespace plataforma {

void Randomize();             // nova semente a partir do relógio
int Random(int n);            // uniforme em 0..n-1 (0 quando n <= 0)

namespace teste {
// Os próximos sorteios devolvem estes valores, em ordem (cada um reduzido a 0..n-1);
// acabada a lista, volta o gerador comum. Randomize não mexe no roteiro.
void RoteirizarSorteios(std::vector<int> valores);
// Semente fixa; Randomize passa a não trocar a semente enquanto estiver fixa.
void FixarSemente(std::uint64_t semente);
void LiberarGerador();
} // namespace teste

} // namespace plataforma
