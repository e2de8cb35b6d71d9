#pragma once
// Bancos pequenos montados pela própria ferramenta, para os testes.
#include "apoio/apoio.h"
#include "banco.h"
#include "match/questoes.h"

#include <QByteArray>
#include <QString>

namespace apoio {

// Ambiente com as tabelas de questões zeradas antes e depois de cada teste.
class AmbienteBanco : public Ambiente {
protected:
    static constexpr int R = sizeof(TRegQuestao);
    void SetUp() override {
        Ambiente::SetUp();
        ZerarQuestoes();
    }
    void TearDown() override {
        ZerarQuestoes();
        Ambiente::TearDown();
    }
    // Dados que uma partida abre: banco de n questões, legendas vazias, as figurinhas
    // sorteáveis e o espaço vazio do álbum (figuras pequenas), na pasta do programa.
    void CriarDadosDaPartida(int questoes = 10) const;
};

// Figura BMP lisa, verde-escura, do tamanho dado (a figura mínima que o jogo abre).
QByteArray BmpVerde(int largura = 4, int altura = 4);
// Questão i com textos previsíveis ("Pergunta i", "Certa i"...).
banco::Questao QuestaoSimples(int i);
// Banco de n registros compilado com a semente padrão.
QByteArray BancoDe(int n);
// Registro i (contando de 1) dentro dos bytes de um banco.
TRegQuestao& Registro(QByteArray& banco, int i);

} // namespace apoio
