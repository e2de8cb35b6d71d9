// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/controles.h"

#include "plataforma/caminhos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/fontes.h"
#include "plataforma/formulario.h"
#include "plataforma/imagens.h"
#include "plataforma/kit.h"
#include "plataforma/vetorial.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QPointer>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace plataforma {

// Implements the game's controls on top of Qt, with the scaling, docking, focus marking and screen
// reader support they share. Mouse, key and timer events reach a control's own method, which runs
// the stored handler through Guardar. Scaling walks the tree from the root and then docks it
// again, so alignment has the last word on aligned controls. A vector picture is rendered to a
// pixmap for its current pixel size, either ahead of time by a worker task or while painting, and
// later repaints copy that pixmap.
QFont Fonte(const QString& nome, int alturaPx, bool negrito, bool italico) {
    QFont f(FamiliaDaFonte(nome));
    f.setPixelSize(std::max(1, alturaPx));
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

namespace {

// A plain Qt widget without a TControle part gives null, and docking then leaves it where it is.
TControle* Controle(QWidget* w) { return dynamic_cast<TControle*>(w); }

// MulDiv com arredondamento, como a escala de controles faz.
int Escala(int v, int m, int d) {
    // The product is formed in double, so a large v * m cannot overflow int. Halves round away
    // from zero: 5 * 3 / 2 gives 8. The divisor must not be zero, which EscalarArvore checks at
    // the entry.
    return static_cast<int>(std::lround(static_cast<double>(v) * m / d));
}

void EscalarFilhos(QWidget* pai, int m, int d) {
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A child that is a window of its own is left out, together with everything inside it.
        if (!w || w->isWindow()) continue;
        const QRect g = w->geometry();
        // Escala as bordas, não a largura: controles vizinhos continuam encostados.
        const int x1 = Escala(g.x(), m, d), y1 = Escala(g.y(), m, d);
        // At 3/2, a control at x = 5 with width 5 gets edges 8 and 15, so its width becomes 7 and
        // a neighbour at 10 moves to 15. Scaling the width by itself would give 8 and overlap that
        // neighbour by one pixel.
        const int x2 = Escala(g.x() + g.width(), m, d), y2 = Escala(g.y() + g.height(), m, d);
        w->setGeometry(x1, y1, x2 - x1, y2 - y1);
        // An inherited font already follows the scaled ancestor; scaling it here as well would
        // apply the ratio twice.
        if (w->testAttribute(Qt::WA_SetFont)) {
            QFont f = w->font();
            if (f.pixelSize() > 0) f.setPixelSize(std::max(1, Escala(f.pixelSize(), m, d)));
            else f.setPointSizeF(f.pointSizeF() * m / d);
            w->setFont(f);
        }
        if (auto* grade = qobject_cast<TStringGrid*>(w)) {
            // Row heights and column widths belong to the headers and do not follow the widget's
            // geometry, so they are scaled separately.
            grade->verticalHeader()->setDefaultSectionSize(
                Escala(grade->verticalHeader()->defaultSectionSize(), m, d));
            for (int c = 0; c < grade->columnCount(); ++c)
                grade->setColumnWidth(c, Escala(grade->columnWidth(c), m, d));
        }
        EscalarFilhos(w, m, d);
    }
}

// Paints nested one-pixel frames and then shrinks `r` by their total width, so the caller's next
// layer starts inside this one. Espaco takes up the same width without painting, and Nenhum leaves
// `r` untouched. Alto and Baixo swap the light and dark edges.
void Desenhar3D(QPainter& p, QRect& r, Chanfro tipo, int largura) {
    if (tipo == Chanfro::Nenhum) return;
    if (tipo != Chanfro::Espaco) {
        const QColor claro(255, 255, 255), escuro(128, 128, 128);
        const QColor& cima = tipo == Chanfro::Alto ? claro : escuro;
        const QColor& baixo = tipo == Chanfro::Alto ? escuro : claro;
        for (int i = 0; i < largura; ++i) {
            const QRect q = r.adjusted(i, i, -i, -i);
            p.setPen(cima);
            p.drawLine(q.topLeft(), q.topRight());
            p.drawLine(q.topLeft(), q.bottomLeft());
            p.setPen(baixo);
            p.drawLine(q.bottomLeft(), q.bottomRight());
            p.drawLine(q.topRight(), q.bottomRight());
        }
    }
    r.adjust(largura, largura, -largura, -largura);
}

// An unset handler is skipped, because calling an empty std::function throws.
void Emitir(const std::function<void()>& f) {
    if (f) Guardar(f);
}

bool Esquerdo(QMouseEvent* e) { return e->button() == Qt::LeftButton; }

// Dynamic property that marks a control as a button. It lets pictures, labels and shapes take the
// role without a common button base class.
constexpr const char* kBotao = "quiqueta_botao";

// Enter, Espaço: as teclas que apertam um botão com o foco.
bool TeclaDeBotao(const QKeyEvent* e) {
    // Shift and the keypad flag are not in this mask, so Shift+Enter and the keypad Enter still
    // press the button.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

// Marca de foco: moldura arredondada amarela sobre um contorno azul-marinho, as cores dos
// textos do jogo; aparece sobre qualquer fundo (campo verde, estádio, painel claro).
void DesenharFoco(QWidget* w) {
    // QPushButton is tested apart because such buttons do not need the mark set by TornarBotao.
    if (!w->hasFocus() || !(EhBotao(w) || qobject_cast<QPushButton*>(w))) return;
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(w->rect()).adjusted(2, 2, -2, -2);
    const qreal raio = std::min(r.width(), r.height()) / 6;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 128), 5));
    p.drawRoundedRect(r, raio, raio);
    // The second stroke follows the same path with a narrower pen: (5 - 3) / 2 leaves one pixel of
    // blue on either side of the yellow.
    p.setPen(QPen(QColor(255, 215, 0), 3));
    p.drawRoundedRect(r, raio, raio);
}

