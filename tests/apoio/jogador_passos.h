// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Um jogador de teste que joga pelo laço de eventos de verdade: a cada poucos milissegundos olha
// a janela de cima e faz o próximo gesto (Passo). Cada passo agenda o seguinte antes de agir: um
// gesto que abre uma janela modal só volta quando ela fecha, e o Qt não dispara de novo um
// temporizador que ainda está no seu tratador.
#include "plataforma/formulario.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace apoio {

class JogadorPorPassos {
public:
    virtual ~JogadorPorPassos() = default;
    std::vector<QString> Vistas; // janelas em que agiu, em ordem, sem repetir seguidas

    void Comecar() {
        ativo_ = true;
        Agendar();
    }
    void Parar() { ativo_ = false; }

protected:
    virtual void Passo() = 0;

    // A janela está na frente, em modal, e ainda não pediu para fechar.
    static bool NaFrente(const plataforma::TForm* f) {
        return f && f->EmModal() && f->isVisible() && !f->FimPedido();
    }
    // Um gesto ainda em curso numa janela (o tratador processa mensagens no meio) não é
    // interrompido por outro gesto na mesma janela: o jogador espera ela responder.
    bool Anotar(const char* j) {
        const QString nome = QLatin1String(j);
        if (std::find(emCurso_.begin(), emCurso_.end(), nome) != emCurso_.end()) return false;
        if (Vistas.empty() || Vistas.back() != nome) Vistas.push_back(nome);
        emCurso_.push_back(nome);
        return true;
    }
    int intervalo_ = 2; // ms entre um gesto e outro

private:
    void Agendar() {
        QTimer::singleShot(intervalo_, &contexto_, [this] {
            if (!ativo_) return;
            Agendar();
            const auto antes = emCurso_.size();
            Passo();
            emCurso_.resize(std::min(antes, emCurso_.size()));
        });
    }
    bool ativo_ = false;
    std::vector<QString> emCurso_;
    QObject contexto_; // os passos agendados morrem com o jogador
};

} // namespace apoio
