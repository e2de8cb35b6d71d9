// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/dubles.h"

#include "plataforma/erros.h"

#include <QFileInfo>

namespace plataforma::teste {

// Puts controllable doubles in place of sound, the modal loop, the browser and the screen width.
// Sound requests become text entries a test can compare. While a RoteiroModal is installed, its
// Encaminha hands modal windows to Rodar, which logs the name, runs the matching script and closes
// what was left open. The helpers at the end install a double on demand or remove it.
void GravadorSom::Tocar(const QString& caminho, ModoSom modo) {
    // Indexed by the numeric value of ModoSom, so the order here must follow that enum.
    static const char* nomes[] = {"uma", "laco", "esperar", "parar"};
    Pedidos.push_back(QString::fromLatin1(nomes[static_cast<int>(modo)]) + ':' +
                      QFileInfo(caminho).fileName());
}

namespace {

class Encaminha : public DriverModal {
public:
    explicit Encaminha(RoteiroModal* r) : r_(r) {}
    void Rodar(TForm& f) override { r_->Rodar(f); }
    const RoteiroModal* Dono() const { return r_; }

private:
    RoteiroModal* r_;
};

} // namespace

RoteiroModal::RoteiroModal() {
    anterior_ = CosturaDriverModal().Instalar(std::make_unique<Encaminha>(this));
}

RoteiroModal::~RoteiroModal() {
    // Só devolve o laço anterior se ainda é este roteiro que está instalado.
    if (auto* e = dynamic_cast<Encaminha*>(CosturaDriverModal().Instalado()); e && e->Dono() == this)
        CosturaDriverModal().Instalar(std::move(anterior_));
}

void RoteiroModal::Rodar(TForm& f) {
    Mostradas.push_back(f.objectName());
    for (auto& [nome, roteiro] : roteiros_)
        if (nome == f.objectName()) {
            Guardar([&, &r = roteiro] { r(f); }); // clang 14 não captura vínculo estruturado
            // The first script registered for a name wins; a later one for the same window is not
            // reached.
            break;
        }
    // A window without a script also gets here still open, so it too is listed in NaoFechadas.
    if (!f.FimPedido()) {
        NaoFechadas.push_back(f.objectName());
        f.Close();
    }
}

void RoteiroModal::Quando(const QString& nomeForm, std::function<void(TForm&)> roteiro) {
    roteiros_.emplace_back(nomeForm, std::move(roteiro));
}

void DesviarAbertura(std::function<void(const QString&)> abridor) {
    if (!abridor) {
        CosturaNavegador().Instalar(nullptr);
        return;
    }
    Garantir<NavegadorDesviado>(CosturaNavegador()).Abridor = std::move(abridor);
}

} // namespace plataforma::teste

void FixarLarguraTela(int largura) {
    using namespace plataforma;
    if (largura <= 0) CosturaTela().Instalar(nullptr);
    else teste::Garantir<teste::TelaFixa>(CosturaTela(), largura).LarguraFixa = largura;
}
