#include "apoio/dubles.h"

#include "plataforma/erros.h"

#include <QFileInfo>

namespace plataforma::teste {

void GravadorSom::Tocar(const QString& caminho, ModoSom modo) {
    static const char* nomes[] = {"uma", "laco", "esperar", "parar"};
    Pedidos.push_back(QString::fromLatin1(nomes[static_cast<int>(modo)]) + ':' +
                      QFileInfo(caminho).fileName());
}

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
        return ((v % n) + n) % n;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(g_);
}

namespace {

// O dublê instalado na costura, instalando um novo se lá está outra coisa.
template <class Dubles, class Servico, class... Args>
Dubles& Garantir(Costura<Servico>& c, Args&&... args) {
    if (auto* d = dynamic_cast<Dubles*>(c.Instalado())) return *d;
    auto novo = std::make_unique<Dubles>(std::forward<Args>(args)...);
    auto* p = novo.get();
    c.Instalar(std::move(novo));
    return *p;
}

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
            break;
        }
    if (!f.FimPedido()) {
        NaoFechadas.push_back(f.objectName());
        f.Close();
    }
}

void RoteiroModal::Quando(const QString& nomeForm, std::function<void(TForm&)> roteiro) {
    roteiros_.emplace_back(nomeForm, std::move(roteiro));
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
    Garantir<SorteiosDeTeste>(CosturaGerador()).Roteiro.assign(valores.begin(), valores.end());
}
void FixarSemente(std::uint64_t semente) { Garantir<SorteiosDeTeste>(CosturaGerador()).Semente(semente); }
void LiberarGerador() { CosturaGerador().Instalar(nullptr); }

void DesviarAbertura(std::function<void(const QString&)> abridor) {
    if (!abridor) {
        CosturaNavegador().Instalar(nullptr);
        return;
    }
    Garantir<NavegadorDesviado>(CosturaNavegador()).Abridor = std::move(abridor);
}

void FalharGravacaoApos(qint64 registros) {
    if (registros < 0) CosturaDisco().Instalar(nullptr);
    else Garantir<DiscoComFalhas>(CosturaDisco()).FalharApos = registros;
}

} // namespace plataforma::teste

void FixarLarguraTela(int largura) {
    using namespace plataforma;
    if (largura <= 0) CosturaTela().Instalar(nullptr);
    else teste::Garantir<teste::TelaFixa>(CosturaTela(), largura).LarguraFixa = largura;
}
