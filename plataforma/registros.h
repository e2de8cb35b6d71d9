#pragma once
// Arquivos de registros de tamanho fixo, sem cabeçalho, little-endian.
#include "plataforma/costura.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>

namespace plataforma {

static_assert(std::endian::native == std::endian::little,
              "os registros são lidos direto da memória: só máquinas little-endian");

// Resultado de uma leitura de arquivo de registros.
struct LeituraRegistros {
    bool Aberto = false;    // o arquivo pôde ser aberto
    qint64 Lidos = 0;       // registros inteiros entregues
    qint64 Existentes = 0;  // registros inteiros no arquivo (pode passar de Lidos)
    QByteArray Cauda;       // bytes depois do último registro inteiro (lidos só se todos foram)
};

// Lê registros inteiros de `tamanho` bytes, do primeiro em diante, entregando cada um a
// `aoLer(indice, bytes)`; `aoLer` devolve false para parar. Uma cauda parcial é ignorada.
// `exigeEscrita`: o arquivo também precisa poder ser aberto para escrita.
LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita = false);

// Regrava o arquivo inteiro de forma atômica (arquivo temporário na mesma pasta, depois
// renomeação): uma falha nunca deixa o arquivo pela metade nem perde o conteúdo anterior.
// `antesDeCada` roda antes de cada registro (para processar mensagens). `cauda` vai depois dos
// registros, como veio (um registro incompleto do fim do arquivo). Devolve false se falhou.
bool GravarRegistrosBrutos(const QString& caminho, const char* dados, qsizetype tamanho,
                           qint64 quantidade, const std::function<void(qint64)>& antesDeCada = {},
                           const QByteArray& cauda = {});

// Disco da regravação: na produção nunca inventa falhas; os testes simulam disco cheio num
// registro ou a troca final recusada.
class Disco {
public:
    virtual ~Disco() = default;
    virtual bool FalharAoGravar(const QString& caminho, qint64 registro) = 0;
    virtual bool FalharAoTrocar(const QString& caminho) = 0;
};
Costura<Disco>& CosturaDisco();

template <typename T>
LeituraRegistros LerRegistros(const QString& caminho,
                              const std::function<bool(qint64, const T&)>& aoLer,
                              bool exigeEscrita = false) {
    static_assert(std::is_trivially_copyable_v<T>);
    return LerRegistrosBrutos(
        caminho, sizeof(T),
        [&](qint64 i, const char* b) {
            T r;
            std::memcpy(&r, b, sizeof(T));
            return aoLer(i, r);
        },
        exigeEscrita);
}

template <typename T>
bool GravarRegistros(const QString& caminho, std::span<const T> registros,
                     const std::function<void(qint64)>& antesDeCada = {}) {
    static_assert(std::is_trivially_copyable_v<T>);
    return GravarRegistrosBrutos(caminho, reinterpret_cast<const char*>(registros.data()),
                                 sizeof(T), static_cast<qint64>(registros.size()), antesDeCada);
}

} // namespace plataforma
