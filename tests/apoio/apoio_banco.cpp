#include "apoio/apoio_banco.h"

#include "album/legenda.h"

#include <QBuffer>
#include <QImage>

#include <vector>

namespace apoio {

banco::Questao QuestaoSimples(int i) {
    banco::Questao q;
    q.Textos[0] = QStringLiteral("Pergunta %1: quem é o camisa 10?").arg(i);
    q.Textos[1] = QStringLiteral("Certa %1").arg(i);
    q.Textos[2] = QStringLiteral("Errada A %1").arg(i);
    q.Textos[3] = QStringLiteral("Errada B %1").arg(i);
    q.Textos[4] = QStringLiteral("Explicação %1").arg(i);
    return q;
}

QByteArray BancoDe(int n) {
    std::vector<banco::Questao> qs;
    for (int i = 1; i <= n; ++i)
        qs.push_back(QuestaoSimples(i));
    return banco::CompilarBanco(qs, banco::kSementePadrao);
}

TRegQuestao& Registro(QByteArray& banco, int i) {
    return *reinterpret_cast<TRegQuestao*>(banco.data() + (i - 1) * sizeof(TRegQuestao));
}

} // namespace apoio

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