// Descrição de figuras, rótulos, painéis e formas para o leitor de tela.
class ControleAcessivel : public QAccessibleWidget {
public:
    ControleAcessivel(QWidget* w, QAccessible::Role papel) : QAccessibleWidget(w, papel) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Sem nome próprio: o texto que o controle mostra, ou a dica dele.
            if (auto* lb = qobject_cast<const TLabel*>(widget())) return lb->Caption();
            if (auto* pn = qobject_cast<const TPanel*>(widget()); pn && !pn->Caption.isEmpty())
                return pn->Caption;
            if (!widget()->toolTip().isEmpty()) return widget()->toolTip();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        if (role() == QAccessible::Button) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& acao) override {
        if (role() == QAccessible::Button && acao == pressAction()) {
            // Fora da chamada do leitor de tela: o clique pode abrir uma janela modal, e o
            // leitor ficaria esperando a resposta até ela fechar.
            QPointer<QWidget> w = widget();
            // The widget is also the timer's context object, so the call is dropped if the widget
            // is destroyed first.
            QTimer::singleShot(0, w, [w] {
                // The state is checked again because the control may have been disabled or hidden
                // since the action was requested.
                if (!w || !w->isEnabled() || !w->isVisible()) return;
                if (auto* im = qobject_cast<TImage*>(w)) Emitir(im->OnClick);
                else if (auto* lb = qobject_cast<TLabel*>(w)) Emitir(lb->OnClick);
                else if (auto* sh = qobject_cast<TShape*>(w)) Emitir(sh->OnClick);
            });
            return;
        }
        QAccessibleWidget::doAction(acao);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The button test comes first, since a marked picture or label would otherwise match its plain
// type below. The role is fixed when the interface is created, so TornarBotao should run before a
// screen reader first asks about the control. Null leaves the object to Qt's own handling.
QAccessibleInterface* FabricaAcessivel(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (EhBotao(w)) return new ControleAcessivel(w, QAccessible::Button);
    if (qobject_cast<TForm*>(w)) return new ControleAcessivel(w, QAccessible::Window);
    if (qobject_cast<TLabel*>(w)) return new ControleAcessivel(w, QAccessible::StaticText);
    if (qobject_cast<TImage*>(w) || qobject_cast<TShape*>(w))
        return new ControleAcessivel(w, QAccessible::Graphic);
    if (qobject_cast<TPanel*>(w)) return new ControleAcessivel(w, QAccessible::Pane);
    return nullptr;
}

} // namespace

// Strong focus makes the control reachable by Tab and by click; without focus the key handling in
// TImage and TLabel would not receive Enter or Space.
void TornarBotao(QWidget* controle, const QString& nome) {
    controle->setProperty(kBotao, true);
    controle->setFocusPolicy(Qt::StrongFocus);
    controle->setAccessibleName(nome);
}

// A control that was never marked has no such property, and the invalid QVariant converts to
// false.
bool EhBotao(const QWidget* controle) { return controle->property(kBotao).toBool(); }

void Anunciar(QWidget* anunciador, const QString& texto) {
    // O mesmo texto duas vezes seguidas também é anunciado.
    if (anunciador->accessibleName() == texto) anunciador->setAccessibleName(QString());
    // The description is set before the name, so it is already current when the name change is
    // notified.
    anunciador->setAccessibleDescription(texto);
    anunciador->setAccessibleName(texto);
}

