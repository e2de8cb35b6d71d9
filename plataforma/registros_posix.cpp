// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Arquivos de registros em sistemas POSIX: tudo pela pasta aberta, sem seguir links alheios.
#include "plataforma/registros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plataforma {

namespace {
const char kMarcaTemporario[] = ".gravando.";

QByteArray Pasta(const QByteArray& caminho) {
    const qsizetype barra = caminho.lastIndexOf('/');
    if (barra < 0) return QByteArrayLiteral(".");
    if (barra == 0) return QByteArrayLiteral("/");
    return caminho.left(barra);
}

QByteArray Base(const QByteArray& caminho) { return caminho.mid(caminho.lastIndexOf('/') + 1); }

Identidade IdDe(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Link que o jogo segue: do usuário efetivo ou do root. Um link de outro usuário pode ter sido
// plantado para fazer o jogo gravar num arquivo que ele não deveria tocar.
bool LinkConfiavel(const struct stat& st) {
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

// O fim de um caminho: a pasta aberta e o nome dentro dela, depois dos links confiáveis. Tudo o
// que vem depois é feito em relação a essa pasta, sem nunca mais seguir links pelo nome.
struct Alvo {
    int Pasta = -1;
    QByteArray Nome;
    bool Existe = false;
    bool PorLink = false;
    struct stat St {};
    Causa Motivo = Causa::Nenhuma;
    int Erro = 0;

    Alvo() = default;
    Alvo(const Alvo&) = delete;
    Alvo& operator=(const Alvo&) = delete;
    ~Alvo() {
        if (Pasta >= 0) ::close(Pasta);
    }
    bool Falhar(Causa c, int e) {
        Motivo = c;
        Erro = e;
        return false;
    }
    bool FalharPorErrno() {
        const int e = errno;
        return Falhar(CausaDoErro(e), e);
    }
};

bool Resolver(const QByteArray& caminho, Alvo& a) {
    a.Pasta = ::open(Pasta(caminho).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (a.Pasta < 0) return a.FalharPorErrno();
    a.Nome = Base(caminho);
    for (int saltos = 0; saltos < 40; ++saltos) {
        if (::fstatat(a.Pasta, a.Nome.constData(), &a.St, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return a.FalharPorErrno();
            if (a.PorLink) return a.Falhar(Causa::LinkQuebrado, ENOENT);
            a.Existe = false;
            return true;
        }
        if (!S_ISLNK(a.St.st_mode)) {
            a.Existe = true;
            return true;
        }
        // O próprio link, aberto sem segui-lo: dono e destino são lidos do mesmo link, mesmo
        // que alguém troque o nome no meio.
        const int l = ::openat(a.Pasta, a.Nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (l < 0) return a.FalharPorErrno();
        struct stat sl;
        if (::fstat(l, &sl) != 0 || !S_ISLNK(sl.st_mode)) {
            ::close(l);
            continue; // trocado entre as duas olhadas: olha de novo
        }
        if (!LinkConfiavel(sl)) {
            ::close(l);
            return a.Falhar(Causa::LinkAlheio, EPERM);
        }
        char buf[4096];
        const ssize_t n = ::readlinkat(l, "", buf, sizeof buf);
        ::close(l);
        if (n < 0) return a.FalharPorErrno();
        if (n >= ssize_t(sizeof buf)) return a.Falhar(Causa::Outra, ENAMETOOLONG);
        const QByteArray destino(buf, n);
        const int nova = ::openat(a.Pasta, Pasta(destino).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (nova < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return a.Falhar(Causa::LinkQuebrado, errno);
            return a.FalharPorErrno();
        }
        ::close(a.Pasta);
        a.Pasta = nova;
        a.Nome = Base(destino);
        a.PorLink = true;
    }
    return a.Falhar(Causa::Outra, ELOOP);
}

// Nome de temporário: o do arquivo, a marca e 6 letras ou algarismos (em bytes: o nome pode não
// ser texto).
bool NomeDeTemporarioBruto(const QByteArray& nome, const QByteArray& candidato) {
    const qsizetype marca = qsizetype(sizeof kMarcaTemporario) - 1;
    if (candidato.size() != nome.size() + marca + 6) return false;
    if (!candidato.startsWith(nome + kMarcaTemporario)) return false;
    for (const char c : candidato.right(6))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Cria um temporário novo ao lado do arquivo, sem seguir nada que esteja no nome.
int CriarTemporario(const Alvo& a, QByteArray& nome) {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        nome = a.Nome + kMarcaTemporario;
        for (int i = 0; i < 6; ++i)
            nome += letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)];
        const int fd = ::openat(a.Pasta, nome.constData(),
                                O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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

QString TextoDoErro(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

bool ArquivoComum(const QString& caminho) {
    struct stat st;
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ExisteNome(const QString& caminho) {
    struct stat st;
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 || errno != ENOENT;
}

LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita, qint64 limite) {
    LeituraRegistros r;
    Alvo a;
    if (!Resolver(QFile::encodeName(caminho), a) || !a.Existe) {
        r.Erro = a.Existe || a.Erro ? a.Erro : ENOENT;
        r.Motivo = a.Motivo == Causa::Nenhuma ? Causa::Ausente : a.Motivo;
        return r;
    }
    // Só arquivo comum: um canal (FIFO) prenderia o jogo esperando quem escreva nele, e um
    // dispositivo nem deve ser aberto.
    if (!S_ISREG(a.St.st_mode)) {
        r.Motivo = Causa::NaoComum;
        return r;
    }
    const int fd = ::openat(a.Pasta, a.Nome.constData(),
                            (exigeEscrita ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC |
                                O_NOFOLLOW);
    if (fd < 0) {
        r.Erro = errno;
        r.Motivo = r.Erro == ELOOP ? Causa::Trocado : CausaDoErro(r.Erro);
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { // trocado entre o stat e o open
        ::close(fd);
        r.Motivo = Causa::NaoComum;
        return r;
    }
    // Um arquivo enorme (ou esparso) não é deste jogo: nada é lido nem guardado dele.
    if (limite > 0 && st.st_size > limite) {
        ::close(fd);
        r.Motivo = Causa::Grande;
        return r;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        r.Motivo = Causa::Outra;
        return r;
    }
    r.Aberto = true;
    r.Id = IdDe(st);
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

Gravacao GravarEmPedacos(const QString& caminho, std::initializer_list<QByteArrayView> pedacos,
                         qint64 quantidade, const std::function<void(qint64)>& antesDeCada,
                         const Identidade& esperada) {
    // Um link confiável continua link: o arquivo substituído é aquele para onde ele aponta, e
    // tudo é feito na pasta dele, sem seguir mais nada pelo nome.
    Alvo a;
    if (!Resolver(QFile::encodeName(caminho), a)) return Falhou(a.Motivo, a.Erro);
    const struct stat antigo = a.St;
    if (a.Existe) {
        if (!S_ISREG(antigo.st_mode)) return Falhou(Causa::NaoComum, 0);
        // Só o arquivo que foi lido (ou que a última gravação deixou) é substituído.
        if (esperada.Vale() && IdDe(antigo) != esperada) return Falhou(Causa::Trocado, 0);
        // Arquivo protegido contra escrita não é substituído, nem para quem roda como root.
        if (!(antigo.st_mode & S_IWUSR)) return Falhou(Causa::SemPermissao, EACCES);
        if (::geteuid() != 0 &&
            ::faccessat(a.Pasta, a.Nome.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return FalhouPorErrno();
    }
    QByteArray temporario;
    const int fd = CriarTemporario(a, temporario);
    if (fd < 0) return FalhouPorErrno();
    const auto desistir = [&](Gravacao g) {
        ::close(fd);
        ::unlinkat(a.Pasta, temporario.constData(), 0);
        return g;
    };
    Gravacao ok;
    // O novo arquivo fica como o antigo: dono, grupo e permissões. Quem roda como root numa
    // pasta de outro usuário não toma os arquivos dele; quem é do grupo de um arquivo
    // compartilhado deixa o grupo como estava.
    if (a.Existe) {
        if (antigo.st_uid != ::geteuid() || antigo.st_gid != ::getegid()) {
            if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0) {
                if (::geteuid() == 0) return desistir(FalhouPorErrno());
                if (antigo.st_gid != ::getegid() && ::fchown(fd, uid_t(-1), antigo.st_gid) != 0)
                    ok.DonoPerdido = true;
            }
        }
        // Depois do fchown, que pode limpar bits especiais.
        ::fchmod(fd, antigo.st_mode & 07777);
    } else {
        ::fchmod(fd, ModoDeArquivoNovo());
        // Root dá o arquivo novo ao dono da pasta só quando a pasta é só dele: numa pasta que
        // outros gravam, ou aonde se chegou por um link, o dono da pasta não diz de quem é o
        // conteúdo.
        struct stat dono;
        if (::geteuid() == 0 && !a.PorLink && ::fstat(a.Pasta, &dono) == 0 && dono.st_uid != 0 &&
            !(dono.st_mode & (S_IWGRP | S_IWOTH)))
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
    struct stat novo;
    if (::fstat(fd, &novo) != 0) return desistir(FalhouPorErrno());
    // O nome ainda é o que foi visto no começo: nada tomou o lugar do arquivo enquanto se
    // escrevia (a troca em si nunca segue link).
    struct stat agora;
    const bool tem = ::fstatat(a.Pasta, a.Nome.constData(), &agora, AT_SYMLINK_NOFOLLOW) == 0;
    if (tem != a.Existe || (tem && IdDe(agora) != IdDe(antigo)))
        return desistir(Falhou(Causa::Trocado, 0));
    if (::close(fd) != 0) {
        const Gravacao g = FalhouPorErrno();
        ::unlinkat(a.Pasta, temporario.constData(), 0);
        return g;
    }
    if (::renameat(a.Pasta, temporario.constData(), a.Pasta, a.Nome.constData()) != 0) {
        const Gravacao g = FalhouPorErrno();
        ::unlinkat(a.Pasta, temporario.constData(), 0);
        return g;
    }
    // A entrada nova da pasta também vai para o disco: sem isso, uma queda de energia logo
    // depois pode trazer o arquivo antigo de volta.
    ::fsync(a.Pasta);
    ok.Ok = true;
    ok.Id = IdDe(novo);
    return ok;
}

bool NomeDeTemporario(const QString& nomeDoArquivo, const QString& candidato) {
    return NomeDeTemporarioBruto(QFile::encodeName(nomeDoArquivo), QFile::encodeName(candidato));
}

Identidade IdentidadeDaPasta(const QString& pasta) {
    struct stat st;
    if (::stat(QFile::encodeName(pasta.isEmpty() ? QStringLiteral(".") : pasta).constData(),
               &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return {};
    return IdDe(st);
}

int LimparTemporarios(const QStringList& arquivos, const QList<Identidade>& pastasTravadas) {
    int apagados = 0;
    // Apaga os temporários do nome `nome` na pasta aberta `pasta`, se ela está travada.
    const auto limpar = [&](int pasta, const QByteArray& nome) {
        // A pasta travada ou uma pasta logo dentro dela (PastaImg, na do programa).
        struct stat sp, acima;
        if (::fstat(pasta, &sp) != 0) return;
        if (!pastasTravadas.contains(IdDe(sp)) &&
            (::fstatat(pasta, "..", &acima, 0) != 0 || !pastasTravadas.contains(IdDe(acima))))
            return;
        const int copia = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (copia < 0) return;
        DIR* d = ::fdopendir(copia);
        if (!d) {
            ::close(copia);
            return;
        }
        while (const dirent* e = ::readdir(d)) {
            const QByteArray n(e->d_name);
            if (!NomeDeTemporarioBruto(nome, n)) continue;
            // Só o que é nosso: um arquivo comum (não link) do usuário efetivo.
            struct stat st;
            if (::fstatat(pasta, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                ::unlinkat(pasta, n.constData(), 0) == 0)
                ++apagados;
        }
        ::closedir(d);
    };
    for (const QString& arquivo : arquivos) {
        const QByteArray caminho = QFile::encodeName(arquivo);
        const int pasta = ::open(Pasta(caminho).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta < 0) continue;
        limpar(pasta, Base(caminho));
        ::close(pasta);
        // E ao lado do arquivo para onde um link confiável aponta, se essa pasta é travada.
        Alvo a;
        if (Resolver(caminho, a) && a.PorLink) limpar(a.Pasta, a.Nome);
    }
    return apagados;
}

} // namespace plataforma
