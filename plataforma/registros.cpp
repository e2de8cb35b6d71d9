#include "plataforma/registros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plataforma {

namespace {
class DiscoReal : public Disco {
public:
    bool FalharAoGravar(const QString&, qint64) override { return false; }
    bool FalharAoTrocar(const QString&) override { return false; }
};

const char kMarcaTemporario[] = ".gravando.";

QByteArray Pasta(const QByteArray& caminho) {
    const qsizetype barra = caminho.lastIndexOf('/');
    if (barra < 0) return QByteArrayLiteral(".");
    if (barra == 0) return QByteArrayLiteral("/");
    return caminho.left(barra);
}

QByteArray Base(const QByteArray& caminho) { return caminho.mid(caminho.lastIndexOf('/') + 1); }

// Segue os links simbólicos até o arquivo de verdade (que pode ainda não existir). false: laço
// de links ou erro de leitura (errno diz qual).
bool SeguirLinks(QByteArray& caminho, struct stat& st, bool& existe) {
    for (int saltos = 0; saltos < 40; ++saltos) {
        if (::lstat(caminho.constData(), &st) != 0) {
            if (errno != ENOENT) return false;
            existe = false;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            existe = true;
            return true;
        }
        std::vector<char> buf(4096);
        const ssize_t n = ::readlink(caminho.constData(), buf.data(), buf.size() - 1);
        if (n < 0) return false;
        const QByteArray alvo(buf.data(), n);
        caminho = alvo.startsWith('/') ? alvo : Pasta(caminho) + '/' + alvo;
    }
    errno = ELOOP;
    return false;
}

// As permissões que um arquivo novo teria (0666 menos a umask), lidas uma vez.
mode_t ModoDeArquivoNovo() {
    static const mode_t modo = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return mode_t(0666 & ~m);
    }();
    return modo;
}

bool EscreverTudo(int fd, const char* dados, qint64 n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, dados, size_t(std::min<qint64>(n, qint64(1) << 30)));
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        dados += k;
        n -= k;
    }
    return true;
}

Gravacao Falhou(Causa c, int erro) {
    Gravacao g;
    g.Motivo = c;
    g.Erro = erro;
    return g;
}

Gravacao FalhouPorErrno() {
    const int e = errno;
    return Falhou(CausaDoErro(e), e);
}
} // namespace

Costura<Disco>& CosturaDisco() {
    static Costura<Disco> c([]() -> std::unique_ptr<Disco> { return std::make_unique<DiscoReal>(); });
    return c;
}

Causa CausaDoErro(int erro) {
    switch (erro) {
    case 0:
        return Causa::Nenhuma;
    case ENOENT:
    case ENOTDIR:
        return Causa::Ausente;
    case EISDIR:
        return Causa::NaoComum;
    case EACCES:
    case EPERM:
        return Causa::SemPermissao;
    case EROFS:
        return Causa::SoLeitura;
    case ENOSPC:
    case EDQUOT:
        return Causa::DiscoCheio;
    default:
        return Causa::Outra;
    }
}

QString TextoCausaAbertura(Causa causa, int erro) {
    switch (causa) {
    case Causa::Nenhuma:
        return {};
    case Causa::Ausente:
        return QStringLiteral("O arquivo não existe.");
    case Causa::NaoComum:
        return QStringLiteral("Isto não é um arquivo comum: é uma pasta, um canal ou um "
                              "dispositivo com o nome do arquivo.");
    case Causa::SemPermissao:
        return QStringLiteral("Sem permissão para abrir o arquivo: ele ou a pasta dele estão "
                              "protegidos.");
    case Causa::SoLeitura:
        return QStringLiteral("A pasta é somente leitura: o arquivo não pode ser gravado nela.");
    case Causa::DiscoCheio:
        return QStringLiteral("O disco está cheio.");
    case Causa::Outra:
        break;
    }
    return QStringLiteral("O sistema respondeu: %1.").arg(QString::fromLocal8Bit(std::strerror(erro)));
}

