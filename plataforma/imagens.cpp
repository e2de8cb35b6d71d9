// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/imagens.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>

namespace plataforma {
namespace {
uint32_t U32(const uchar* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uchar* p) { return uint16_t(p[0] | (p[1] << 8)); }
constexpr int kLadoMaximo = 16384;
} // namespace

QImage LerBmpSimples(const QByteArray& bytes) {
    // Cabeçalho do arquivo (14 bytes) e o de informação (pelo menos os 40 da versão 3).
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const uint32_t inicio = U32(b + 10), info = U32(b + 14);
    const int32_t largura = static_cast<int32_t>(U32(b + 18));
    const int32_t alturaBruta = static_cast<int32_t>(U32(b + 22));
    const uint16_t planos = U16(b + 26), bits = U16(b + 28);
    const uint32_t compressao = U32(b + 30);
    if (info < 40 || planos != 1 || (bits != 24 && bits != 32) || compressao != 0) return {};
    if (largura <= 0 || largura > kLadoMaximo || alturaBruta == 0 ||
        alturaBruta < -kLadoMaximo || alturaBruta > kLadoMaximo)
        return {};
    // Altura negativa: linhas de cima para baixo; positiva, de baixo para cima.
    const bool deBaixo = alturaBruta > 0;
    const int altura = deBaixo ? alturaBruta : -alturaBruta;
    const qint64 porPixel = bits / 8;
    const qint64 linha = (largura * porPixel + 3) & ~qint64(3);
    if (qint64(inicio) < 14 + qint64(info) || qint64(inicio) + linha * altura > bytes.size())
        return {};
    QImage img(largura, altura, QImage::Format_RGB32);
    if (img.isNull()) return {};
    // Os bytes B, G, R de um pixel lidos como um inteiro little-endian já são o 0x00RRGGBB do
    // QRgb: só falta o alfa. O último pixel da linha é lido byte a byte, para não passar do fim.
    for (int y = 0; y < altura; ++y) {
        const uchar* o = b + inicio + linha * (deBaixo ? altura - 1 - y : y);
        auto* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < largura - 1; ++x, o += porPixel) {
            uint32_t v;
            std::memcpy(&v, o, 4);
            d[x] = qToLittleEndian(v) | 0xff000000u;
        }
        d[largura - 1] = qRgb(o[2], o[1], o[0]);
    }
    return img;
}

namespace {
std::mutex gMutexAdiantadas;
QHash<QString, std::shared_future<QImage>> gAdiantadas;

QImage Ler(const QString& caminho);
} // namespace

QThreadPool& LinhaDasFiguras() {
    // Uma linha só: com dois núcleos, a outra fica com a janela que se monta e pinta. No fim do
    // programa, espera o que ainda estiver lendo.
    static QThreadPool linha;
    static const bool umaSo = (linha.setMaxThreadCount(1), true);
    (void)umaSo;
    return linha;
}

void AdiantarImagem(const QString& caminho) {
    auto promessa = std::make_shared<std::promise<QImage>>();
    {
        std::lock_guard trava(gMutexAdiantadas);
        if (gAdiantadas.contains(caminho)) return;
        gAdiantadas.insert(caminho, promessa->get_future().share());
    }
    LinhaDasFiguras().start([promessa, caminho] {
        promessa->set_value(Ler(caminho));
    });
}

QImage LerImagem(const QString& caminho) {
    std::shared_future<QImage> adiantada;
    {
        std::lock_guard trava(gMutexAdiantadas);
        adiantada = gAdiantadas.take(caminho);
    }
    if (adiantada.valid()) return adiantada.get();
    return Ler(caminho);
}

namespace {
QImage Ler(const QString& caminho) {
    if (caminho.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Sem ler um arquivo enorme de uma vez: o maior BMP aceito tem 16384 x 16384 x 4.
        if (f.size() <= 54 + qint64(kLadoMaximo) * kLadoMaximo * 4) {
            QByteArray bytes = f.readAll();
            QImage img = LerBmpSimples(bytes);
            if (!img.isNull()) return img;
            // Fora do molde: o leitor do Qt decide pelo conteúdo, sem abrir o arquivo de novo.
            QBuffer buf(&bytes);
            QImageReader leitor(&buf);
            return leitor.read();
        }
    }
    // O formato vem do nome e, se não servir, do conteúdo.
    QImageReader leitor(caminho);
    return leitor.read();
}

} // namespace

} // namespace plataforma
