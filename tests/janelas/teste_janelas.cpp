// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// As janelas do jogo num sistema de janelas de verdade: cada janela que outra abre é modal e
// pertence à janela de baixo, e um clique na dona não a cobre. Os testes rodam o jogo pelo laço
// de eventos de verdade (como o do fluxo) numa tela que os scripts ao lado sobem: um Xvfb com o
// openbox (conferido por xprop e clicado por xdotool) ou um sway sem tela (swaymsg).
#include "album/uAlbum.h"
#include "album/uNome.h"
#include "album/uPacotinho.h"
#include "apoio/ambiente_jogo.h"
#include "apoio/jogador_passos.h"
#include "dialogs/fMsg.h"
#include "match/uJogo.h"
#include "match/uPlacar.h"
#include "penalty/uAjudaGol.h"
#include "plataforma/dialogos.h"
#include "comum/estado.h"
#include "shell/condutor.h"
#include "shell/uPrin.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <map>

using plataforma::TForm;

namespace {

QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(10000)) return QStringLiteral("(%1 não terminou)").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Um ponto da dona fora da janela modal (um dos cantos, um pouco para dentro).
std::optional<QPoint> PontoLivre(const QRect& dona, const QRect& modal) {
    const QRect r = dona.adjusted(8, 8, -8, -8);
    for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!modal.contains(p)) return p;
    return std::nullopt;
}

// O que a tela diz de uma janela modal e da dona dela.
class Tela {
public:
    virtual ~Tela() = default;
    // Marcas da janela para o gerenciador: dona, modal, diálogo, tamanho fixo.
    virtual void ConferirMarcas(QWidget* modal, QWidget* dona, const QString& nome) = 0;
    // Um clique na dona deixa a modal por cima.
    virtual void ClicarNaDona(QWidget* modal, QWidget* dona, const QString& nome) = 0;
};