Costura<DeteccaoLeitor>& CosturaLeitorDeTela() {
    struct DoQt : DeteccaoLeitor {
        bool Ativo() override { return QAccessible::isActive(); }
    };
    // A function-local static is built on first use, whatever the order in which other globals are
    // initialised.
    static Costura<DeteccaoLeitor> c([]() -> std::unique_ptr<DeteccaoLeitor> {
        return std::make_unique<DoQt>();
    });
    return c;
}

bool LeitorDeTelaAtivo() { return CosturaLeitorDeTela()->Ativo(); }

// The factory serves the whole process, so one installation is enough and later calls return at
// once.
void InstalarAcessibilidade() {
    static bool instalada = false;
    if (instalada) return;
    instalada = true;
    QAccessible::installFactory(FabricaAcessivel);
}

void EscalarArvore(QWidget* raiz, int m, int d) {
    if (d == 0) return;
    // The size is taken before the font changes, because a new font can itself resize the control,
    // as it does for a TLabel with AutoSize.
    const QSize s = raiz->size();
    if (raiz->testAttribute(Qt::WA_SetFont)) {
        QFont f = raiz->font();
        if (f.pixelSize() > 0) f.setPixelSize(std::max(1, Escala(f.pixelSize(), m, d)));
        raiz->setFont(f);
    }
    // Children are scaled before the root is resized: a resized TPanel docks its children at once
    // and needs their new heights and widths.
    EscalarFilhos(raiz, m, d);
    const QSize novo(Escala(s.width(), m, d), Escala(s.height(), m, d));
    // Janela de tamanho fixo (já mostrada) continua fixa, no tamanho novo.
    if (raiz->minimumSize() == raiz->maximumSize()) raiz->setFixedSize(novo);
    else raiz->resize(novo);
    // Janela ainda escondida não recebe o evento de tamanho: realinha aqui.
    AplicarAlinhamentoArvore(raiz);
}

void AplicarAlinhamentoArvore(QWidget* raiz) {
    // The parent goes first because docking may resize a child, and the grandchildren must be
    // placed in that final size.
    AplicarAlinhamento(raiz);
    for (QObject* o : raiz->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) AplicarAlinhamentoArvore(w);
}

// Docks children in a fixed order: top, bottom, left, right, then client, with each strip cut from
// what remains of `area`. Top and bottom therefore span the full width, and the sides fit between
// them. In a 200 x 100 parent, a top child 20 high leaves y = 20 and height 80; a left child 30
// wide then leaves the client 170 x 80 at (30, 20).
void AplicarAlinhamento(QWidget* pai) {
    QRect area = pai->rect();
    if (auto* painel = qobject_cast<TPanel*>(pai)) {
        const int m = painel->Moldura();
        area.adjust(m, m, -m, -m);
    }
    std::vector<QWidget*> topo, base, esq, dir, cliente;
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        TControle* c = w ? Controle(w) : nullptr;
        // isHidden looks at the child's own state, not at whether it is on screen, so children of
        // a window not yet shown are still docked. A hidden child gives up its strip to the
        // others.
        if (!c || w->isWindow() || w->isHidden()) continue;
        switch (c->Align) {
        case Alinhamento::Topo: topo.push_back(w); break;
        case Alinhamento::Base: base.push_back(w); break;
        case Alinhamento::Esquerda: esq.push_back(w); break;
        case Alinhamento::Direita: dir.push_back(w); break;
        case Alinhamento::Cliente: cliente.push_back(w); break;
        case Alinhamento::Nenhum: break;
        }
    }
    auto porY = [](QWidget* a, QWidget* b) { return a->y() < b->y(); };
    auto porX = [](QWidget* a, QWidget* b) { return a->x() < b->x(); };
    // The current position decides who sits nearest the edge, and the stable sort keeps child
    // order when positions tie.
    std::stable_sort(topo.begin(), topo.end(), porY);
    // Reversed order: the lowest control is placed first, against the bottom edge. The right-hand
    // group does the same with x.
    std::stable_sort(base.begin(), base.end(), [&](QWidget* a, QWidget* b) { return porY(b, a); });
    std::stable_sort(esq.begin(), esq.end(), porX);
    std::stable_sort(dir.begin(), dir.end(), [&](QWidget* a, QWidget* b) { return porX(b, a); });
    for (QWidget* w : topo) {
        w->setGeometry(area.x(), area.y(), area.width(), w->height());
        area.setTop(area.top() + w->height());
    }
    for (QWidget* w : base) {
        // QRect::bottom() is y + height - 1, hence the + 1. In an area 100 high starting at 0, a
        // control 20 high lands at 99 + 1 - 20 = 80, and the area then ends at 79.
        w->setGeometry(area.x(), area.bottom() + 1 - w->height(), area.width(), w->height());
        area.setBottom(area.bottom() - w->height());
    }
    for (QWidget* w : esq) {
        // Strips above and below may already exceed the parent's height, so a negative remainder
        // becomes zero.
        w->setGeometry(area.x(), area.y(), w->width(), std::max(0, area.height()));
        area.setLeft(area.left() + w->width());
    }
    for (QWidget* w : dir) {
        w->setGeometry(area.right() + 1 - w->width(), area.y(), w->width(),
                       std::max(0, area.height()));
        area.setRight(area.right() - w->width());
    }
    // Client children do not reduce the area; several of them share the same rectangle and
    // overlap.
    for (QWidget* w : cliente)
        w->setGeometry(area.x(), area.y(), std::max(0, area.width()), std::max(0, area.height()));
}

