// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Arquivos de registros no Windows. Os caminhos vão ao sistema em UTF-16 (qualquer nome de
// usuário ou de pasta funciona) e cada arquivo é reconhecido pelo volume e pelo índice dele.
//
// Links: no Windows, quem cria um link simbólico é o administrador (ou o modo de
// desenvolvedor), e uma junção pode ser criada por qualquer um; o dono de um link não diz se
// ele é de confiança. Por isso o jogo não segue nenhum link (link simbólico, junção) que esteja
// no nome do arquivo, nem para ler nem para gravar: ele é recusado com Causa::LinkAlheio. Os
// outros pontos de nova análise (arquivos da nuvem, deduplicação) são arquivos comuns para quem
// os lê e são aceitos.
//
// Dono e grupo: não há o que manter. A troca por ReplaceFileW deixa no arquivo novo as
// permissões (ACL) e os atributos do antigo; DonoPerdido nunca é marcado.
#include "plataforma/registros.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

namespace plataforma {

namespace {
const wchar_t kMarcaTemporario[] = L".gravando.";
// ERROR_DISK_QUOTA_EXCEEDED, que os cabeçalhos do MinGW não declaram.
constexpr DWORD kCotaExcedida = 1295;

// Um identificador de arquivo que se fecha sozinho.
class Alca {
public:
    Alca() = default;
    explicit Alca(HANDLE h) : h_(h) {}
    ~Alca() { Fechar(); }
    Alca(const Alca&) = delete;
    Alca& operator=(const Alca&) = delete;
    Alca& operator=(HANDLE h) {
        Fechar();
        h_ = h;
        return *this;
    }
    bool Vale() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE Get() const { return h_; }
    bool Fechar() {
        const bool ok = !Vale() || ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

std::wstring Nativo(const QString& caminho) {
    const QString n = QDir::toNativeSeparators(caminho);
    return std::wstring(reinterpret_cast<const wchar_t*>(n.utf16()), size_t(n.size()));
}

QString DeNativo(const std::wstring& w) {
    return QString::fromWCharArray(w.data(), qsizetype(w.size()));
}

// A pasta e o nome de um caminho ("C:\" fica com a barra: sem ela seria a pasta atual do disco).
std::wstring PastaDe(const std::wstring& caminho) {
    const size_t barra = caminho.find_last_of(L"\\/");
    if (barra == std::wstring::npos) {
        // "C:nome": a pasta atual do disco C.
        if (caminho.size() >= 2 && caminho[1] == L':') return caminho.substr(0, 2);
        return L".";
    }
    if (barra == 0 || (barra == 2 && caminho[1] == L':')) return caminho.substr(0, barra + 1);
    return caminho.substr(0, barra);
}

std::wstring NomeDe(const std::wstring& caminho) {
    const size_t barra = caminho.find_last_of(L"\\/:");
    return barra == std::wstring::npos ? caminho : caminho.substr(barra + 1);
}

std::wstring Junto(const std::wstring& pasta, const std::wstring& nome) {
    if (pasta.empty() || pasta.back() == L'\\' || pasta.back() == L'/' ||
        (pasta.size() == 2 && pasta[1] == L':'))
        return pasta + nome;
    return pasta + L'\\' + nome;
}

Identidade IdDe(const BY_HANDLE_FILE_INFORMATION& i) {
    return {quint64(i.dwVolumeSerialNumber),
            (quint64(i.nFileIndexHigh) << 32) | quint64(i.nFileIndexLow)};
}

// Abre o próprio nome, sem seguir link nem junção; pastas também abrem (para serem
// reconhecidas e recusadas).
HANDLE AbrirNome(const std::wstring& caminho, DWORD acesso) {
    return ::CreateFileW(caminho.c_str(), acesso,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                         nullptr);
}

// O que há num nome aberto com AbrirNome.
struct Visto {
    BY_HANDLE_FILE_INFORMATION Info{};
    bool Link = false;       // link simbólico, junção (um nome que leva a outro)
    bool OutroPonto = false; // ponto de nova análise que não é link (nuvem, deduplicação)
    bool Comum = false;      // arquivo comum em disco
};

bool Olhar(HANDLE h, Visto& v) {
    if (!::GetFileInformationByHandle(h, &v.Info)) return false;
    if (v.Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        FILE_ATTRIBUTE_TAG_INFO marca{};
        if (!::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &marca, sizeof marca))
            return false;
        v.Link = IsReparseTagNameSurrogate(marca.ReparseTag);
        v.OutroPonto = !v.Link;
    }
    v.Comum = !v.Link && !(v.Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
              ::GetFileType(h) == FILE_TYPE_DISK;
    return true;
}

// Nome de temporário: o do arquivo, a marca e 6 letras ou algarismos. Nomes de arquivo do
// Windows não diferenciam maiúsculas.
bool NomeDeTemporarioNativo(const QString& nome, const QString& candidato) {
    const qsizetype marca = qsizetype(std::size(kMarcaTemporario)) - 1;
    if (candidato.size() != nome.size() + marca + 6) return false;
    if (!candidato.startsWith(nome + DeNativo(kMarcaTemporario), Qt::CaseInsensitive))
        return false;
    for (const QChar c : candidato.right(6)) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}

// Cria um temporário novo ao lado do arquivo; CREATE_NEW nunca abre o que já está no nome
// (nem um link).
HANDLE CriarTemporario(const std::wstring& pasta, const std::wstring& nome, std::wstring& tmp) {
    static const wchar_t letras[] =
        L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        tmp = Junto(pasta, nome + kMarcaTemporario);
        for (int i = 0; i < 6; ++i)
            tmp += letras[QRandomGenerator::system()->bounded(int(std::size(letras)) - 1)];
        const HANDLE h = ::CreateFileW(tmp.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                       FILE_SHARE_READ, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        const DWORD e = ::GetLastError();
        if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS) return h;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool EscreverTudo(HANDLE h, const char* dados, qint64 n) {
    while (n > 0) {
        DWORD escritos = 0;
        const DWORD pedir = DWORD(std::min<qint64>(n, qint64(1) << 30));
        if (!::WriteFile(h, dados, pedir, &escritos, nullptr)) return false;
        if (escritos == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        dados += escritos;
        n -= escritos;
    }
    return true;
}

Gravacao Falhou(Causa c, int erro) {
    Gravacao g;
    g.Motivo = c;
    g.Erro = erro;
    return g;
}

Gravacao FalhouPeloSistema() {
    const int e = int(::GetLastError());
    return Falhou(CausaDoErro(e), e);
}

// O que está agora no nome, sem seguir links: vazio se nada.
bool IdentidadeNoNome(const std::wstring& caminho, Identidade& id, bool& existe) {
    Alca h(AbrirNome(caminho, FILE_READ_ATTRIBUTES));
    if (!h.Vale()) {
        const DWORD e = ::GetLastError();
        existe = false;
        return e == ERROR_FILE_NOT_FOUND;
    }
    BY_HANDLE_FILE_INFORMATION i{};
    if (!::GetFileInformationByHandle(h.Get(), &i)) return false;
    existe = true;
    id = IdDe(i);
    return true;
}
// O arquivo do nome (sem seguir links) tem exatamente estes bytes?
bool MesmoConteudo(const std::wstring& caminho, std::initializer_list<QByteArrayView> pedacos) {
    Alca h(AbrirNome(caminho, GENERIC_READ));
    Visto v;
    if (!h.Vale() || !Olhar(h.Get(), v) || !v.Comum) return false;
    qint64 total = 0;
    for (const QByteArrayView p : pedacos) total += p.size();
    LARGE_INTEGER tam{};
    if (!::GetFileSizeEx(h.Get(), &tam) || tam.QuadPart != total) return false;
    std::vector<char> buf(1 << 16);
    for (const QByteArrayView p : pedacos) {
        for (qsizetype feito = 0; feito < p.size();) {
            const DWORD pedir = DWORD(std::min<qsizetype>(p.size() - feito, qsizetype(buf.size())));
            DWORD lidos = 0;
            if (!::ReadFile(h.Get(), buf.data(), pedir, &lidos, nullptr) || lidos != pedir ||
                std::memcmp(buf.data(), p.data() + feito, pedir) != 0)
                return false;
            feito += pedir;
        }
    }
    return true;
}
} // namespace

Causa CausaDoErro(int erro) {
    switch (DWORD(erro)) {
    case ERROR_SUCCESS:
        return Causa::Nenhuma;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
        return Causa::Ausente;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_ENCRYPTION_FAILED:
        return Causa::SemPermissao;
    case ERROR_WRITE_PROTECT:
        return Causa::SoLeitura;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kCotaExcedida:
        return Causa::DiscoCheio;
    default:
        return Causa::Outra;
    }
}

QString TextoDoErro(int erro) {
    wchar_t* texto = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, DWORD(erro), 0, reinterpret_cast<LPWSTR>(&texto), 0,
                                     nullptr);
    QString r;
    if (n > 0 && texto) r = QString::fromWCharArray(texto, qsizetype(n)).trimmed();
    if (texto) ::LocalFree(texto);
    // A frase entra numa frase nossa, que já tem o ponto final.
    while (r.endsWith(u'.')) r.chop(1);
    if (r.isEmpty()) r = QStringLiteral("erro %1").arg(erro);
    return r;
}

bool ArquivoComum(const QString& caminho) {
    // Segue links, como a pergunta pede: é o que um programa qualquer abriria por esse nome.
    Alca h(::CreateFileW(Nativo(caminho).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    Visto v;
    return h.Vale() && Olhar(h.Get(), v) && v.Comum;
}

bool ExisteNome(const QString& caminho) {
    if (::GetFileAttributesW(Nativo(caminho).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD e = ::GetLastError();
    return e != ERROR_FILE_NOT_FOUND && e != ERROR_PATH_NOT_FOUND;
}

LeituraRegistros LerRegistrosBrutos(const QString& caminho, qsizetype tamanho,
                                    const std::function<bool(qint64, const char*)>& aoLer,
                                    bool exigeEscrita, qint64 limite) {
    LeituraRegistros r;
    const std::wstring nome = Nativo(caminho);
    const DWORD acesso = GENERIC_READ | (exigeEscrita ? GENERIC_WRITE : 0);
    Alca h(AbrirNome(nome, acesso));
    if (!h.Vale()) {
        r.Erro = int(::GetLastError());
        r.Motivo = CausaDoErro(r.Erro);
        // Uma pasta no nome pode negar a escrita antes de se ver que é pasta.
        const DWORD atributos = ::GetFileAttributesW(nome.c_str());
        if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY))
            r.Motivo = Causa::NaoComum;
        return r;
    }
    Visto v;
    if (!Olhar(h.Get(), v)) {
        r.Erro = int(::GetLastError());
        r.Motivo = CausaDoErro(r.Erro);
        return r;
    }
    if (v.Link) {
        r.Motivo = Causa::LinkAlheio;
        return r;
    }
    // Só arquivo comum: um canal prenderia o jogo esperando quem escreva nele.
    if (!v.Comum) {
        r.Motivo = Causa::NaoComum;
        return r;
    }
    if (v.OutroPonto) {
        // Arquivo da nuvem ou deduplicado: aberto de novo do jeito normal, para o sistema
        // entregar o conteúdo; tem de ser o mesmo arquivo que se olhou.
        const Identidade antes = IdDe(v.Info);
        h = ::CreateFileW(nome.c_str(), acesso,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        BY_HANDLE_FILE_INFORMATION i{};
        if (!h.Vale() || !::GetFileInformationByHandle(h.Get(), &i)) {
            r.Erro = int(::GetLastError());
            r.Motivo = CausaDoErro(r.Erro);
            return r;
        }
        if (IdDe(i) != antes) {
            r.Motivo = Causa::Trocado;
            return r;
        }
    }
    LARGE_INTEGER tam{};
    if (!::GetFileSizeEx(h.Get(), &tam)) {
        r.Erro = int(::GetLastError());
        r.Motivo = Causa::Outra;
        return r;
    }
    // Um arquivo enorme (ou esparso) não é deste jogo: nada é lido nem guardado dele.
    if (limite > 0 && tam.QuadPart > limite) {
        r.Motivo = Causa::Grande;
        return r;
    }
    r.Aberto = true;
    r.Id = IdDe(v.Info);
    r.Existentes = tam.QuadPart / tamanho;
    // Lê até `quer` bytes (menos só no fim do arquivo).
    const auto ler = [&h](char* destino, qint64 quer) {
        qint64 total = 0;
        while (total < quer) {
            DWORD lidos = 0;
            const DWORD pedir = DWORD(std::min<qint64>(quer - total, qint64(1) << 30));
            if (!::ReadFile(h.Get(), destino + total, pedir, &lidos, nullptr) || lidos == 0) break;
            total += lidos;
        }
        return total;
    };
    // Em blocos de até 1 MiB: poucas chamadas ao sistema, sem ler de uma vez um arquivo enorme.
    const qint64 porBloco = std::max<qint64>(1, (qint64(1) << 20) / tamanho);
    std::vector<char> buf(static_cast<std::size_t>(std::max<qint64>(
        std::min(r.Existentes, porBloco) * tamanho, qint64(tamanho))));
    for (qint64 i = 0; i < r.Existentes;) {
        const qint64 pedidos = std::min(porBloco, r.Existentes - i);
        const qint64 bytes = ler(buf.data(), pedidos * tamanho);
        const qint64 inteiros = bytes / tamanho;
        for (qint64 k = 0; k < inteiros; ++k, ++i) {
            ++r.Lidos;
            if (!aoLer(i, buf.data() + k * tamanho)) return r;
        }
        if (inteiros < pedidos) return r; // encurtado durante a leitura
    }
    // A cauda parcial: menos que um registro.
    const qint64 cauda = ler(buf.data(), tamanho);
    r.Cauda = QByteArray(buf.data(), qsizetype(cauda));
    return r;
}

Gravacao GravarEmPedacos(const QString& caminho, std::initializer_list<QByteArrayView> pedacos,
                         qint64 quantidade, const std::function<void(qint64)>& antesDeCada,
                         const Identidade& esperada) {
    const std::wstring alvo = Nativo(caminho);
    const std::wstring pasta = PastaDe(alvo);
    // O que está no nome antes de gravar.
    bool existe = false;
    Identidade antigo;
    {
        Alca h(AbrirNome(alvo, FILE_READ_ATTRIBUTES));
        if (!h.Vale()) {
            const DWORD e = ::GetLastError();
            if (e != ERROR_FILE_NOT_FOUND) return Falhou(CausaDoErro(int(e)), int(e));
        } else {
            Visto v;
            if (!Olhar(h.Get(), v)) return FalhouPeloSistema();
            // Nem um link do próprio jogador é seguido: veja o começo deste arquivo.
            if (v.Link) return Falhou(Causa::LinkAlheio, int(ERROR_ACCESS_DENIED));
            if (!v.Comum) return Falhou(Causa::NaoComum, 0);
            existe = true;
            antigo = IdDe(v.Info);
            // Só o arquivo que foi lido (ou que a última gravação deixou) é substituído.
            if (esperada.Vale() && antigo != esperada) return Falhou(Causa::Trocado, 0);
            // Arquivo marcado como somente leitura não é substituído.
            if (v.Info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
                return Falhou(Causa::SemPermissao, int(ERROR_ACCESS_DENIED));
        }
    }
    std::wstring temporario;
    Alca fd(CriarTemporario(pasta, NomeDe(alvo), temporario));
    if (!fd.Vale()) return FalhouPeloSistema();
    const auto desistir = [&](Gravacao g) {
        fd.Fechar();
        ::DeleteFileW(temporario.c_str());
        return g;
    };
    // Registro por registro só as mensagens e a costura de falhas; os bytes vão numa escrita
    // por pedaço, que é o que custa.
    for (qint64 i = 0; i < quantidade; ++i) {
        if (antesDeCada) antesDeCada(i);
        if (CosturaDisco()->FalharAoGravar(caminho, i))
            return desistir(Falhou(Causa::DiscoCheio, int(ERROR_DISK_FULL)));
    }
    for (const QByteArrayView p : pedacos)
        if (!EscreverTudo(fd.Get(), p.data(), p.size())) return desistir(FalhouPeloSistema());
    if (!::FlushFileBuffers(fd.Get())) return desistir(FalhouPeloSistema());
    if (CosturaDisco()->FalharAoTrocar(caminho))
        return desistir(Falhou(Causa::Outra, int(ERROR_WRITE_FAULT)));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(fd.Get(), &info)) return desistir(FalhouPeloSistema());
    const Identidade novo = IdDe(info);
    // O nome ainda é o que foi visto no começo: nada tomou o lugar do arquivo enquanto se
    // escrevia.
    {
        bool tem = false;
        Identidade agora;
        if (!IdentidadeNoNome(alvo, agora, tem)) return desistir(FalhouPeloSistema());
        if (tem != existe || (tem && agora != antigo)) return desistir(Falhou(Causa::Trocado, 0));
    }
    if (!fd.Fechar()) {
        const Gravacao g = FalhouPeloSistema();
        ::DeleteFileW(temporario.c_str());
        return g;
    }
    if (existe) {
        // ReplaceFileW deixa no arquivo novo as permissões e os atributos do antigo.
        if (!::ReplaceFileW(alvo.c_str(), temporario.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS,
                            nullptr, nullptr)) {
            const DWORD e = ::GetLastError();
            if (e == ERROR_UNABLE_TO_MOVE_REPLACEMENT || e == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                // O antigo já saiu do nome e o novo ficou no temporário: ele vai para o nome
                // pela renomeação simples. Se nem ela der, o temporário fica (é a única cópia
                // em disco; a memória do jogo grava de novo na próxima vez).
                if (!::MoveFileExW(temporario.c_str(), alvo.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                    return FalhouPeloSistema();
            } else {
                ::DeleteFileW(temporario.c_str());
                return Falhou(CausaDoErro(int(e)), int(e));
            }
        }
    } else if (!::MoveFileExW(temporario.c_str(), alvo.c_str(), MOVEFILE_WRITE_THROUGH)) {
        // Sem MOVEFILE_REPLACE_EXISTING: o que surgir no nome enquanto isso não é apagado.
        const DWORD e = ::GetLastError();
        ::DeleteFileW(temporario.c_str());
        if (e == ERROR_ALREADY_EXISTS || e == ERROR_FILE_EXISTS) return Falhou(Causa::Trocado, 0);
        return Falhou(CausaDoErro(int(e)), int(e));
    }
    // O nome tem de guardar agora o arquivo que foi escrito: o mesmo arquivo ou, se o sistema
    // lhe deu outro índice na troca, os mesmos bytes.
    bool tem = false;
    Identidade agora;
    if (!IdentidadeNoNome(alvo, agora, tem) || !tem ||
        (agora != novo && !MesmoConteudo(alvo, pedacos)))
        return Falhou(Causa::Trocado, 0);
    Gravacao ok;
    ok.Ok = true;
    ok.Id = agora;
    return ok;
}

bool NomeDeTemporario(const QString& nomeDoArquivo, const QString& candidato) {
    return NomeDeTemporarioNativo(nomeDoArquivo, candidato);
}

Identidade IdentidadeDaPasta(const QString& pasta) {
    const std::wstring p = Nativo(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    Alca h(::CreateFileW(p.c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION i{};
    if (!h.Vale() || !::GetFileInformationByHandle(h.Get(), &i) ||
        !(i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return IdDe(i);
}

namespace {
// Uma informação do token deste processo (vazia se não se lê).
std::vector<BYTE> DoToken(TOKEN_INFORMATION_CLASS classe) {
    HANDLE t = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &t)) return {};
    DWORD n = 0;
    ::GetTokenInformation(t, classe, nullptr, 0, &n);
    std::vector<BYTE> buf(n);
    if (n == 0 || !::GetTokenInformation(t, classe, buf.data(), n, &n)) buf.clear();
    ::CloseHandle(t);
    return buf;
}

// De quem são os arquivos que este processo cria: o usuário e o dono padrão do token (que,
// num administrador elevado, é o grupo dos administradores).
struct Donos {
    std::vector<BYTE> Usuario = DoToken(TokenUser);
    std::vector<BYTE> Padrao = DoToken(TokenOwner);
    bool Tem(PSID sid) const {
        if (!Usuario.empty() &&
            ::EqualSid(sid, reinterpret_cast<const TOKEN_USER*>(Usuario.data())->User.Sid))
            return true;
        return !Padrao.empty() &&
               ::EqualSid(sid, reinterpret_cast<const TOKEN_OWNER*>(Padrao.data())->Owner);
    }
};

bool DoUsuario(HANDLE h, const Donos& usuario) {
    DWORD n = 0;
    ::GetKernelObjectSecurity(h, OWNER_SECURITY_INFORMATION, nullptr, 0, &n);
    if (n == 0) return false;
    std::vector<BYTE> sd(n);
    PSID dono = nullptr;
    BOOL padrao = FALSE;
    if (!::GetKernelObjectSecurity(h, OWNER_SECURITY_INFORMATION, sd.data(), n, &n) ||
        !::GetSecurityDescriptorOwner(sd.data(), &dono, &padrao) || !dono)
        return false;
    return usuario.Tem(dono);
}
} // namespace

int LimparTemporarios(const QStringList& arquivos, const QList<Identidade>& pastasTravadas) {
    int apagados = 0;
    const Donos usuario;
    for (const QString& arquivo : arquivos) {
        const std::wstring caminho = Nativo(arquivo);
        const std::wstring pasta = PastaDe(caminho);
        const QString nome = DeNativo(NomeDe(caminho));
        // A pasta travada ou uma pasta logo dentro dela (PastaImg, na do programa).
        if (!pastasTravadas.contains(IdentidadeDaPasta(DeNativo(pasta))) &&
            !pastasTravadas.contains(IdentidadeDaPasta(DeNativo(Junto(pasta, L"..")))))
            continue;
        WIN32_FIND_DATAW d;
        const HANDLE busca = ::FindFirstFileExW(Junto(pasta, L"*").c_str(), FindExInfoBasic, &d,
                                                FindExSearchNameMatch, nullptr, 0);
        if (busca == INVALID_HANDLE_VALUE) continue;
        do {
            const QString n = QString::fromWCharArray(d.cFileName);
            if (!NomeDeTemporarioNativo(nome, n)) continue;
            // Só o que é nosso: um arquivo comum (não link nem pasta) do usuário do processo,
            // apagado pelo próprio identificador que foi conferido.
            Alca h(AbrirNome(Junto(pasta, d.cFileName), DELETE | READ_CONTROL |
                                                            FILE_READ_ATTRIBUTES));
            Visto v;
            if (!h.Vale() || !Olhar(h.Get(), v) || !v.Comum || v.OutroPonto ||
                !DoUsuario(h.Get(), usuario))
                continue;
            FILE_DISPOSITION_INFO apagar{};
            apagar.DeleteFile = TRUE;
            if (::SetFileInformationByHandle(h.Get(), FileDispositionInfo, &apagar,
                                             sizeof apagar))
                ++apagados;
        } while (::FindNextFileW(busca, &d));
        ::FindClose(busca);
    }
    return apagados;
}

} // namespace plataforma
