// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arquivos de registros de tamanho fixo, sem cabeçalho, little-endian.
#include "plataforma/costura.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace plataforma {

static_assert(std::endian::native == std::endian::little,
              "os registros são lidos direto da memória: só máquinas little-endian");

// Por que um arquivo não se abriu ou não se gravou, nas palavras do jogador.
enum class Causa {
    Nenhuma,
    Ausente,      // o arquivo (ou a pasta dele) não existe
    NaoComum,     // pasta, canal (FIFO), dispositivo ou soquete no lugar do arquivo
    SemPermissao, // o arquivo ou a pasta não deixam
    SoLeitura,    // a pasta está num disco somente leitura
    DiscoCheio,
    Trocado,      // o arquivo não é mais o que o jogo leu (outro arquivo tomou o nome)
    LinkAlheio,   // um link de outro usuário no caminho: o jogo não o segue
    LinkQuebrado, // um link que aponta para um arquivo que não existe: o jogo não o cria
    Grande,       // muito maior que o que a tabela comporta
    Outra,
};
// Os códigos de erro são os do sistema: errno nos sistemas POSIX, GetLastError no Windows.
Causa CausaDoErro(int erro); // código do sistema -> causa
// A frase do sistema para um código de erro.
QString TextoDoErro(int erro);

// Uma linha que explica a causa de uma abertura que falhou ("O arquivo não existe.").
QString TextoCausaAbertura(Causa causa, int erro = 0);
// A caixa de uma gravação que falhou: o que houve, o arquivo e o que fazer. `caminho` é o
// que se mostra ao jogador.
QString TextoFalhaGravacao(const QString& caminho, Causa causa, int erro = 0);

// Qual arquivo é (dispositivo e inode; no Windows, número de série do volume e índice do
// arquivo): o mesmo nome pode passar a ser outro arquivo.
struct Identidade {
    quint64 Dispositivo = 0;
    quint64 Inode = 0;
    bool Vale() const { return Inode != 0; }
    bool operator==(const Identidade&) const = default;
};

// Resultado de uma regravação: converte-se em bool (true = gravou).
struct Gravacao {
    bool Ok = false;
    Causa Motivo = Causa::Nenhuma;
    int Erro = 0; // o código do sistema, quando houve
    Identidade Id; // o arquivo gravado
    // Gravou, mas nem o dono nem o grupo do arquivo antigo puderam ser mantidos (só POSIX: no
    // Windows o arquivo novo herda as permissões do antigo na troca).
    bool DonoPerdido = false;
    operator bool() const { return Ok; }
};

// O caminho é de um arquivo comum (não pasta, canal, dispositivo nem soquete)? Segue links.
bool ArquivoComum(const QString& caminho);

// Resultado de uma leitura de arquivo de registros.
struct LeituraRegistros {
    bool Aberto = false;    // o arquivo pôde ser aberto
    Causa Motivo = Causa::Nenhuma; // por que não abriu
    int Erro = 0;
    qint64 Lidos = 0;       // registros inteiros entregues
    qint64 Existentes = 0;  // registros inteiros no arquivo (pode passar de Lidos)
    QByteArray Cauda;       // bytes depois do último registro inteiro (lidos só se todos foram)
    Identidade Id;          // o arquivo que foi lido
};

// Links no fim de um caminho só são seguidos quando são do usuário efetivo ou do root (a regra
// que o sistema usa em pastas compartilhadas): um link plantado por outro usuário nunca leva o
// jogo a ler ou gravar outro arquivo. No Windows nenhum link no nome do arquivo é seguido
// (registros_win.cpp diz por quê).
// Devolve se há algo no nome (arquivo, link ou outra coisa), sem seguir links.
bool ExisteNome(const QString& caminho);

// Lê registros inteiros de `tamanho` bytes, do primeiro em diante, entregando cada um a
// `aoLer(indice, bytes)`; `aoLer` devolve false para parar. Uma cauda parcial é ignorada.
// `exigeEscrita`: o arquivo também precisa poder ser aberto para escrita.
// `limite` (em bytes, 0 = sem limite): um arquivo maior não é lido (Causa::Grande).
LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita = false, qint64 limite = 0);

// Regrava o arquivo inteiro de forma atômica (arquivo temporário na mesma pasta, depois
// renomeação, e a pasta sincronizada): uma falha nunca deixa o arquivo pela metade nem perde o
// conteúdo anterior. O arquivo novo fica com o dono, o grupo e as permissões do antigo; um link
// simbólico (do jogador ou do root) continua link, e quem muda é o arquivo para onde ele aponta;
// nada é criado através de um link quebrado. Só arquivo comum é substituído. `antesDeCada` roda antes de cada registro. `cauda`
// vai depois dos registros, como veio (um registro incompleto do fim do arquivo).
Gravacao GravarRegistrosBrutos(const QString& caminho, const char* dados, qsizetype tamanho,
                           qint64 quantidade, const std::function<void(qint64)>& antesDeCada = {},
                           const QByteArray& cauda = {});
// O mesmo, com o conteúdo em pedaços gravados um depois do outro (a tabela, os registros
// guardados além dela, a cauda), sem juntá-los numa cópia. `quantidade` conta os registros
// inteiros de todos os pedaços, para `antesDeCada` e para o disco dos testes.
// `esperada`: a identidade do arquivo que foi lido (ou gravado por último); se o nome agora é de
// outro arquivo, nada é gravado (Causa::Trocado).
Gravacao GravarEmPedacos(const QString& caminho, std::initializer_list<QByteArrayView> pedacos,
                         qint64 quantidade, const std::function<void(qint64)>& antesDeCada = {},
                         const Identidade& esperada = {});

// Disco da regravação: na produção nunca inventa falhas; os testes simulam disco cheio num
// registro ou a troca final recusada.
class Disco {
public:
    virtual ~Disco() = default;
    virtual bool FalharAoGravar(const QString& caminho, qint64 registro) = 0;
    virtual bool FalharAoTrocar(const QString& caminho) = 0;
};
Costura<Disco>& CosturaDisco();

// Nome do temporário de uma regravação: o nome do arquivo + ".gravando." + 6 caracteres.
bool NomeDeTemporario(const QString& nomeDoArquivo, const QString& candidato);
// Apaga os temporários que gravações interrompidas deixaram ao lado de cada arquivo (e ao lado
// do arquivo para onde um link confiável aponta). Só nomes que as gravações criam, só arquivos
// comuns do usuário efetivo, e só nas pastas de `pastasTravadas` (as que a trava do jogo cobre)
// e nas pastas logo dentro delas.
// Devolve quantos apagou.
int LimparTemporarios(const QStringList& arquivos, const QList<Identidade>& pastasTravadas);
// A identidade de uma pasta (inválida se não abre).
Identidade IdentidadeDaPasta(const QString& pasta);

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
Gravacao GravarRegistros(const QString& caminho, std::span<const T> registros,
                     const std::function<void(qint64)>& antesDeCada = {}) {
    static_assert(std::is_trivially_copyable_v<T>);
    return GravarRegistrosBrutos(caminho, reinterpret_cast<const char*>(registros.data()),
                                 sizeof(T), static_cast<qint64>(registros.size()), antesDeCada);
}

} // namespace plataforma
