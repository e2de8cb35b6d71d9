#include "plataforma/formulario.h"

#include "plataforma/controles.h"
#include "plataforma/erros.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace plataforma {
namespace {

std::vector<TForm*>& Vivas() {
    static std::vector<TForm*> v;
    return v;
}
TForm* gPrincipal = nullptr;
bool gTermino = false;
bool gNoLacoPrincipal = false;

void LacoReal(TForm& f) {
    QEventLoop laco;
    f.DefinirLaco(&laco);
    if (!f.FimPedido()) laco.exec();
    f.DefinirLaco(nullptr);
}

DriverModal& Driver() {
    static DriverModal d = LacoReal;
    return d;
}

} // namespace

TForm::TForm(const QString& nome) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

TForm::~TForm() {
    auto& v = Vivas();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (gPrincipal == this) gPrincipal = nullptr;
    if (referencia_ && *referencia_ == this) *referencia_ = nullptr;
}

void TForm::Registrar(TForm** referencia) {
    referencia_ = referencia;
    Vivas().push_back(this);
    if (!gPrincipal) gPrincipal = this;
}

bool GuardarCriacao(TForm* f) {
    return Guardar([f] { f->FormCreate(); });
}

void TForm::DefinirTamanho(int largura, int altura) { resize(largura, altura); }

void TForm::Centralizar() {
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
}

void TForm::Repintar() {
    if (isVisible()) repaint();
}

void TForm::AguardarExposicao() {
    // A janela precisa estar na tela antes de uma ativação que anima e espera.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QElapsedTimer t;
    t.start();
    while (windowHandle() && !windowHandle()->isExposed() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void TForm::Show() {
    if (!isVisible()) {
        Guardar([this] { FormShow(); });
        if (CentralizarAoMostrar) Centralizar();
        setVisible(true);
        raise();
        activateWindow();
    }
    // A principal é ativada uma vez, ao aparecer pela primeira vez.
    if (this == gPrincipal && !ativadoUmaVez_) {
        ativadoUmaVez_ = true;
        AguardarExposicao();
        Guardar([this] { FormActivate(); });
    }
}

void TForm::Hide() { setVisible(false); }

void TForm::Close() {
    if (emModal_) {
        fimPedido_ = true;
        if (laco_) laco_->exit(0);
        return;
    }
    FecharAgora();
}

void TForm::FecharAgora() {
    Guardar([this] { FormClose(); });
    setVisible(false);
    if (this == gPrincipal) {
        gTermino = true;
        // Só há laço principal a encerrar dentro de ExecutarAplicacao.
        if (gNoLacoPrincipal) QCoreApplication::exit(0);
    }
}

int TForm::ShowModal() {
    if (emModal_) { // já em exibição modal: só volta a aparecer
        setVisible(true);
        return ModalResult;
    }
    emModal_ = true;
    fimPedido_ = false;
    ModalResult = 0;
    if (!isVisible()) {
        Guardar([this] { FormShow(); });
        if (CentralizarAoMostrar) Centralizar();
    }
    setVisible(true);
    raise();
    activateWindow();
    ativadoUmaVez_ = true;
    AguardarExposicao();
    Guardar([this] { FormActivate(); });
    if (!fimPedido_) Driver()(*this);
    emModal_ = false;
    Guardar([this] { FormClose(); });
    Guardar([this] { FormDeactivate(); });
    setVisible(false);
    const int r = ModalResult;
    if (liberarAoFim_) DestruirForm(this);
    return r;
}

void TForm::Release() {
    if (emModal_) {
        liberarAoFim_ = true;
        return;
    }
    DestruirForm(this);
}

void TForm::closeEvent(QCloseEvent* e) {
    // Fechar pelo sistema (Alt+F4) segue as mesmas regras de Close.
    e->ignore();
    if (!destruindo_) Guardar([this] { Close(); });
}

void TForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AplicarAlinhamento(this);
}

void DestruirForm(TForm* f) {
    if (!f || f->destruindo_) return;
    f->destruindo_ = true;
    Guardar([f] { f->FormDestroy(); });
    delete f;
}

void FinalizarFormularios() {
    while (!Vivas().empty()) DestruirForm(Vivas().back());
}

TForm* FormPrincipal() { return gPrincipal; }
bool TerminoPedido() { return gTermino; }

int ExecutarAplicacao() {
    if (!gPrincipal) return 0;
    gPrincipal->Show();
    int r = 0;
    if (!gTermino) {
        gNoLacoPrincipal = true;
        r = QApplication::exec();
        gNoLacoPrincipal = false;
    }
    FinalizarFormularios();
    return r;
}

DriverModal InstalarDriverModal(DriverModal novo) {
    DriverModal velho = Driver();
    Driver() = novo ? std::move(novo) : DriverModal(LacoReal);
    return velho;
}

teste::RoteiroModal::RoteiroModal() {
    anterior_ = InstalarDriverModal([this](TForm& f) {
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
    });
}

teste::RoteiroModal::~RoteiroModal() { InstalarDriverModal(anterior_); }

void teste::RoteiroModal::Quando(const QString& nomeForm, std::function<void(TForm&)> roteiro) {
    roteiros_.emplace_back(nomeForm, std::move(roteiro));
}

void teste::ReiniciarFormularios() {
    FinalizarFormularios();
    gPrincipal = nullptr;
    gTermino = false;
}

} // namespace plataforma
