#include "plataforma/registros.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

namespace plataforma {

namespace {
class DiscoReal : public Disco {
public:
    bool FalharAoGravar(const QString&, qint64) override { return false; }
    bool FalharAoTrocar(const QString&) override { return false; }
};
} // namespace

Costura<Disco>& CosturaDisco() {
    static Costura<Disco> c([]() -> std::unique_ptr<Disco> { return std::make_unique<DiscoReal>(); });
    return c;
}

LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita) {
    LeituraRegistros r;
    QFile f(caminho);
    if (!f.open(exigeEscrita ? QIODevice::ReadWrite | QIODevice::ExistingOnly
                             : QIODevice::ReadOnly))
        return r;
    r.Aberto = true;
    r.Existentes = f.size() / tamanho;
    std::vector<char> buf(static_cast<std::size_t>(tamanho));
    for (qint64 i = 0; i < r.Existentes; ++i) {
        if (f.read(buf.data(), tamanho) != tamanho) return r; // encurtado durante a leitura
        ++r.Lidos;
        if (!aoLer(i, buf.data())) return r;
    }
    r.Cauda = f.readAll();
    return r;
}

bool GravarRegistrosBrutos(const QString& caminho, const char* dados, qsizetype tamanho,
                           qint64 quantidade, const std::function<void(qint64)>& antesDeCada,
                           const QByteArray& cauda) {
    // Arquivo protegido contra escrita não é substituído, nem para quem roda como root.
    const QFileInfo info(caminho);
    if (info.exists() && !(info.permissions() & QFile::WriteOwner))
        return false;
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (qint64 i = 0; i < quantidade; ++i) {
        if (antesDeCada) antesDeCada(i);
        const bool falhaSimulada = CosturaDisco()->FalharAoGravar(caminho, i);
        if (falhaSimulada || f.write(dados + i * tamanho, tamanho) != tamanho) {
            f.cancelWriting();
            return false;
        }
    }
    if (!cauda.isEmpty() && f.write(cauda) != cauda.size()) {
        f.cancelWriting();
        return false;
    }
    if (CosturaDisco()->FalharAoTrocar(caminho)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace plataforma
