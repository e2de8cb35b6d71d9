// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uma cobrança de pênalti, sem janela: o goleiro que anda ao acaso na linha do gol, a mira do
// batedor, a força, a bola que sobe reto, os chutes e o desfecho. A janela lê daqui e só
// mostra; cada abertura da janela é uma cobrança nova. Posições em pixels da janela escalada.
#include "match/regras.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>

class Cobranca : public QObject {
    Q_OBJECT
public:
    // Sorteio uniforme de 0 a n-1 (n > 0): o gerador da plataforma no jogo, um semeado nos testes.
    using Sorteio = std::function<int(int)>;

    // Onde as figuras estão na janela já escalada, quando ela é criada.
    struct Campo {
        int LarguraJanela = 0;
        QRect Gol, Goleiro, Batedor, Bola; // a bola no começo de todo chute
    };

    // O goleiro passa de uma cobrança para a seguinte: cada uma começa com ele onde a anterior
    // o deixou, andando para o mesmo lado.
    struct Goleiro {
        int Esquerda = 0; // onde está agora
        int Pos = 0;      // aonde vai no próximo passo
        bool Direita = false;
    };

    enum class Lado { Esquerda, Meio, Direita };

    // Primeira cobrança: o goleiro parte do meio do gol.
    Cobranca(const Campo& campo, Sorteio sorteio, QObject* pai = nullptr);
    Cobranca(const Campo& campo, const Goleiro& goleiro, Sorteio sorteio, QObject* pai = nullptr);

    std::int32_t PosGoleiro() const { return goleiro_.Pos; }
    bool GoleiroDireita() const { return goleiro_.Direita; }
    std::int32_t PosBola() const { return posBola_; }
    std::int32_t TopoBolaInicial() const { return campo_.Bola.top(); }
    std::int32_t Forca() const { return forca_; }
    std::int32_t QtdChutes() const { return qtdChutes_; }
    bool FezGol() const { return fezGol_; }
    bool Decidida() const { return decidida_; }
    // O que a partida faz com esta cobrança, do jeito que ela está.
    DesfechoPenalti Desfecho() const { return DesfechoDoPenalti(qtdChutes_, fezGol_); }

    const Campo& Medidas() const { return campo_; }
    Goleiro GoleiroAtual() const { return goleiro_; }
    int EsquerdaGoleiro() const { return goleiro_.Esquerda; }
    int EsquerdaBatedor() const { return batedor_; }
    QPoint Bola() const { return bola_; }
    // Para quem não vê: o batedor pelo lugar de onde partiu, o goleiro pelo terço do gol.
    Lado LadoDoBatedor() const;
    Lado LadoDoGoleiro() const;

    static constexpr int kForcaMaxima = 5;

    // Um passo do goleiro (a cada 100 ms): vai para onde o passo anterior mandou e sorteia o
    // próximo. Parado depois da decisão.
    void PassoDoGoleiro();
    // Um passo da bola no ar (a cada 10 ms); o passo que chega ao goleiro decide o chute.
    void PassoDaBola();
    // Todo chute conta, também com a bola já no ar; depois da decisão nenhum conta.
    bool Chutar();

    void MirarEsquerda();
    void MirarDireita();
    void MirarNoLimiteEsquerdo();
    void MirarNoLimiteDireito();
    // A bola volta para o lado do batedor (toda tecla solta faz isso).
    void AlinharBola();

    void MudarForca(int delta);
    void DefinirForca(int forca);

    // Põe o goleiro parado num lugar, para montar uma cena (testes e galeria).
    void ColocarGoleiro(int esquerda, bool direita);

signals:
    void GoleiroMudou(int esquerda);
    void BatedorMudou(int esquerda);
    void BolaMudou(QPoint topoEsquerdo);
    void ForcaMudou(int forca);
    void Chutou(int qtdChutes);
    // Emitido com o estado já final: a bola na rede ou no goleiro.
    void Decidiu(bool gol);

private:
    void MoverBatedor(int esquerda);
    int LimiteEsquerdo() const { return campo_.LarguraJanela / 3; }
    int LimiteDireito() const { return (campo_.LarguraJanela / 3) * 2 - 10; }

    Campo campo_;
    Sorteio sorteio_;
    Goleiro goleiro_;
    int batedor_ = 0;
    QPoint bola_;
    std::int32_t posBola_ = 0;
    std::int32_t forca_ = 0;
    std::int32_t qtdChutes_ = 0;
    bool fezGol_ = false;
    bool decidida_ = false;
};
