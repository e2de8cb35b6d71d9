// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penalty/cobranca.h"

#include "penalty/regras.h"

#include <algorithm>
#include <utility>

namespace {

// Os passos e margens abaixo são pixels da janela, sem escala.
constexpr int kMargemGoleiro = 3;
constexpr int kVoltaGoleiro = 60; // ao passar de um limite volta de 0 a 59
constexpr int kPassoGoleiro = 25; // entre os limites anda de 0 a 24
constexpr int kPassoMira = 5;
constexpr int kBolaAntesDoBatedor = 6;
constexpr int kBolaNaRede = 30;

// O goleiro da primeira cobrança, no meio do gol (a conta é a de sempre, com a esquerda do gol
// descontada da largura: 142 no tamanho de projeto).
Cobranca::Goleiro NoMeio(const Cobranca::Campo& c) {
    const int pos = c.Gol.x() + (c.Gol.width() - c.Gol.x()) / 2;
    return {pos, pos, false};
}

} // namespace

Cobranca::Cobranca(const Campo& campo, Sorteio sorteio, QObject* pai)
    : Cobranca(campo, NoMeio(campo), std::move(sorteio), pai) {}

Cobranca::Cobranca(const Campo& campo, const Goleiro& goleiro, Sorteio sorteio, QObject* pai)
    : QObject(pai), campo_(campo), sorteio_(std::move(sorteio)), goleiro_(goleiro),
      batedor_(campo.LarguraJanela / 2 - campo.Batedor.width() / 2),
      bola_(batedor_ - kBolaAntesDoBatedor, campo.Bola.top()), posBola_(campo.Bola.top()) {}

void Cobranca::PassoDoGoleiro() {
    if (decidida_) return;
    goleiro_.Esquerda = goleiro_.Pos;
    emit GoleiroMudou(goleiro_.Esquerda);
    const int l = campo_.Gol.x(), w = campo_.Gol.width(), k = campo_.Goleiro.width();
    // O teste vem antes do passo: o goleiro passa até 24 pixels de um limite antes de voltar.
    if (goleiro_.Pos < l + kMargemGoleiro) {
        goleiro_.Pos += sorteio_(kVoltaGoleiro);
        goleiro_.Direita = true;
    } else if (goleiro_.Pos >= l + w - k) {
        goleiro_.Pos -= sorteio_(kVoltaGoleiro);
        goleiro_.Direita = false;
    } else {
        const int passo = sorteio_(kPassoGoleiro);
        goleiro_.Pos += goleiro_.Direita ? passo : -passo;
    }
}

void Cobranca::PassoDaBola() {
    if (decidida_ || qtdChutes_ == 0) return;
    bola_.setY(posBola_);
    emit BolaMudou(bola_);
    posBola_ -= ::PassoDaBola(forca_);
    const QRect& g = campo_.Goleiro;
    if (!BolaChegouAoGoleiro(posBola_, g.y(), g.height())) return;
    // Decide com o goleiro e a bola onde estão à vista agora.
    const QSize b = campo_.Bola.size();
    fezGol_ = !GoleiroDefende(goleiro_.Esquerda, g.width(), bola_.x(), b.width());
    if (fezGol_)
        bola_.setY(posBola_ - kBolaNaRede);
    else
        bola_ = {goleiro_.Esquerda + (g.width() - b.width()) / 2,
                 g.y() + (g.height() - b.height()) / 2};
    decidida_ = true;
    emit Decidiu(fezGol_);
}

bool Cobranca::Chutar() {
    if (decidida_) return false;
    ++qtdChutes_;
    emit Chutou(qtdChutes_);
    return true;
}

Cobranca::Lado Cobranca::LadoDoBatedor() const {
    // Um sexto da mira para cada lado ainda é o meio.
    const int wf = campo_.LarguraJanela;
    const int desvio = batedor_ - (wf / 2 - campo_.Batedor.width() / 2);
    return desvio < -wf / 18 ? Lado::Esquerda : desvio > wf / 18 ? Lado::Direita : Lado::Meio;
}

Cobranca::Lado Cobranca::LadoDoGoleiro() const {
    const int de = campo_.Gol.x(), ate = campo_.Gol.x() + campo_.Gol.width() - campo_.Goleiro.width();
    if (ate <= de) return Lado::Meio;
    const int terco = std::clamp((goleiro_.Esquerda - de) * 3 / (ate - de + 1), 0, 2);
    return static_cast<Lado>(terco);
}

void Cobranca::MoverBatedor(int esquerda) {
    batedor_ = esquerda;
    emit BatedorMudou(batedor_);
    AlinharBola();
}

// O limite é conferido antes do passo: uma seta pode parar 5 pixels além dele.
void Cobranca::MirarEsquerda() {
    MoverBatedor(batedor_ >= LimiteEsquerdo() ? batedor_ - kPassoMira : batedor_);
}

void Cobranca::MirarDireita() {
    MoverBatedor(batedor_ <= LimiteDireito() ? batedor_ + kPassoMira : batedor_);
}

void Cobranca::MirarNoLimiteEsquerdo() { MoverBatedor(LimiteEsquerdo()); }

void Cobranca::MirarNoLimiteDireito() { MoverBatedor(LimiteDireito()); }

void Cobranca::AlinharBola() {
    bola_.setX(batedor_ - kBolaAntesDoBatedor);
    emit BolaMudou(bola_);
}

void Cobranca::MudarForca(int delta) { DefinirForca(forca_ + delta); }

void Cobranca::DefinirForca(int forca) {
    forca_ = std::clamp(forca, 0, kForcaMaxima);
    emit ForcaMudou(forca_);
}

void Cobranca::ColocarGoleiro(int esquerda, bool direita) {
    goleiro_ = {esquerda, esquerda, direita};
    emit GoleiroMudou(esquerda);
}