QString TextoFalhaGravacao(const QString& caminho, Causa causa, int erro) {
    switch (causa) {
    case Causa::DiscoCheio:
        return QStringLiteral("O disco está cheio: não foi possível gravar\r%1\r"
                              "Libere espaço no disco. O arquivo ficou como estava.")
            .arg(caminho);
    case Causa::SemPermissao:
        return QStringLiteral("Sem permissão para gravar\r%1\r"
                              "O arquivo ou a pasta dele estão protegidos contra escrita. O "
                              "arquivo ficou como estava.")
            .arg(caminho);
    case Causa::SoLeitura:
        return QStringLiteral("A pasta é somente leitura: não foi possível gravar\r%1\r"
                              "O arquivo ficou como estava.")
            .arg(caminho);
    case Causa::NaoComum:
        return QStringLiteral("Não foi possível gravar\r%1\r"
                              "No lugar do arquivo há uma pasta, um canal ou um dispositivo, "
                              "que o jogo não substitui.")
            .arg(caminho);
    case Causa::Ausente:
        return QStringLiteral("Não foi possível gravar\r%1\rA pasta do arquivo não existe mais.")
            .arg(caminho);
    case Causa::Nenhuma:
    case Causa::Outra:
        break;
    }
    return QStringLiteral("Não foi possível gravar\r%1\rO sistema respondeu: %2. O arquivo "
                          "ficou como estava.")
        .arg(caminho, QString::fromLocal8Bit(std::strerror(erro)));
}

