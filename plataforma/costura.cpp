#include "plataforma/costura.h"

#include "plataforma/dialogos.h"

namespace plataforma {

std::vector<std::function<void()>>& detalhe::Restauradores() {
    static std::vector<std::function<void()>> v;
    return v;
}

void RestaurarServicos() {
    for (const auto& r : detalhe::Restauradores()) r();
    NovaExibicao();
}

} // namespace plataforma
