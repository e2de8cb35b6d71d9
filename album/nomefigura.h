// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nome do arquivo da figura de uma figurinha, na pasta PastaImg: o mesmo para quem desenha as
// figuras na compilação (desenhafigurinhas) e para quem as abre no jogo (partida, pacotinho e
// álbum).
#include <QString>

// "imagem" + d com cinco dígitos + ".bmp" (a 7 é imagem00007.bmp, a 1200 é imagem01200.bmp);
// 0 (ou menos) é o espaço vazio do álbum, imagem0.jpg.
QString NomeFigura(int d);