bool ArquivoComum(const QString& caminho) {
    struct stat st;
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita) {
    LeituraRegistros r;
    const QByteArray nome = QFile::encodeName(caminho);
    // Só arquivo comum: um canal (FIFO) prenderia o jogo esperando quem escreva nele, e um
    // dispositivo nem deve ser aberto.
    struct stat st;
    if (::stat(nome.constData(), &st) != 0) {
        r.Erro = errno;
        r.Motivo = CausaDoErro(r.Erro);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.Motivo = Causa::NaoComum;
        return r;
    }
    const int fd = ::open(nome.constData(),
                          (exigeEscrita ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.Erro = errno;
        r.Motivo = CausaDoErro(r.Erro);
        return r;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { // trocado entre o stat e o open
        ::close(fd);
        r.Motivo = Causa::NaoComum;
        return r;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        r.Motivo = Causa::Outra;
        return r;
    }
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

Gravacao GravarRegistrosBrutos(const QString& caminho, const char* dados, qsizetype tamanho,
                               qint64 quantidade, const std::function<void(qint64)>& antesDeCada,
                               const QByteArray& cauda) {
    return GravarEmPedacos(caminho, {QByteArrayView(dados, quantidade * tamanho), cauda},
                           quantidade, antesDeCada);
}

Gravacao GravarEmPedacos(const QString& caminho, std::initializer_list<QByteArrayView> pedacos,
                         qint64 quantidade, const std::function<void(qint64)>& antesDeCada) {
    // Um link continua link: o arquivo substituído é aquele para onde ele aponta.
    QByteArray alvo = QFile::encodeName(caminho);
    struct stat antigo;
    bool existe = false;
    if (!SeguirLinks(alvo, antigo, existe)) return FalhouPorErrno();
    if (existe) {
        if (!S_ISREG(antigo.st_mode)) return Falhou(Causa::NaoComum, 0);
        // Arquivo protegido contra escrita não é substituído, nem para quem roda como root.
        if (!(antigo.st_mode & S_IWUSR)) return Falhou(Causa::SemPermissao, EACCES);
        if (::geteuid() != 0 && ::access(alvo.constData(), W_OK) != 0) return FalhouPorErrno();
    }
    const QByteArray pasta = Pasta(alvo);
    QByteArray temporario = pasta + '/' + Base(alvo) + kMarcaTemporario + "XXXXXX";
    const int fd = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (fd < 0) return FalhouPorErrno();
    const auto desistir = [&](Gravacao g) {
        ::close(fd);
        ::unlink(temporario.constData());
        return g;
    };
    // O novo arquivo fica como o antigo: dono, grupo e permissões. Quem roda como root numa
    // pasta de outro usuário não toma os arquivos dele.
    if (existe) {
        ::fchmod(fd, antigo.st_mode & 07777);
        if (antigo.st_uid != ::geteuid() || antigo.st_gid != ::getegid())
            if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0 && ::geteuid() == 0)
                return desistir(FalhouPorErrno());
    } else {
        ::fchmod(fd, ModoDeArquivoNovo());
        struct stat dono;
        if (::geteuid() == 0 && ::stat(pasta.constData(), &dono) == 0 && dono.st_uid != 0)
            if (::fchown(fd, dono.st_uid, dono.st_gid) != 0) return desistir(FalhouPorErrno());
    }
    // Registro por registro só as mensagens e a costura de falhas; os bytes vão numa escrita
    // por pedaço, que é o que custa.
    for (qint64 i = 0; i < quantidade; ++i) {
        if (antesDeCada) antesDeCada(i);
        if (CosturaDisco()->FalharAoGravar(caminho, i))
            return desistir(Falhou(Causa::DiscoCheio, ENOSPC));
    }
    for (const QByteArrayView p : pedacos)
        if (!EscreverTudo(fd, p.data(), p.size())) return desistir(FalhouPorErrno());
    if (::fsync(fd) != 0) return desistir(FalhouPorErrno());
    if (CosturaDisco()->FalharAoTrocar(caminho)) return desistir(Falhou(Causa::Outra, EIO));
    if (::close(fd) != 0) {
        const Gravacao g = FalhouPorErrno();
        ::unlink(temporario.constData());
        return g;
    }
    if (::rename(temporario.constData(), alvo.constData()) != 0) {
        const Gravacao g = FalhouPorErrno();
        ::unlink(temporario.constData());
        return g;
    }
    // A entrada nova da pasta também vai para o disco: sem isso, uma queda de energia logo
    // depois pode trazer o arquivo antigo de volta.
    const int dfd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    Gravacao ok;
    ok.Ok = true;
    return ok;
}

bool NomeDeTemporario(const QString& nomeDoArquivo, const QString& candidato) {
    static const QString marca = QString::fromLatin1(kMarcaTemporario);
    if (candidato.size() != nomeDoArquivo.size() + marca.size() + 6) return false;
    if (!candidato.startsWith(nomeDoArquivo + marca)) return false;
    for (const QChar c : candidato.right(6))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

int LimparTemporarios(const QStringList& arquivos) {
    int apagados = 0;
    for (const QString& arquivo : arquivos) {
        QByteArray alvo = QFile::encodeName(arquivo);
        QList<QByteArray> lugares{alvo};
        struct stat st;
        bool existe = false;
        if (SeguirLinks(alvo, st, existe) && alvo != lugares.front()) lugares << alvo;
        for (const QByteArray& lugar : lugares) {
            const QString pasta = QFile::decodeName(Pasta(lugar));
            const QString nome = QFile::decodeName(Base(lugar));
            // A pasta pela mesma conversão de volta: nomes que não são texto ficam de fora aqui
            // (o /proc/self/fd da pasta do programa cobre esse caso).
            if (QFile::encodeName(pasta) != Pasta(lugar)) continue;
            const QDir dir(pasta);
            for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (!NomeDeTemporario(nome, n)) continue;
                const QByteArray c = QFile::encodeName(dir.filePath(n));
                if (::lstat(c.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                    ::unlink(c.constData()) == 0)
                    ++apagados;
            }
        }
    }
    return apagados;
}

} // namespace plataforma