// ---- painel

TPanel::TPanel(QWidget* pai) : QWidget(pai) {}

// Adds up the frame thickness that paintEvent draws, and the two must change together or docked
// children will cover the frame. A simple border, an outer bevel with BevelWidth 1, BorderWidth 2
// and no inner bevel give 1 + 1 + 2 = 4.
int TPanel::Moldura() const {
    int m = BordaSimples ? 1 : 0;
    if (BevelOuter != Chanfro::Nenhum) m += BevelWidth;
    m += BorderWidth;
    if (BevelInner != Chanfro::Nenhum) m += BevelWidth;
    return m;
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, Color);
    if (BordaSimples) {
        p.setPen(cor::Preto);
        // A one-pixel outline extends one pixel past the rectangle's width and height, so the last
        // column and row are taken off to keep it inside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    Desenhar3D(p, r, BevelOuter, BevelWidth);
    r.adjust(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    Desenhar3D(p, r, BevelInner, BevelWidth);
    if (!Caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, Caption);
    }
}

void TPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Docking in the parent may resize this panel, and this call carries the change on to the
    // panel's own children.
    AplicarAlinhamento(this);
}

void TPanel::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the panel does nothing, so the player can cancel a click by dragging away
    // before letting go.
    if (Esquerdo(e) && rect().contains(e->position().toPoint())) Emitir(OnClick);
}

// ---- figura

TImage::TImage(QWidget* pai) : QWidget(pai) {}
// Nenhum desenho adiantado sobrevive à figura: no fim do programa ele usaria fontes que o Qt já
// desfez.
TImage::~TImage() { DescartarAdiantado(); }

// Common path of both public loaders. The members change after the new picture has been accepted,
// so a false result leaves the previous picture in place.
bool TImage::CarregarDe(const QString& caminho) {
    if (caminho.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // A arte que vem dentro do programa é conferida na compilação: basta existir. Um
        // arquivo de fora é lido já, para a falha aparecer aqui.
        std::unique_ptr<Vetorial> r;
        if (caminho.startsWith(QLatin1String(":/"))) {
            if (!Vetorial::Existe(caminho)) return false;
        } else {
            r = std::make_unique<Vetorial>(caminho);
            if (!r->Valido()) return false;
        }
        // For embedded art `r` is still null here; Svg() parses it on first need, using origem_.
        svg_ = std::move(r);
        vetorial_ = true;
        mapa_ = QPixmap();
    } else {
        QImage img = LerImagem(caminho);
        if (img.isNull()) return false;
        mapa_ = QPixmap::fromImage(std::move(img));
        svg_.reset();
        vetorial_ = false;
    }
    // The cached and advance drawings are matched by size alone, so without this a new picture of
    // the same size would show the old pixels.
    svgPronto_ = QPixmap();
    DescartarAdiantado();
    origem_ = caminho;
    update();
    return true;
}

// Throws ErroArquivo when the resolved path is not a regular file or cannot be loaded; the picture
// shown before stays.
void TImage::CarregarArquivo(const QString& caminho) {
    const QString real = ResolverCaminho(caminho);
    if (!QFileInfo(real).isFile() || !CarregarDe(real))
        throw ErroArquivo(QStringLiteral("Não foi possível abrir a figura \"%1\".")
                              .arg(QDir::toNativeSeparators(real)));
}

void TImage::CarregarRecurso(const QString& recurso) {
    RegistrarArte();
    if (!CarregarDe(recurso))
        throw ErroArquivo(QStringLiteral("Figura interna ausente: %1").arg(recurso));
}

void TImage::Limpar() {
    mapa_ = QPixmap();
    svgPronto_ = QPixmap();
    DescartarAdiantado();
    svg_.reset();
    vetorial_ = false;
    origem_.clear();
    update();
}

// Tests the vetorial_ flag rather than svg_, which may still be null for embedded art that has not
// been parsed.
bool TImage::Vazia() const { return mapa_.isNull() && !vetorial_; }

