// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encerra o programa logo depois que a primeira janela chega à tela: o aviso vem do próprio
// sistema de janelas (a janela exposta), e a pintura com a cópia para a tela acontece dentro do
// tratamento dessa exposição; o aviso sai logo depois dele. Não depende de a janela de cima
// receber pintura própria (filhos opacos a cobrem inteira, e aí ela não recebe).
// Se o medidor passou um descritor em QUIQUETA_AVISO_PINTURA, avisa por ele, com o pico de
// memória até ali (VmHWM, em KiB): o que vem depois (fechar janelas, gravar, sair) fica fora.
// Sem tela em QUIQUETA_PRAZO_PINTURA_MS (padrão 20 s), sai com 3 e diz por quê, em vez de
// esperar para sempre.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

class SairAposPintar : public QObject {
public:
    SairAposPintar() {
        const char* prazo = std::getenv("QUIQUETA_PRAZO_PINTURA_MS");
        const int ms = prazo ? std::atoi(prazo) : 20000;
        QTimer::singleShot(ms > 0 ? ms : 20000, this, [ms] {
            std::fprintf(stderr, "arranque: nenhuma janela chegou à tela em %d ms\n", ms);
            // O que havia: ajuda a saber se a janela nem foi mostrada ou se a tela não a expôs.
            for (QWindow* w : QGuiApplication::topLevelWindows())
                std::fprintf(stderr, "  janela \"%s\": %s, %s\n", qPrintable(w->title()),
                             w->isVisible() ? "visível" : "escondida",
                             w->isExposed() ? "exposta" : "não exposta");
            std::fflush(stderr);
            std::_Exit(3);
        });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Instalado na aplicação: vale a primeira exposição de uma janela de primeiro nível.
        if (e->type() == QEvent::Expose && !exposta_ && o->isWindowType()) {
            auto* janela = static_cast<QWindow*>(o);
            if (janela->isExposed() && !janela->parent()) {
                exposta_ = true;
                // Depois do tratador: a pintura dos filhos e a cópia para a tela vêm antes.
                // Sai direto: um exit() do Qt chamado num laço aninhado antes do exec()
                // principal não vale para ele, e o programa ficava parado com o menu na tela.
                // A medida acabou aqui; a pasta é uma cópia só dela.
                QTimer::singleShot(0, [] {
                    Avisar();
                    std::fflush(nullptr);
                    std::_Exit(0);
                });
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    static long PicoDeMemoriaKiB() {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith("VmHWM:")) return std::atol(linha.mid(6).trimmed().constData());
        return 0;
    }
    static void Avisar() {
        const char* fd = std::getenv("QUIQUETA_AVISO_PINTURA");
        if (!fd) return;
        char texto[32];
        const int n = std::snprintf(texto, sizeof texto, "%ld\n", PicoDeMemoriaKiB());
        if (write(std::atoi(fd), texto, static_cast<size_t>(n)) != n) std::perror("aviso");
    }
    bool exposta_ = false;
};
