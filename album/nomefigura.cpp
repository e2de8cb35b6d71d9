#include "album/nomefigura.h"

#include "album/legenda.h"

QString NomeFigura(int d) {
    if (d < 1) return QStringLiteral("imagem0.jpg");
    return QStringLiteral("imagem") + FormatarNumero(QString::number(d), 5, 0, u'E', u'0', u' ') +
           QStringLiteral(".bmp");
}