// Parses the drawing on the first call and keeps it. Call it with vetorial_ set, because origem_
// may otherwise name a bitmap or be empty.
Vetorial* TImage::Svg() const {
    if (!svg_) svg_ = std::make_unique<Vetorial>(origem_);
    return svg_.get();
}

void TImage::paintEvent(QPaintEvent*) {
    {
        // The inner block ends this painter before DesenharFoco opens another on the same widget;
        // Qt does not allow two active at once.
        QPainter p(this);
        Pintar(p);
    }
    DesenharFoco(this);
}

QRectF TImage::Alvo() const {
    if (Stretch && !Proportional) return rect();
    QSizeF s = vetorial_ ? QSizeF(Svg()->TamanhoPadrao()) : QSizeF(mapa_.size());
    // Stretch with Proportional enlarges or shrinks to fit, while Proportional alone can just
    // shrink. A 400 x 200 picture in a 100 x 100 control becomes 100 x 50, and Center places it at
    // y = 25.
    if (Stretch || (Proportional && (s.width() > width() || s.height() > height())))
        s.scale(size(), Qt::KeepAspectRatio);
    const QPointF canto = Center ? QPointF((width() - s.width()) / 2, (height() - s.height()) / 2)
                                 : QPointF(0, 0);
    return QRectF(canto, s);
}

QSize TImage::TamanhoDoDesenho(const QRectF& alvo) const {
    // Converts logical size to device pixels: 100 x 50 on a screen with ratio 1.5 needs a 150 x 75
    // map.
    return (alvo.size() * devicePixelRatioF()).toSize();
}

namespace {
// O desenho vetorial num mapa transparente do tamanho dele, o mesmo na linha das figuras e na
// principal.
void DesenharSvg(QImage& img, Vetorial& svg) {
    // A QImage built from a size starts with undefined pixels, so it must be cleared before
    // drawing.
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.Desenhar(q, QRectF(QPointF(0, 0), QSizeF(img.size())));
    q.end();
}
} // namespace

// A future obtained from a std::promise does not wait when destroyed, so the wait is explicit.
// With no task pending, or after Pintar has taken the result, the future is invalid and this
// returns without blocking.
void TImage::DescartarAdiantado() {
    // Um desenho ainda em curso é esperado (poucos milissegundos) e posto fora.
    if (svgAdiantado_.valid()) svgAdiantado_.wait();
    svgAdiantado_ = {};
    tamAdiantado_ = QSize();
}

void TImage::AdiantarDesenho() {
    // isVisibleTo accepts a picture in a window not yet shown, as long as neither it nor a parent
    // below the window is hidden.
    if (!vetorial_ || !isVisibleTo(window())) return;
    const QSize px = TamanhoDoDesenho(Alvo());
    // Nothing is started for an empty target, when the finished map already has this size, or when
    // a task for this size was already requested.
    if (px.isEmpty() || svgPronto_.size() == px || (svgAdiantado_.valid() && tamAdiantado_ == px))
        return;
    DescartarAdiantado(); // um desenho de outro tamanho não fica correndo sem dono
    tamAdiantado_ = px;
    // O mapa nasce aqui e vai inteiro para a tarefa: a memória grande fica com a linha
    // principal, e a linha das figuras só desenha, num desenho só dela.
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    // std::promise can only be moved; holding it by shared_ptr keeps it alive for the task.
    auto promessa = std::make_shared<std::promise<QImage>>();
    svgAdiantado_ = promessa->get_future();
    LinhaDasFiguras().start(
        [promessa, origem = origem_, img = std::move(img)]() mutable {
            // The task parses from its own copy of the path, so svg_ stays with the main thread.
            Vetorial svg(origem);
            DesenharSvg(img, svg);
            // A QImage crosses between threads; Pintar turns it into a QPixmap on the main thread,
            // where pixmaps belong.
            promessa->set_value(std::move(img));
        });
}

