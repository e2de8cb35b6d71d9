// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio_banco.h"

#include "album/legenda.h"

#include <QBuffer>
#include <QImage>

namespace apoio {

QByteArray BmpVerde(int largura, int altura) {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return bmp;
}

void AmbienteBanco::CriarDadosDaPartida(int questoes) const {
    CriarNoPrograma("Quest1.Dat", BancoDe(questoes));
    CriarNoPrograma("PastaImg/LegendasImg.Dat", "");
    const QByteArray bmp = BmpVerde();
    for (int d = 1; d <= kFigurinhasSorteaveis; ++d)
        CriarNoPrograma(
            QStringLiteral("PastaImg/imagem%1.bmp").arg(d, 5, 10, QLatin1Char('0')), bmp);
    // O espaço vazio do álbum (o conteúdo é BMP; a figura se lê pelo conteúdo).
    CriarNoPrograma("PastaImg/imagem0.jpg", bmp);
}

} // namespace apoio
