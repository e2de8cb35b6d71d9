// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controles das janelas: painel com chanfros, figura, rótulo, texto estático, botão com
// figura, edição de uma linha, grade de textos, forma e temporizador. Medidas em pixels de
// projeto; fontes pela altura em pixels. Todo tratador roda dentro da guarda de erros.
#include "plataforma/costura.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

class QPainter;
class QTimer;

namespace plataforma {
class Vetorial;

// Cores com os nomes de sempre.
namespace cor {
inline const QColor Preto{0, 0, 0}, Branco{255, 255, 255}, Verde{0, 128, 0}, Marrom{128, 0, 0},
    Marinho{0, 0, 128}, Vermelho{255, 0, 0}, Amarelo{255, 255, 0}, Azul{0, 0, 255},
    Lima{0, 255, 0}, Cinza{128, 128, 128}, Prata{192, 192, 192}, Oliva{128, 128, 0},
    Roxo{128, 0, 128}, Azulado{0, 128, 128}, Aqua{0, 255, 255}, Fucsia{255, 0, 255},
    FaceBotao{240, 240, 240}, TextoJanela{0, 0, 0};
}

enum class Alinhamento { Nenhum, Topo, Base, Esquerda, Direita, Cliente };
enum class Chanfro { Nenhum, Baixo, Alto, Espaco };

// Fonte pelo nome de projeto (tabela de fontes) e altura em pixels.
QFont Fonte(const QString& nome, int alturaPx, bool negrito = false, bool italico = false);

// Parte comum de todo controle: etiqueta e alinhamento no pai.
class TControle {
public:
    virtual ~TControle() = default;
    std::int32_t Tag = 0;
    Alinhamento Align = Alinhamento::Nenhum;
};

// Figura ou rótulo que age como botão: entra na ordem do Tab, mostra a marca de foco e age com
// Enter ou Espaço como no clique; para o leitor de tela é um botão com este nome (e a ação
// "Press" do leitor de tela também age como o clique).
void TornarBotao(QWidget* controle, const QString& nome);
bool EhBotao(const QWidget* controle);
// Aviso para o leitor de tela: o objeto anuncia o texto como novo nome e nova descrição.
void Anunciar(QWidget* anunciador, const QString& texto);
// Há um leitor de tela (ou outra tecnologia assistiva) ouvindo o programa.
bool LeitorDeTelaAtivo();
// Quem responde a LeitorDeTelaAtivo (produção: o Qt; os testes trocam).
struct DeteccaoLeitor {
    virtual ~DeteccaoLeitor() = default;
    virtual bool Ativo() = 0;
};
Costura<DeteccaoLeitor>& CosturaLeitorDeTela();
// Liga a descrição das figuras, rótulos e painéis ao leitor de tela (uma vez por programa).
void InstalarAcessibilidade();

// Coloca os filhos alinhados (topo, base, esquerda, direita, cliente) na área do pai.
void AplicarAlinhamento(QWidget* pai);
void AplicarAlinhamentoArvore(QWidget* raiz);
// Escala a árvore de controles (posição, tamanho e fonte) pela razão m/d, como as janelas
// fazem ao serem criadas. A própria raiz muda de tamanho, não de lugar.
void EscalarArvore(QWidget* raiz, int m, int d);

class TPanel : public QWidget, public TControle {
    Q_OBJECT
public:
    explicit TPanel(QWidget* pai);
    Chanfro BevelInner = Chanfro::Nenhum;
    Chanfro BevelOuter = Chanfro::Alto;
    int BevelWidth = 1;
    int BorderWidth = 0;
    bool BordaSimples = false;
    QColor Color = cor::FaceBotao;
    QString Caption;
    std::function<void()> OnClick;
    // Largura total da moldura (chanfros, borda): área útil começa depois dela.
    int Moldura() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};

class TImage : public QWidget, public TControle {
    Q_OBJECT
public:
    explicit TImage(QWidget* pai);
    ~TImage() override;
    bool Stretch = false;
    bool Proportional = false;
    bool Center = false;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    // Carrega BMP, JPEG, PNG ou SVG; nomes com '\' e sem diferenciar maiúsculas.
    // Falha: ErroArquivo com o nome do arquivo, e a figura anterior fica.
    void CarregarArquivo(const QString& caminho);
    // Figura dos recursos do programa (ex.: ":/arte/bola.svg").
    void CarregarRecurso(const QString& recurso);
    void Limpar();
    bool Vazia() const;
    QString Origem() const { return origem_; } // de onde veio a figura atual
    // Começa a desenhar a figura vetorial, no tamanho em que vai aparecer, noutra linha de
    // execução: a janela chama antes de se mostrar, e a primeira pintura só copia o pronto.
    void AdiantarDesenho();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void Pintar(QPainter& p);
    QRectF Alvo() const;
    QSize TamanhoDoDesenho(const QRectF& alvo) const;
    void DescartarAdiantado();
    bool CarregarDe(const QString& caminho);
    Vetorial* Svg() const;
    QPixmap mapa_;
    // Figura vetorial: origem_ é o arquivo. O documento (svg_) só é lido quando a linha
    // principal precisa dele; o desenho adiantado lê o seu na outra linha.
    bool vetorial_ = false;
    mutable std::unique_ptr<Vetorial> svg_;
    QPixmap svgPronto_; // a figura vetorial já desenhada no último tamanho pintado
    std::future<QImage> svgAdiantado_; // o desenho começado por AdiantarDesenho
    QSize tamAdiantado_;
    QString origem_;
};

class TLabel : public QWidget, public TControle {
    Q_OBJECT
public:
    explicit TLabel(QWidget* pai);
    void SetCaption(const QString& c);
    const QString& Caption() const { return caption_; }
    QColor Color = cor::FaceBotao; // fundo, quando não é transparente
    QColor CorFonte = cor::TextoJanela;
    bool Transparent = false;
    bool WordWrap = false;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    // Tamanho automático: o rótulo cresce ou encolhe até caber o texto (sem quebra).
    bool AutoSize = false;
    // Uma linha mais larga que o rótulo termina em reticências, em vez de cortar uma letra.
    bool Reticencias = false;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    void AjustarAoTexto();

