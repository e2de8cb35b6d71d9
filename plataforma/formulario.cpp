// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/formulario.h"

#include "plataforma/controles.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/kit.h"
#include "plataforma/zeragem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

namespace plataforma {
namespace {

std::vector<TForm*>& Vivas() {
    static std::vector<TForm*> v;
    return v;
}
// Exibições modais em curso, da mais antiga para a mais nova.
std::vector<TForm*>& Modais() {
    static std::vector<TForm*> v;
    return v;
}
void Tirar(std::vector<TForm*>& v, const TForm* f) {
    v.erase(std::remove(v.begin(), v.end(), f), v.end());
}

// No Wayland quem põe a janela no lugar é o compositor: move() não tem efeito.
bool PosicaoDaTelaManda() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
TForm* gPrincipal = nullptr;
bool gTermino = false;
bool gNoLacoPrincipal = false;

class LacoReal : public DriverModal {
public:
    void Rodar(TForm& f) override {
        QEventLoop laco;
        f.DefinirLaco(&laco);
        if (!f.FimPedido()) laco.exec();
        f.DefinirLaco(nullptr);
    }
};

} // namespace

// Filtro da aplicação. Anota, para cada janela, as teclas cujo aperto chegou a ela mesma (direto,
// ou subindo de um controle que não o usou). Um aperto que um controle usou (o Enter num botão)
// não conta.
class FiltroTeclas : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress)
            if (auto* f = qobject_cast<TForm*>(o))
                if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
                    f->teclasApertadas_.insert(static_cast<QKeyEvent*>(e)->key());
        if (PosicaoDaTelaManda() && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show))
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                Vigiar(e->type() == QEvent::WindowActivate && w != QApplication::activeModalWidget());
        return false;
    }

private:
    // No Wayland o compositor pode pôr por cima e ativar uma janela que a modal bloqueia (um
    // clique nela): o jogo pareceria travado. Um cliente não pode se pôr por cima, e o pedido
    // de ativação vira só um aviso em compositores como o sway; uma janela que reaparece, sim,
    // vem por cima e com o foco. No X o próprio Qt passa o foco à modal.
    // O aviso de ativação pode chegar atrasado, ou nem chegar (o Qt já tinha a dona como ativa
    // quando a modal abriu sem receber o foco): enquanto há modal, a vigia confere de tempos em
    // tempos quem tem o foco, em vez de depender só do aviso.
    // `ja`: uma janela bloqueada acabou de ser ativada (o clique do jogador): devolve já. Uma
    // modal que acaba de abrir ainda espera o foco do compositor: só a vigia a confere.
    void Vigiar(bool ja) {
        if (!vigia_) {
            vigia_ = new QTimer(this);
            vigia_->setInterval(kIntervaloVigia);
            connect(vigia_, &QTimer::timeout, this, [this] { Conferir(false); });
        }
        // A própria reaparição passa por aqui (Show): só o clique do jogador zera as tentativas.
        if (ja) tentativas_ = 0;
        if (!vigia_->isActive()) vigia_->start();
        if (ja) QTimer::singleShot(0, this, [this] { Conferir(true); });
    }
    void Conferir(bool ja) {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) {
            vigia_->stop();
            return;
        }
        if (m != modal_) {
            modal_ = m;
            tentativas_ = 0;
            vezesFora_ = 0;
        }
        // Foco fora do jogo (outro programa) é do jogador: nada a devolver.
        QWindow* foco = QGuiApplication::focusWindow();
        if (!m->isVisible() || !foco || foco == m->windowHandle()) {
            tentativas_ = 0;
            vezesFora_ = 0;
            return;
        }
        // Sem aviso, só depois de duas conferências seguidas com o foco na janela bloqueada.
        if (!ja && ++vezesFora_ < 2) return;
        vezesFora_ = 0;
        // Um compositor que não dá o foco à janela que reaparece não vira pisca-pisca sem fim.
        if (++tentativas_ > kTentativas) return;
        // A modal do jogo reaparece; uma caixa só pede a ativação (fechá-la por um instante
        // encerraria a caixa).
        if (auto* f = qobject_cast<TForm*>(m)) {
            if (f->Esmaecendo()) return;
            f->setVisible(false);
            f->setVisible(true);
        }
        m->raise();
        m->activateWindow();
    }
    static constexpr int kIntervaloVigia = 150;
    static constexpr int kTentativas = 4;
    QTimer* vigia_ = nullptr;
    QPointer<QWidget> modal_;
    int tentativas_ = 0;
    int vezesFora_ = 0;
};

