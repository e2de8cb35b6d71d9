// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A arte sem o módulo de SVG: ":/arte/NOME.svg" é lido de ":/arte/NOME.png", desenhado na
// compilação a QUIQUETA_ARTE_ESCALA vezes o tamanho de projeto (ou o dobro, nas figuras grandes;
// o texto "escala" da figura diz qual).
#include "plataforma/vetorial.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QPainter>

namespace plataforma {
namespace {

struct Figura {
    QImage Imagem;
    int Escala = 1;
};

QString NomeDaFigura(const QString& caminho) {
    QString png = caminho;
    if (png.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) png.chop(4);
    return png + QLatin1String(".png");
}

// Cada figura é lida uma vez: a mesma bola aparece muitas vezes, e a linha das figuras desenha
// ao mesmo tempo que a principal.
Figura Ler(const QString& caminho) {
    static QMutex trava;
    static QHash<QString, Figura> lidas;
    QMutexLocker guarda(&trava);
    if (auto it = lidas.constFind(caminho); it != lidas.constEnd()) return *it;
    QImageReader leitor(NomeDaFigura(caminho));
    Figura f;
    // O texto antes da figura: depois da leitura o leitor já chegou ao fim do arquivo.
    f.Escala = qMax(1, leitor.text(QStringLiteral("escala")).toInt());
    f.Imagem = leitor.read();
    if (!f.Imagem.isNull())
        f.Imagem = f.Imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    lidas.insert(caminho, f);
    return f;
}

} // namespace

struct Vetorial::Dados {
    Figura F;
};

Vetorial::Vetorial(const QString& caminho) : d_(std::make_unique<Dados>()) { d_->F = Ler(caminho); }
Vetorial::~Vetorial() = default;
bool Vetorial::Existe(const QString& caminho) { return QFileInfo::exists(NomeDaFigura(caminho)); }
bool Vetorial::Valido() const { return !d_->F.Imagem.isNull(); }
QSize Vetorial::TamanhoPadrao() const { return d_->F.Imagem.size() / d_->F.Escala; }

void Vetorial::Desenhar(QPainter& p, const QRectF& alvo) {
    if (!Valido() || alvo.isEmpty()) return;
    // Reduz com média de área (a suavização do pintor sozinha serrilharia na redução grande).
    const QSize px = (alvo.size() * p.device()->devicePixelRatioF()).toSize();
    const QImage reduzida = px == d_->F.Imagem.size()
                                ? d_->F.Imagem
                                : d_->F.Imagem.scaled(px, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(alvo, reduzida);
    p.restore();
}

QIcon IconeVetorial(const QString& recurso) {
    const Figura f = Ler(recurso);
    return f.Imagem.isNull() ? QIcon() : QIcon(QPixmap::fromImage(f.Imagem));
}

} // namespace plataforma