void TImage::Pintar(QPainter& p) {
    if (Vazia()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alvo = Alvo();
    if (vetorial_) {
        // O desenho vetorial fica pronto num mapa de pixels do tamanho em que aparece: as
        // repinturas seguintes (uma bola que cresce por cima do estádio, por exemplo) só copiam.
        const qreal dpr = devicePixelRatioF();
        const QSize px = TamanhoDoDesenho(alvo);
        if (px.isEmpty()) return;
        // The pixel size is the cache key, so resizing the control or moving to a screen with
        // another ratio causes a new drawing.
        if (svgPronto_.size() != px) {
            if (svgAdiantado_.valid() && tamAdiantado_ == px) {
                // get() waits if the task is still running and leaves the future invalid
                // afterwards.
                svgPronto_ = QPixmap::fromImage(svgAdiantado_.get());
            } else {
                QImage img(px, QImage::Format_ARGB32_Premultiplied);
                DesenharSvg(img, *Svg());
                svgPronto_ = QPixmap::fromImage(std::move(img));
            }
            // After the other branch, this discards an advance drawing made for a size that is no
            // longer needed.
            DescartarAdiantado();
            // The ratio makes a 150 x 75 map at 1.5 cover 100 x 50 logical pixels, matching the
            // target rectangle.
            svgPronto_.setDevicePixelRatio(dpr);
        }
        p.drawPixmap(alvo.topLeft(), svgPronto_);
    } else {
        p.drawPixmap(alvo, mapa_, QRectF(mapa_.rect()));
    }
}

void TImage::keyPressEvent(QKeyEvent* e) {
    // Auto-repeat is refused so that holding the key down clicks once. Other keys go to QWidget,
    // which lets the parent receive them.
    if (EhBotao(this) && TeclaDeBotao(e) && !e->isAutoRepeat()) {
        e->accept();
        Emitir(OnClick);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    if (Esquerdo(e) && rect().contains(e->position().toPoint())) Emitir(OnClick);
}
// Qt delivers press, release, double click, release, so OnClick can also run on the releases
// before and after OnDblClick.
void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
    if (Esquerdo(e)) Emitir(OnDblClick);
}

// ---- rótulo

TLabel::TLabel(QWidget* pai) : QWidget(pai) {}

void TLabel::SetCaption(const QString& c) {
    // Unchanged text returns early, avoiding a resize, a repaint and a repeated notice to the
    // screen reader.
    if (c == caption_) return;
    caption_ = c;
    if (AutoSize) AjustarAoTexto();
    update();
    // O leitor de tela lê o texto do rótulo como nome, quando ele não tem um nome próprio.
    if (accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void TLabel::AjustarAoTexto() {
    // A tinta de fontes inclinadas ou caligráficas passa do avanço: a última letra seria cortada.
    const QFontMetrics fm(font());
    const QRect tinta = fm.boundingRect(caption_);
    // The ink rectangle is measured from the baseline, so adding the ascent turns its bottom into
    // a height. With ascent 20, font height 25 and ink bottom 6, the label is 27 high. The minimum
    // width of 1 covers an empty caption.
    resize(std::max({1, fm.horizontalAdvance(caption_), tinta.right() + 1}),
           std::max(fm.height(), tinta.bottom() + fm.ascent() + 1));
}

// Lowers the font one pixel at a time until the caption fits the current area, stopping at `menor`
// even if it still overflows. Starting from fonteCheia_, when set, lets the text grow back after a
// longer caption had shrunk it. Otherwise the font must be sized in pixels, since pixelSize() is
// -1 for one set in points.
void TLabel::CaberNaArea(int menor) {
    QFont f = font();
    int px = fonteCheia_ > 0 ? fonteCheia_ : f.pixelSize();
    const int bandeiras = static_cast<int>(Alignment) | (WordWrap ? Qt::TextWordWrap : 0);
    for (; px > menor; --px) {
        f.setPixelSize(px);
        const QRect r =
            QFontMetrics(f).boundingRect(QRect(0, 0, width(), height()), bandeiras, caption_);
        if (r.width() <= width() && r.height() <= height()) break;
    }
    f.setPixelSize(px);
    setFont(f);
}

// Fits the caption on one line within `largura`, down to kMenorFonte, and then resizes the label
// to its text. It starts from fonteCheia_ in the same way as CaberNaArea.
void TLabel::CaberNaLargura(int largura) {
    QFont f = font();
    int px = fonteCheia_ > 0 ? fonteCheia_ : f.pixelSize();
    for (; px > kMenorFonte; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(caption_) <= largura) break;
    }
    f.setPixelSize(px);
    setFont(f);
    AjustarAoTexto();
    // The text may still be too wide at the smallest font, and slanted ink may pass the measured
    // advance, so the width is capped.
    if (width() > largura) resize(largura, height());
}

void TLabel::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // setFont arrives here too, so when EscalarFilhos scales an AutoSize label, the text decides
    // its final size instead of the scaled geometry.
    if (e->type() == QEvent::FontChange && AutoSize) AjustarAoTexto();
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!Transparent) p.fillRect(rect(), Color);
    p.setPen(CorFonte);
    p.setFont(font());
    QString texto = caption_;
    // Eliding works on a single line, so wrapped text and captions with line breaks are drawn as
    // they are.
    if (Reticencias && !WordWrap && !texto.contains(QLatin1Char('\n')))
        texto = p.fontMetrics().elidedText(texto, Qt::ElideRight, width());
    p.drawText(rect(), static_cast<int>(Alignment) | (WordWrap ? Qt::TextWordWrap : 0), texto);
    // The painter must end here, before DesenharFoco opens its own on this widget.
    p.end();
    DesenharFoco(this);
}