TForm::TForm(const QString& nome) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    // Programa com janelas: as caixas de diálogo de produção são as da tela.
    static const bool dialogosDaTela = (UsarDialogosDaTela(), true);
    (void)dialogosDaTela;
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    InstalarAcessibilidade();
    RegistrarArte();
    static FiltroTeclas* filtro = nullptr;
    if (!filtro && qApp) {
        filtro = new FiltroTeclas;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
}

bool TForm::SolturaVale(const QKeyEvent* e) {
    if (e->isAutoRepeat()) return false;
    return teclasApertadas_.remove(e->key());
}

// As figuras vetoriais começam a ser desenhadas noutra linha de execução enquanto a janela vai
// à tela (no X, criar a janela já leva milissegundos); a primeira pintura delas só copia o que
// ficou pronto. Na exibição, de novo: uma figura que mudou de tamanho recomeça.
void TForm::AdiantarFiguras() {
    for (TImage* im : findChildren<TImage*>()) im->AdiantarDesenho();
}

void TForm::showEvent(QShowEvent* e) {
    AdiantarFiguras();
    QWidget::showEvent(e);
}

void TForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    DesfazerSaida();
    // O que foi apertado antes de a janela sumir não é soltado nela quando ela voltar.
    teclasApertadas_.clear();
}

// Janela modal que aparece fica com o teclado, seja qual for o gesto que a abriu (um duplo
// clique deixa o gerenciador de janelas com a anterior); sem controle com o foco, a própria
// janela o recebe.
void TForm::TomarFoco() {
    if (!isVisible()) return;
    raise();
    activateWindow();
    if (!focusWidget() || focusWidget()->window() != this) setFocus(Qt::ActiveWindowFocusReason);
}

TForm::~TForm() {
    Tirar(Vivas(), this);
    Tirar(Modais(), this);
    if (gPrincipal == this) gPrincipal = nullptr;
}

void TForm::Registrar() {
    Vivas().push_back(this);
    // As janelas que outras abrem são diálogos para o gerenciador de janelas: ele as mantém
    // acima da dona e não as minimiza nem maximiza sozinhas.
    if (gPrincipal) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    else gPrincipal = this;
}

bool GuardarCriacao(TForm* f) {
    return Guardar([f] { f->FormCreate(); });
}

void TForm::DefinirTamanho(int largura, int altura) {
    // Janela de tamanho fixo (já mostrada) continua fixa, no tamanho novo.
    if (minimumSize() == maximumSize()) setFixedSize(largura, altura);
    else resize(largura, altura);
}

void TForm::Centralizar() {
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
}

void TForm::Repintar() {
    if (isVisible()) repaint();
}

void TForm::PassoDeSaida(const QPoint& destino, int passo, int total) {
    // Janela que não ficou onde foi pedida no passo anterior: o gerenciador a prende na tela.
    if (!esmaecendo_ && (PosicaoDaTelaManda() || (saidaPedida_ && pos() != *saidaPedida_)))
        esmaecendo_ = true;
    if (!esmaecendo_) {
        move(destino);
        saidaPedida_ = destino;
        return;
    }
    const double feito = total > 0 ? std::clamp(double(passo + 1) / total, 0.0, 1.0) : 1.0;
    if (!PosicaoDaTelaManda()) setWindowOpacity(1.0 - feito); // o plugin Wayland não a tem
    // Nem todo sistema de janelas aplica a opacidade (sem compositor, ou no Wayland): um véu
    // escuro por cima mostra o esmaecimento de todo jeito.
    if (!veu_) {
        veu_ = new QWidget(this);
        veu_->setAttribute(Qt::WA_TransparentForMouseEvents);
        veu_->setAutoFillBackground(true);
    }
    QPalette p = veu_->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 0, int(feito * 255)));
    veu_->setPalette(p);
    veu_->setGeometry(rect());
    veu_->raise();
    veu_->show();
}

void TForm::DesfazerSaida() {
    esmaecendo_ = false;
    saidaPedida_.reset();
    if (veu_) {
        delete veu_;
        veu_ = nullptr;
    }
    if (windowOpacity() < 1.0 && !PosicaoDaTelaManda()) setWindowOpacity(1.0);
}