class TelaX : public Tela {
public:
    static QString Id(QWidget* w) { return QStringLiteral("0x%1").arg(w->winId(), 0, 16); }
    static QString Prop(QWidget* w, const char* nome) {
        return Rodar(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(w), QLatin1String(nome)});
    }
    void ConferirMarcas(QWidget* modal, QWidget* dona, const QString& nome) override {
        // O estado modal é posto pelo gerenciador quando adota a janela.
        QString estado;
        for (int i = 0; i < 100; ++i) {
            estado = Prop(modal, "_NET_WM_STATE");
            if (estado.contains(QLatin1String("_NET_WM_STATE_MODAL"))) break;
            QThread::msleep(50);
        }
        EXPECT_TRUE(estado.contains(QLatin1String("_NET_WM_STATE_MODAL"))) << qPrintable(nome) << ": " << qPrintable(estado);
        static const QRegularExpression reDona(QStringLiteral("# (0x[0-9a-f]+)"));
        const auto m = reDona.match(Prop(modal, "WM_TRANSIENT_FOR"));
        EXPECT_EQ(m.hasMatch() ? m.captured(1) : QStringLiteral("(nenhuma)"), Id(dona)) << qPrintable(nome);
        EXPECT_TRUE(Prop(modal, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")))
            << qPrintable(nome);
        static const QRegularExpression reMin(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
        static const QRegularExpression reMax(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
        const QString dicas = Prop(modal, "WM_NORMAL_HINTS");
        const auto mi = reMin.match(dicas), ma = reMax.match(dicas);
        ASSERT_TRUE(mi.hasMatch() && ma.hasMatch()) << qPrintable(nome) << ": " << qPrintable(dicas);
        EXPECT_EQ(mi.captured(0).mid(14), ma.captured(0).mid(14)) << qPrintable(nome);
    }
    // Sem deixar o jogo processar nada: quem mantém a modal por cima é o gerenciador.
    void ClicarNaDona(QWidget* modal, QWidget* dona, const QString& nome) override {
        const auto p = PontoLivre(dona->frameGeometry(), modal->frameGeometry());
        if (!p) return; // a dona toda coberta (a partida sobre o menu): não há onde clicar
        // Sem --sync: o xdotool esperaria para sempre um ponteiro que já está no ponto.
        Rodar(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p->x()),
                                          QString::number(p->y()), QStringLiteral("sleep"),
                                          QStringLiteral("0.1"), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(400);
        const QString pilha = Rodar(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        const QStringList ids = pilha.section(QLatin1Char('#'), 1).simplified().split(QStringLiteral(", "));
        const auto im = ids.indexOf(Id(modal)), id = ids.indexOf(Id(dona));
        ASSERT_GE(im, 0) << qPrintable(nome) << ": " << qPrintable(pilha);
        ASSERT_GE(id, 0) << qPrintable(nome) << ": " << qPrintable(pilha);
        EXPECT_GT(im, id) << qPrintable(nome) << ": a dona cobriu a janela modal";
    }
};

class TelaSway : public Tela {
public:
    struct No {
        QJsonObject o;
        QJsonArray irmas; // a lista em que está (a ordem das flutuantes é a da pilha)
        bool flutua = false;
    };
    static void Achar(const QJsonObject& o, const QString& titulo, std::optional<No>& achado) {
        for (const char* lista : {"nodes", "floating_nodes"}) {
            const QJsonArray a = o.value(QLatin1String(lista)).toArray();
            for (const QJsonValue& v : a) {
                const QJsonObject f = v.toObject();
                if (f.value(QLatin1String("pid")).toInteger() == QCoreApplication::applicationPid() &&
                    f.value(QLatin1String("name")).toString() == titulo)
                    achado = No{f, a, qstrcmp(lista, "floating_nodes") == 0};
                Achar(f, titulo, achado);
            }
        }
    }
    static std::optional<No> Janela(QWidget* w) {
        std::optional<No> n;
        const auto arvore = QJsonDocument::fromJson(
            Rodar(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}).toUtf8());
        Achar(arvore.object(), w->windowTitle(), n);
        return n;
    }
    static QRect Retangulo(const No& n) {
        const QJsonObject r = n.o.value(QLatin1String("rect")).toObject();
        return {r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()};
    }
    static qsizetype Posicao(const No& n) {
        for (qsizetype i = 0; i < n.irmas.size(); ++i)
            if (n.irmas[i].toObject().value(QLatin1String("id")) == n.o.value(QLatin1String("id"))) return i;
        return -1;
    }
    void ConferirMarcas(QWidget* modal, QWidget*, const QString& nome) override {
        std::optional<No> n;
        for (int i = 0; i < 100 && !n; ++i) {
            QTest::qWait(50);
            n = Janela(modal);
        }
        ASSERT_TRUE(n) << qPrintable(nome) << ": o sway não mostra a janela";
        // Flutua no tamanho dela: nada de lado a lado cortando a janela.
        EXPECT_TRUE(n->flutua) << qPrintable(nome);
        EXPECT_EQ(Retangulo(*n).size(), modal->size()) << qPrintable(nome);
    }
    void ClicarNaDona(QWidget* modal, QWidget* dona, const QString& nome) override {
        const auto m = Janela(modal), d = Janela(dona);
        ASSERT_TRUE(m && d) << qPrintable(nome);
        const auto p = PontoLivre(Retangulo(*d), Retangulo(*m));
        if (!p) return; // a dona toda coberta: não há onde clicar
        const QString x = QString::number(p->x()), y = QString::number(p->y());
        Rodar(QStringLiteral("swaymsg"), {QStringLiteral("seat - cursor set %1 %2").arg(x, y)});
        Rodar(QStringLiteral("swaymsg"), {QStringLiteral("seat - cursor press button1")});
        Rodar(QStringLiteral("swaymsg"), {QStringLiteral("seat - cursor release button1")});
        // O jogo responde ao clique como responderia ao jogador: espera a resposta (a modal de
        // volta por cima e com o foco), não um tempo fixo; o compositor e o Qt trocam mensagens
        // no caminho, e numa máquina carregada isso demora.
        auto emCima = [](const std::optional<No>& m, const std::optional<No>& d) {
            if (!m || !d) return false;
            const bool acima = m->flutua && d->flutua && m->irmas == d->irmas
                                   ? Posicao(*m) > Posicao(*d)
                                   : m->flutua;
            return acima && (m->o.value(QLatin1String("focused")).toBool() ||
                             !d->o.value(QLatin1String("focused")).toBool());
        };
        std::optional<No> m2, d2;
        for (int i = 0; i < 60; ++i) {
            QTest::qWait(100);
            m2 = Janela(modal);
            d2 = Janela(dona);
            if (i >= 3 && emCima(m2, d2)) break;
        }
        ASSERT_TRUE(m2 && d2) << qPrintable(nome);
        // Flutuante fica sempre acima da lado a lado; entre flutuantes, vale a ordem da lista.
        if (m2->flutua && d2->flutua && m2->irmas == d2->irmas)
            EXPECT_GT(Posicao(*m2), Posicao(*d2)) << qPrintable(nome) << ": a dona cobriu a janela modal";
        else
            EXPECT_TRUE(m2->flutua) << qPrintable(nome);
        EXPECT_TRUE(m2->o.value(QLatin1String("focused")).toBool() || !d2->o.value(QLatin1String("focused")).toBool())
            << qPrintable(nome) << ": a dona ficou com o foco";
    }
};

// O jogador percorre a estrada inteira; em cada janela nova, antes de agir, a tela é conferida.
class Jogador : public apoio::JogadorPorPassos {
public:
    Tela* Olhos = nullptr;
    std::vector<QString> Conferir; // janelas a conferir ("caixa": as caixas de mensagem)
    std::map<std::string, std::string> Donas; // janela -> nome da dona vista
    int Etapa = 0; // na partida: 0 pênalti, 1 troca, 2 caixa de sair, 3 responder

private:
    static QString Nome(QWidget* w) {
        if (qobject_cast<QMessageBox*>(w)) return QStringLiteral("caixa");
        return w ? w->objectName() : QStringLiteral("(nenhuma)");
    }
    // Primeira vez na frente: confere as marcas e o clique na dona.
    bool Primeira(QWidget* w, const QString& nome) {
        if (Donas.count(nome.toStdString())) return false;
        QWidget* dona = nome == QLatin1String("caixa") ? plataforma::JanelaDeCima() : nullptr;
        if (!dona && w->windowHandle() && w->windowHandle()->transientParent())
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->windowHandle() == w->windowHandle()->transientParent()) dona = t;
        Donas[nome.toStdString()] = Nome(dona).toStdString();
        if (std::find(Conferir.begin(), Conferir.end(), nome) == Conferir.end()) return false;
        if (!dona) {
            ADD_FAILURE() << qPrintable(nome) << ": sem dona";
            return false;
        }
        Olhos->ConferirMarcas(w, dona, nome);
        Olhos->ClicarNaDona(w, dona, nome);
        return false;
    }
    void Passo() override {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!caixa->isVisible() || !Anotar("caixa")) return;
            Primeira(caixa, QStringLiteral("caixa"));
            for (QAbstractButton* b : caixa->buttons()) // "Não": a partida continua
                if (caixa->buttonRole(b) == QMessageBox::NoRole) b->click();
            return;
        }
        if (NaFrente(fAlbum)) {
            if (!Anotar("fAlbum")) return;
            Primeira(fAlbum, QStringLiteral("fAlbum"));
            QTest::keyClick(fAlbum, Qt::Key_Escape);
        } else if (NaFrente(fPacotinho)) {
            if (!Anotar("fPacotinho")) return;
            Primeira(fPacotinho, QStringLiteral("fPacotinho"));
            TfPacotinho* p = fPacotinho; // abre e depois cola
            QTest::mouseClick(p->BitBtn1->isEnabled() ? p->BitBtn1 : p->BitBtn2, Qt::LeftButton);
        } else if (NaFrente(fPlacar)) {
            if (!Anotar("fPlacar")) return;
            Primeira(fPlacar, QStringLiteral("fPlacar"));
            QTest::mouseClick(fPlacar->lbPlacar, Qt::LeftButton);
        } else if (NaFrente(fAjudaGol)) {
            if (!Anotar("fAjudaGol")) return;
            Primeira(fAjudaGol, QStringLiteral("fAjudaGol"));
            QTest::mouseClick(fAjudaGol->imSair, Qt::LeftButton);
        } else if (NaFrente(fMensagens)) {
            if (!Anotar("fMensagens")) return;
            Primeira(fMensagens, QStringLiteral("fMensagens"));
            QTest::mouseClick(fMensagens->bbNao, Qt::LeftButton);
        } else if (NaFrente(fJogo)) {
            if (!Anotar("fJogo")) return;
            TfJogo* j = fJogo;
            Primeira(j, QStringLiteral("fJogo"));
            if (j->tmBolas->Enabled()) {
                j->tmBolas->Disparar();
            } else if (Etapa < 3) {
                // O gesto só volta quando a janela que ele abre fecha: se ela não chegou a abrir
                // (a partida ainda não aceitava o clique), o jogador tenta de novo.
                static const char* const abre[] = {"fAjudaGol", "fMensagens", "caixa"};
                QWidget* alvo[] = {j->bbAuxilio, j->bbSubst, j->imSair};
                QTest::mouseClick(alvo[Etapa], Qt::LeftButton);
                if (std::find(Vistas.begin(), Vistas.end(), QLatin1String(abre[Etapa])) != Vistas.end()) ++Etapa;
            } else if (j->imSim->isVisibleTo(j)) {
                QTest::mouseClick(j->imSim, Qt::LeftButton);
            } else {
                QTest::mouseClick(j->Letra(PartidaAtual().PosCerta), Qt::LeftButton);
            }
        } else if (NaFrente(fNome)) {
            if (!Anotar("fNome")) return;
            Primeira(fNome, QStringLiteral("fNome"));
            QTest::mouseClick(fNome->BitBtn1, Qt::LeftButton);
            QTest::keyClicks(fNome->edNome, QStringLiteral("Bia"));
            QTest::keyClick(fNome->edNome, Qt::Key_Return);
            QTest::keyClicks(fNome->edeMail, QStringLiteral("bia@exemplo.com"));
            QTest::keyClick(fNome->edeMail, Qt::Key_Return);
        }
    }
};

