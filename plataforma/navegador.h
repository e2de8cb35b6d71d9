#pragma once
#include <QString>
#include <functional>

namespace plataforma {

// Abre um endereço da web no navegador. Só http e https; endereço vazio não faz nada;
// nunca passa por linha de comando. Devolve true se o pedido foi entregue ao sistema.
bool AbrirEndereco(const QString& endereco);

namespace teste {
// Troca quem abre de fato (nullptr volta ao sistema); o teste vê o endereço aceito.
void DesviarAbertura(std::function<void(const QString&)> abridor);
} // namespace teste

} // namespace plataforma
