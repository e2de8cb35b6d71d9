// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leitura das figuras que vêm em arquivo. Os BMPs sem compressão de 24 e 32 bits (as
// figurinhas, a propaganda) são lidos direto; o resto, e todo BMP fora desse molde, passa pelo
// leitor do Qt.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QThreadPool>

namespace plataforma {

// A figura do arquivo, ou uma imagem nula se ele não abre ou não é uma figura.
QImage LerImagem(const QString& caminho);
// Começa a ler a figura numa linha à parte; a próxima LerImagem do mesmo caminho fica com o
// resultado (e espera por ele, se ainda não acabou). Para a figura que a primeira janela mostra:
// a leitura corre enquanto a janela se monta.
void AdiantarImagem(const QString& caminho);
// A linha que lê e desenha figuras fora da linha principal.
QThreadPool& LinhaDasFiguras();
// Só o caminho direto: o BMP sem compressão de 24 ou 32 bits nos bytes dados; nula para
// qualquer outra coisa (inclusive um BMP torto ou truncado).
QImage LerBmpSimples(const QByteArray& bytes);

} // namespace plataforma