class Janelas : public apoio::AmbienteJogo {
protected:
    Janelas() : AmbienteJogo(10) {}
    void SetUp() override {
        AmbienteJogo::SetUp();
        CriarFigurasDeAjuda();
        // As caixas de mensagem de verdade, para a tela as ver.
        plataforma::CosturaDialogos().Instalar(plataforma::teste::CriarDialogosDaTela());
    }
    void Estrada(Tela& tela, std::vector<QString> conferir) {
        Jogador jogador;
        jogador.Olhos = &tela;
        jogador.Conferir = std::move(conferir);
        AbrirPrograma();
        jogador.Comecar();
        QTest::mouseClick(fPrin->Image1, Qt::LeftButton);
        jogador.Parar();
        FecharJanelas();
        EXPECT_EQ(jogador.Vistas, (std::vector<QString>{"fNome", "fJogo", "fAjudaGol", "fJogo", "fMensagens", "fJogo",
                                                        "caixa", "fJogo", "fPlacar", "fPacotinho", "fAlbum"}));
        // A dona é a janela que está na tela embaixo: a lista, a partida (no pênalti), o placar e
        // o pacotinho se escondem antes de abrir a seguinte.
        const std::map<std::string, std::string> donas{
            {"fNome", "fPrin"},      {"fJogo", "fPrin"}, {"fAjudaGol", "fPrin"},
            {"fMensagens", "fJogo"}, {"caixa", "fJogo"}, {"fPlacar", "fJogo"},
            {"fPacotinho", "fJogo"}, {"fAlbum", "fJogo"}};
        EXPECT_EQ(jogador.Donas, donas);
    }
};

} // namespace

TEST_F(Janelas, NoXComGerenciador) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TelaX tela;
    Estrada(tela, {"fNome", "fJogo", "fAjudaGol", "fMensagens", "caixa", "fPlacar", "fPacotinho", "fAlbum"});
}

TEST_F(Janelas, NoSway) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    TelaSway tela;
    Estrada(tela, {"fNome", "fPlacar"});
}
