// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/dubles_dados.h"

namespace plataforma::teste {

// Doubles for dialogs, random draws, the clock and the disk. Confirmar logs the question and uses
// up one queued answer, or says no when the queue is empty; Random takes scripted values first and
// then draws from its own generator. The free functions reach the current double through Garantir,
// which installs it if needed.
bool DialogosRoteirizados::Confirmar(const QString& t) {
    Caixas.push_back({QStringLiteral("confirmar"), t});
    if (Respostas.empty()) return false;
    const bool r = Respostas.front();
    Respostas.pop_front();
    return r;
}

std::vector<QString> DialogosRoteirizados::Erros() const {
    std::vector<QString> r;
    for (const auto& c : Caixas)
        if (c.Tipo == QLatin1String("erro")) r.push_back(c.Texto);
    return r;
}

int SorteiosDeTeste::Random(int n) {
    if (!Roteiro.empty()) {
        const int v = Roteiro.front();
        Roteiro.pop_front();
        // Brings a scripted value into 0..n-1, negatives included: with n = 5, -2 gives (-2 + 5) %
        // 5 = 3, and 7 gives 2.
        return ((v % n) + n) % n;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(g_);
}

void UsarRelogioVirtual(bool ligado) {
    if (ligado) Garantir<RelogioVirtual>(CosturaRelogio());
    else CosturaRelogio().Instalar(nullptr);
}
std::int64_t TempoVirtual() { return Garantir<RelogioVirtual>(CosturaRelogio()).Tempo; }
const std::vector<int>& EsperasFeitas() { return Garantir<RelogioVirtual>(CosturaRelogio()).Esperas; }
void ZerarRelogio() {
    auto& r = Garantir<RelogioVirtual>(CosturaRelogio());
    r.Tempo = 0;
    r.Esperas.clear();
}

void RoteirizarSorteios(std::vector<int> valores) {
    // Replaces whatever was still queued from an earlier script.
    Garantir<SorteiosDeTeste>(CosturaGerador()).Roteiro.assign(valores.begin(), valores.end());
}
void FixarSemente(std::uint64_t semente) { Garantir<SorteiosDeTeste>(CosturaGerador()).Semente(semente); }
void LiberarGerador() { CosturaGerador().Instalar(nullptr); }

void FalharGravacaoApos(qint64 registros) {
    if (registros < 0) CosturaDisco().Instalar(nullptr);
    else Garantir<DiscoComFalhas>(CosturaDisco()).FalharApos = registros;
}

} // namespace plataforma::teste