void TLabel::keyPressEvent(QKeyEvent* e) {
    if (EhBotao(this) && TeclaDeBotao(e) && !e->isAutoRepeat()) {
        e->accept();
        Emitir(OnClick);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (Esquerdo(e) && rect().contains(e->position().toPoint())) Emitir(OnClick);
}
void TLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (Esquerdo(e)) Emitir(OnDblClick);
}

TStaticText::TStaticText(QWidget* pai) : TLabel(pai) {}

void TStaticText::paintEvent(QPaintEvent* e) {
    // The label is painted first and the border goes over it; the text area is not reduced to make
    // room for the border.
    TLabel::paintEvent(e);
    if (BorderStyle == Borda::Nenhuma) return;
    QPainter p(this);
    QRect r = rect();
    if (BorderStyle == Borda::Simples) {
        p.setPen(cor::Preto);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        Desenhar3D(p, r, Chanfro::Baixo, 1);
    }
}

// ---- botão

TBitBtn::TBitBtn(QWidget* pai) : QPushButton(pai) {
    setFocusPolicy(Qt::StrongFocus);
    // Enter no botão com o foco aperta esse botão (fora de um QDialog o Qt não faz isso).
    setAutoDefault(true);
    // The clicked signal covers mouse, keyboard and programmatic clicks, so they share one path
    // through AoClicar.
    connect(this, &QPushButton::clicked, this, [this] { AoClicar(); });
}

void TBitBtn::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    // A mesma marca de foco das figuras: a do estilo some sobre os fundos do jogo.
    DesenharFoco(this);
}

void TBitBtn::CarregarGlifo(const QString& recurso) {
    RegistrarArte();
    setIcon(IconeVetorial(recurso));
    // The icon takes two thirds of the current height, 20 pixels on a button 30 high, so set the
    // button's size before calling this.
    setIconSize(QSize(height() * 2 / 3, height() * 2 / 3));
}

void TBitBtn::AoClicar() {
    Emitir(OnClick);
    // ModalResult is read after OnClick, so the handler can set it to 0 to keep the form open. On
    // a form that is not running modally the value has no effect here.
    if (ModalResult != 0)
        if (auto* f = qobject_cast<TForm*>(window()); f && f->EmModal()) {
            f->ModalResult = ModalResult;
            f->Close();
        }
}

// ---- edição

TEdit::TEdit(QWidget* pai) : QLineEdit(pai) {
    // textChanged is also emitted when code changes the text, so OnChange is not limited to
    // typing.
    connect(this, &QLineEdit::textChanged, this, [this] { Emitir(OnChange); });
}

namespace {
// Gives Enter, Escape and Backspace fixed control characters and takes the first character of the
// event's text for other keys. Keys without text, such as arrows, give a null character, and
// OnKeyPress is not called for them.
QChar CaractereDaTecla(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar('\r');
    case Qt::Key_Escape: return QChar(0x1b);
    case Qt::Key_Backspace: return QChar('\b');
    default: return e->text().isEmpty() ? QChar() : e->text().at(0);
    }
}
} // namespace

// The handler may change the character it is given: null swallows the key, a different one
// replaces it, and the same one lets the original event through. Turning a typed '.' into ','
// makes the edit box receive a comma.
void TEdit::keyPressEvent(QKeyEvent* e) {
    const QChar original = CaractereDaTecla(e);
    QChar tecla = original;
    if (!tecla.isNull() && OnKeyPress) {
        Guardar([&] { OnKeyPress(tecla); });
        if (tecla.isNull()) return; // o tratador engoliu a tecla
    }
    if (tecla == original) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // O tratador trocou a tecla: a edição recebe a nova, como se fosse a digitada.
    int codigo = 0;
    if (tecla == QChar('\r')) codigo = Qt::Key_Return;
    else if (tecla == QChar('\b')) codigo = Qt::Key_Backspace;
    else if (tecla == QChar('\x1b')) codigo = Qt::Key_Escape;
    // A control key is rebuilt from its key code with empty text; an ordinary character has code 0
    // and travels in the text, which is what QLineEdit inserts.
    QKeyEvent trocada(e->type(), codigo, e->modifiers(), codigo ? QString() : QString(tecla));
    QLineEdit::keyPressEvent(&trocada);
}

// ---- grade

TStringGrid::TStringGrid(QWidget* pai) : QTableWidget(pai) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TStringGrid::SetColCount(int n) { setColumnCount(std::max(0, n)); }
void TStringGrid::SetRowCount(int n) { setRowCount(std::max(0, n)); }

