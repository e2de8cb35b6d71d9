#include "plataforma/registros.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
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
    // Em blocos de até 1 MiB: poucas chamadas ao sistema, sem ler de uma vez um arquivo enorme.
    const qint64 porBloco = std::max<qint64>(1, (qint64(1) << 20) / tamanho);
    std::vector<char> buf(static_cast<std::size_t>(std::min(r.Existentes, porBloco) * tamanho));
    for (qint64 i = 0; i < r.Existentes;) {
        const qint64 pedidos = std::min(porBloco, r.Existentes - i);
        const qint64 bytes = f.read(buf.data(), pedidos * tamanho);
        const qint64 inteiros = bytes > 0 ? bytes / tamanho : 0;
        for (qint64 k = 0; k < inteiros; ++k, ++i) {
            ++r.Lidos;
            if (!aoLer(i, buf.data() + k * tamanho)) return r;
        }
        if (inteiros < pedidos) return r; // encurtado durante a leitura
    }
    r.Cauda = f.read(tamanho); // a cauda parcial: menos que um registro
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
    // Registro por registro só as mensagens e a costura de falhas; os bytes vão numa escrita
    // só, que é o que custa.
    for (qint64 i = 0; i < quantidade; ++i) {
        if (antesDeCada) antesDeCada(i);
        if (CosturaDisco()->FalharAoGravar(caminho, i)) {
            f.cancelWriting();
            return false;
        }
    }
    if (f.write(dados, quantidade * tamanho) != quantidade * tamanho ||
        (!cauda.isEmpty() && f.write(cauda) != cauda.size())) {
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
