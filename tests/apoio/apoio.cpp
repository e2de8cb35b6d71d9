// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"

#include "plataforma/zeragem.h"

#include <QSettings>

namespace apoio {

void Ambiente::SetUp() {
    AmbienteDados::SetUp();
    // As configurações do jogador (a opção de som) numa pasta do teste, nunca nas de verdade.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       pasta_.filePath(QStringLiteral("configuracoes")));
    auto som = std::make_unique<plataforma::teste::GravadorSom>();
    som_ = som.get();
    plataforma::CosturaSom().Instalar(std::move(som));
    plataforma::CosturaTela().Instalar(std::make_unique<plataforma::teste::TelaFixa>(1280));
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
}

void Ambiente::TearDown() {
    AmbienteDados::TearDown();
    roteiro_.reset();
    som_ = nullptr;
}

void Ambiente::NovoRoteiro() {
    roteiro_.reset();
    roteiro_ = std::make_unique<plataforma::teste::RoteiroModal>();
}

void Ambiente::FecharJanelas() { plataforma::Zerar(plataforma::Etapa::Janelas); }

void Ambiente::NovoArranque() { plataforma::Zerar(plataforma::Etapa::Dados); }

} // namespace apoio