    // Texto que encolhe para caber: as fontes livres que substituem as do projeto são mais
    // largas, e um texto longo sairia cortado. A fonte desce da fonte cheia (a de projeto, já
    // na escala da janela, guardada por GuardarFonteCheia; sem ela, a atual) e para no piso:
    // abaixo de 11 pixels já não se lê bem em tela nenhuma.
    static constexpr int kMenorFonte = 11;
    void GuardarFonteCheia() { fonteCheia_ = font().pixelSize(); }
    // Na área do rótulo, com a quebra de linha e o alinhamento dele.
    void CaberNaArea(int menor = kMenorFonte);
    // Tamanho automático numa linha: cabe na largura; no piso e ainda largo, o rótulo para no
    // limite (e o texto termina em reticências, se o rótulo as usa).
    void CaberNaLargura(int largura);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    QString caption_;
    int fonteCheia_ = 0;
};

class TStaticText : public TLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* pai);
    enum class Borda { Nenhuma, Simples, Baixa };
    Borda BorderStyle = Borda::Nenhuma;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TBitBtn : public QPushButton, public TControle {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* pai);
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    void CarregarGlifo(const QString& recurso);
    // Diferente de zero: o clique encerra a exibição modal da janela com este resultado.
    int ModalResult = 0;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void AoClicar();
};

class TEdit : public QLineEdit, public TControle {
    Q_OBJECT
public:
    explicit TEdit(QWidget* pai);
    void SetText(const QString& t) { setText(t); }
    QString Text() const { return text(); }
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    // Tecla digitada como caractere (Enter = '\r', Esc = '\x1b', Backspace = '\b');
    // o tratador pode zerá-la para que a edição não a receba.
    std::function<void(QChar& tecla)> OnKeyPress;
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TStringGrid : public QTableWidget, public TControle {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* pai);
    void SetColCount(int n);
    void SetRowCount(int n);
    int RowCount() const { return rowCount(); }
    void SetCell(int col, int lin, const QString& texto);
    QString Cell(int col, int lin) const;
    int Row() const { return currentRow(); }
    void SetRow(int lin);
    void SetDefaultRowHeight(int h);
    void SetColWidth(int col, int w);
    std::function<void()> OnDblClick;
    std::function<void(QChar& tecla)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TShape : public QWidget, public TControle {
    Q_OBJECT
public:
    explicit TShape(QWidget* pai);
    enum class Tipo { Retangulo, Circulo, Elipse, RetanguloRedondo };
    Tipo Shape = Tipo::Retangulo;
    QColor CorCaneta = cor::Preto;
    int LarguraCaneta = 1;
    QColor CorPincel = cor::Branco;
    bool PincelVazio = false;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};

class TTimer : public QObject, public TControle {
    Q_OBJECT
public:
    explicit TTimer(QObject* dono);
    void SetEnabled(bool ligado);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    std::function<void()> OnTimer;
    void Disparar(); // teste: um tique agora, se estiver ligado

private:
    void Reprogramar();
    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

} // namespace plataforma
