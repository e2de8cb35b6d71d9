// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// bancoquest: ferramenta de quem escreve bancos de questões. Compila fontes legíveis (UTF-8)
// no arquivo de registros do jogo, verifica bancos e fontes, lista, limpa as marcas de
// questão feita e gera o arquivo de legendas das figurinhas.
#include "match/questoes.h"
#include "match/decodifica.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>
#include <vector>

namespace banco {

struct Problema {
    QString Onde; // "arquivo.txt:12" ou "registro 7"
    QString Texto;
    bool Erro = true; // false = aviso
};

// Uma questão lida da fonte: os cinco textos, o nível, a linha de cada um e o tema (a última
// linha "# tema:" do arquivo antes dela).
struct Questao {
    QString Textos[5]; // pergunta, certa, errada 1, errada 2, explicação
    int Nivel = kNivelNenhum;
    int Linhas[6] = {0, 0, 0, 0, 0, 0}; // a sexta é a do nível
    QString Arquivo;
    QString Tema;
};

// Capacidade (em caracteres Windows-1252) e nome de cada um dos cinco campos; NomeCampo(5) é
// a linha do nível.
int Capacidade(int campo);
QString NomeCampo(int campo);
// Nome do nível na fonte ("fácil", "médio", "difícil"); vazio para kNivelNenhum.
QString NomeNivel(int nivel);
// O nível escrito na fonte (sem diferenciar maiúsculas); kNivelNenhum se não é um dos três.
int LerNivel(const QString& texto);

// Quantas questões de cada nível (índice = nível; 0 = sem nível).
struct Contagem {
    int PorNivel[4] = {0, 0, 0, 0};
    int Total() const { return PorNivel[0] + PorNivel[1] + PorNivel[2] + PorNivel[3]; }
    void Somar(int nivel) { ++PorNivel[nivel >= 0 && nivel <= 3 ? nivel : 0]; }
};
// Relatório dos níveis: no total, por arquivo e por tema (em ordem de nome).
QString RelatorioDeNiveis(const std::vector<Questao>& questoes);
// Uma linha "N (fácil A, médio B, difícil C)" de uma contagem, com as porcentagens.
QString LinhaDeContagem(const Contagem& c);

// Lê uma fonte de questões. Problemas de formato e de texto vão para `problemas`.
std::vector<Questao> LerFonte(const QByteArray& conteudo, const QString& arquivo,
                              std::vector<Problema>& problemas);
// Problemas de conteúdo entre questões: perguntas repetidas, opção certa igual a uma errada,
// erradas iguais, textos vazios.
void VerificarQuestoes(const std::vector<Questao>& questoes, std::vector<Problema>& problemas);

// Gerador determinístico das chaves: a mesma semente dá sempre os mesmos bytes.
constexpr std::uint64_t kSementePadrao = 20220101;
class Gerador {
public:
    explicit Gerador(std::uint64_t semente) : g_(semente) {}
    int Ate(int n) { return static_cast<int>(g_() % static_cast<std::uint64_t>(n)); }

private:
    std::mt19937_64 g_;
};

// Chave nova de 10 caracteres, sempre utilizável e com deslocamento diferente de zero.
QByteArray GerarChave(Gerador& g);

// Monta o registro `numero` (NumRegistro = numero, não feita, enchimento zero).
TRegQuestao CompilarQuestao(const Questao& q, int numero, Gerador& g);
QByteArray CompilarBanco(const std::vector<Questao>& questoes, std::uint64_t semente);

// Verifica os bytes de um banco.
std::vector<Problema> VerificarBanco(const QByteArray& bytes);
// Texto do banco como o jogo mostrará, no próprio formato das fontes, com o resumo.
QString ListarBanco(const QByteArray& bytes);
// Quantas questões de cada nível um banco tem (um byte que não é nível conta como sem nível).
Contagem NiveisDoBanco(const QByteArray& bytes);
// Zera as marcas de questão feita (só os bytes que valem 1); devolve quantas limpou.
int LimparMarcas(QByteArray& bytes);

// Lê a fonte de legendas e devolve o arquivo de registros de 160 bytes.
QByteArray CompilarLegendas(const QByteArray& conteudo, const QString& arquivo,
                            std::vector<Problema>& problemas);

// Programa inteiro: argumentos sem o nome do programa; saída e erros em UTF-8.
int Principal(const QStringList& args, QString& saida, QString& erros);

} // namespace banco