// Takes column before row, the reverse of QTableWidget. The grid grows when needed: writing to (3,
// 5) in a 2 x 2 grid leaves 4 columns and 6 rows. Negative indexes are ignored.
void TStringGrid::SetCell(int col, int lin, const QString& texto) {
    if (col < 0 || lin < 0) return;
    if (col >= columnCount()) setColumnCount(col + 1);
    if (lin >= rowCount()) setRowCount(lin + 1);
    auto* item = this->item(lin, col);
    if (!item) setItem(lin, col, item = new QTableWidgetItem);
    item->setText(texto);
}

// A cell that was never filled, or lies outside the grid, has no item and reads as empty text.
QString TStringGrid::Cell(int col, int lin) const {
    const auto* i = item(lin, col);
    return i ? i->text() : QString();
}

void TStringGrid::SetRow(int lin) {
    // Keeps the current column; with no current cell the column is -1 and becomes 0.
    if (lin >= 0 && lin < rowCount()) setCurrentCell(lin, std::max(0, currentColumn()));
}

void TStringGrid::SetDefaultRowHeight(int h) {
    // The minimum is lowered first, otherwise the header's own minimum could keep a small height
    // from taking effect.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(h);
}
void TStringGrid::SetColWidth(int col, int w) { setColumnWidth(col, w); }


// The handler can swallow a key by setting it to null. Unlike in TEdit, any other replacement is
// ignored and the original event goes on.
void TStringGrid::keyPressEvent(QKeyEvent* e) {
    QChar tecla = CaractereDaTecla(e);
    if (!tecla.isNull() && OnKeyPress) {
        Guardar([&] { OnKeyPress(tecla); });
        if (tecla.isNull()) return;
    }
    QTableWidget::keyPressEvent(e);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    // Só sobre uma célula: o duplo clique na área vazia abaixo das linhas não age sobre a
    // linha marcada.
    if (Esquerdo(e) && indexAt(e->position().toPoint()).isValid()) Emitir(OnDblClick);
}

// ---- forma

TShape::TShape(QWidget* pai) : QWidget(pai) {}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen caneta(CorCaneta);
    caneta.setWidth(LarguraCaneta);
    // A Qt pen of width 0 still draws a one-pixel line, so an absent outline needs NoPen.
    p.setPen(LarguraCaneta > 0 ? caneta : QPen(Qt::NoPen));
    p.setBrush(PincelVazio ? QBrush(Qt::NoBrush) : QBrush(CorPincel));
    const int meia = LarguraCaneta / 2;
    // The inset keeps the stroke, which is centred on the path, inside the widget. A pen of width
    // 3 gives 1 + 0.5 = 1.5, exactly half the pen.
    QRectF r = QRectF(rect()).adjusted(meia + 0.5, meia + 0.5, -meia - 0.5, -meia - 0.5);
    switch (Shape) {
    case Tipo::Retangulo: p.drawRect(r); break;
    case Tipo::RetanguloRedondo: p.drawRoundedRect(r, r.width() / 4, r.height() / 4); break;
    case Tipo::Elipse: p.drawEllipse(r); break;
    case Tipo::Circulo: {
        // The shorter side sets the diameter, and the circle is centred in the longer one.
        const double lado = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado));
        break;
    }
    }
}

void TShape::mouseReleaseEvent(QMouseEvent* e) {
    if (Esquerdo(e) && rect().contains(e->position().toPoint())) Emitir(OnClick);
}

// ---- temporizador

TTimer::TTimer(QObject* dono) : QObject(dono), timer_(new QTimer(this)) {
    // Qt's default coarse timer may drift by about 5 percent of the interval; the precise type
    // aims for the millisecond.
    timer_->setTimerType(Qt::PreciseTimer);
    // O tique que cai numa espera que repinta é descartado: nada do jogo roda no meio dela.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!TemporizadoresSuspensos()) Disparar();
    });
    Reprogramar();
}

void TTimer::SetEnabled(bool ligado) {
    enabled_ = ligado;
    Reprogramar();
}

// Setting the interval on a running timer starts the count again from zero, even when the value is
// the same.
void TTimer::SetInterval(int ms) {
    interval_ = ms;
    Reprogramar();
}

// Zero or a negative interval stops the timer. Passed straight to QTimer, zero would fire on every
// pass of the event loop.
void TTimer::Reprogramar() {
    if (enabled_ && interval_ > 0) timer_->start(interval_);
    else timer_->stop();
}

void TTimer::Disparar() {
    // The flag is tested here as well, so calling Disparar directly on a disabled timer does
    // nothing.
    if (enabled_) Emitir(OnTimer);
}

} // namespace plataforma