TForm* JanelaDeCima() {
    const auto& m = Modais();
    for (auto i = m.rbegin(); i != m.rend(); ++i)
        if ((*i)->isVisible()) return *i;
    return gPrincipal && gPrincipal->isVisible() ? gPrincipal : nullptr;
}

// A janela que abre esta é a dona dela enquanto durar a exibição (X: WM_TRANSIENT_FOR; Wayland:
// o pai do xdg_toplevel): o gerenciador não deixa a dona cobrir a modal. O tamanho fica fixo
// (mínimo = máximo), e um gerenciador lado a lado a deixa flutuar no tamanho dela.
void TForm::PrepararExibicaoModal(TForm* pai) {
    setFixedSize(size());
    if (!windowHandle()) create();
    if (QWindow* w = windowHandle())
        w->setTransientParent(pai && pai != this ? pai->windowHandle() : nullptr);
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
        setFixedSize(size()); // um gerenciador lado a lado a deixa no tamanho dela
        AdiantarFiguras();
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
    // A principal só fecha quando nada está em exibição modal acima dela: um pedido que chega
    // no meio de uma (do sistema de janelas, por exemplo) é ignorado, não feito pela metade.
    if (this == gPrincipal && !emModal_ && AlgumaModal()) return;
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
    TForm* dona = JanelaDeCima();
    emModal_ = true;
    Modais().push_back(this);
    fimPedido_ = false;
    ModalResult = 0;
    NovaExibicao(); // uma falha já avisada pode ser avisada de novo nesta exibição
    if (!isVisible()) {
        Guardar([this] { FormShow(); });
        if (CentralizarAoMostrar) Centralizar();
    } else {
        setVisible(false); // a modalidade só vale a partir de uma nova exibição
    }
    // Enquanto durar a exibição, as outras janelas do programa não recebem mouse nem teclado;
    // os temporizadores delas seguem. Exibições aninhadas empilham e desempilham em ordem.
    PrepararExibicaoModal(dona);
    setWindowModality(Qt::ApplicationModal);
    AdiantarFiguras();
    setVisible(true);
    raise();
    activateWindow();
    ativadoUmaVez_ = true;
    // Teclas apertadas antes, nas outras janelas, não são soltas como se fossem delas.
    for (TForm* outra : Vivas())
        if (outra != this) outra->teclasApertadas_.clear();
    teclasApertadas_.clear();
    AguardarExposicao();
    Guardar([this] { FormActivate(); });
    if (!fimPedido_) {
        TomarFoco();
        // O gerenciador de janelas pode devolver o foco à janela do clique logo depois.
        QTimer::singleShot(50, this, [this] {
            if (emModal_ && !fimPedido_ && !isActiveWindow()) TomarFoco();
        });
        CosturaDriverModal()->Rodar(*this);
    }
    emModal_ = false;
    Tirar(Modais(), this);
    Guardar([this] { FormClose(); });
    Guardar([this] { FormDeactivate(); });
    setVisible(false);
    setWindowModality(Qt::NonModal);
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

bool AlgumaModal() {
    const auto& v = Vivas();
    return std::any_of(v.begin(), v.end(), [](const TForm* f) { return f->EmModal(); });
}
bool TerminoPedido() { return gTermino; }

int ExecutarAplicacao(const std::function<void()>& aoMostrar) {
    if (!gPrincipal) return 0;
    gPrincipal->Show();
    if (aoMostrar && !gTermino) aoMostrar();
    int r = 0;
    if (!gTermino) {
        gNoLacoPrincipal = true;
        r = QApplication::exec();
        gNoLacoPrincipal = false;
    }
    FinalizarFormularios();
    return r;
}

Costura<DriverModal>& CosturaDriverModal() {
    static Costura<DriverModal> c([]() -> std::unique_ptr<DriverModal> { return std::make_unique<LacoReal>(); });
    return c;
}

void teste::ReiniciarFormularios() {
    FinalizarFormularios();
    gPrincipal = nullptr;
    gTermino = false;
}

} // namespace plataforma

// Zerada junto com todo o estado global (plataforma/zeragem.h).
namespace {
const plataforma::Zeragem kZeragem(plataforma::Etapa::Janelas, "plataforma/formulario", &plataforma::teste::ReiniciarFormularios);
}
