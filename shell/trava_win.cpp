// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// A trava no Windows: o arquivo de trava de cada pasta fica aberto pela vida do jogo, com um
// LockFileEx exclusivo num byte bem depois do conteúdo. O sistema solta a trava quando o
// processo acaba, do jeito que for; o conteúdo (processo, computador, usuário) fica legível
// para a segunda cópia dizer quem segura a pasta.
#include "shell/trava.h"

#include "plataforma/caminhos.h"
#include "plataforma/registros.h"

#include <QDir>
#include <QSysInfo>
#include <string>
#include <windows.h>

namespace {

const wchar_t kNomeTrava[] = L".Quiqueta.trava";
// O byte travado: longe do texto (que a segunda cópia lê; um trecho travado não se lê).
constexpr DWORD kByteDaTravaAlto = 1;

std::wstring Nativo(const QString& caminho) {
    const QString n = QDir::toNativeSeparators(caminho);
    return std::wstring(reinterpret_cast<const wchar_t*>(n.utf16()), size_t(n.size()));
}

QString ComBarra(QString p) {
    if (!p.endsWith('/') && !p.endsWith('\\')) p += '/';
    return p;
}

QString Mostrar(const QString& pasta) {
    return plataforma::CaminhoParaMostrar(ComBarra(pasta) + QString::fromWCharArray(kNomeTrava));
}

QString UsuarioAtual() {
    wchar_t nome[257];
    DWORD n = DWORD(std::size(nome));
    if (!::GetUserNameW(nome, &n) || n == 0) return {};
    return QString::fromWCharArray(nome, qsizetype(n - 1));
}

// Texto vindo de um arquivo que outro processo escreveu: sem caracteres de controle (que
// quebrariam a caixa), curto.
QString Limpo(const QByteArray& bytes) {
    QString r;
    for (const QChar c : QString::fromUtf8(bytes.left(128)))
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
            c != QChar::ReplacementCharacter)
            r += c;
    return r.trimmed().left(64);
}

// O que a trava de outra cópia diz de quem a segura: processo, computador e usuário.
QString QuemSegura(HANDLE h) {
    char buf[512];
    DWORD n = 0;
    OVERLAPPED ov{};
    if (!::ReadFile(h, buf, sizeof buf, &n, &ov)) n = 0;
    const QList<QByteArray> linhas = QByteArray(buf, qsizetype(n)).split('\n');
    QStringList partes;
    if (const qint64 pid = linhas.value(0).trimmed().toLongLong(); pid > 0)
        partes << QStringLiteral("processo %1").arg(pid);
    if (const QString maquina = Limpo(linhas.value(2)); !maquina.isEmpty())
        partes << QStringLiteral("no computador %1").arg(maquina);
    if (const QString usuario = Limpo(linhas.value(3));
        !usuario.isEmpty() && usuario.compare(UsuarioAtual(), Qt::CaseInsensitive) != 0)
        partes << QStringLiteral("do usuário %1").arg(usuario);
    if (partes.isEmpty()) return {};
    return QStringLiteral("A cópia aberta: %1.").arg(partes.join(QStringLiteral(", ")));
}

// A pasta aceita arquivos novos? Um arquivo de nome único, criado e apagado ao fechar.
bool PastaGravavel(const std::wstring& pasta) {
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const std::wstring nome = pasta + L".Quiqueta.teste." +
                                  std::to_wstring(::GetCurrentProcessId()) + L'.' +
                                  std::to_wstring(::GetTickCount64() + tentativa);
        const HANDLE h = ::CreateFileW(nome.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                       CREATE_NEW,
                                       FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN |
                                           FILE_FLAG_DELETE_ON_CLOSE,
                                       nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

HANDLE Alca(qintptr h) { return reinterpret_cast<HANDLE>(h); }

} // namespace

void TravaDoJogo::Soltar() {
    // O arquivo fica na pasta: apagá-lo abriria uma janela em que outra cópia, que acabou de
    // abri-lo, travaria um arquivo já sem nome. A trava em si some ao fechar.
    for (const Trava& t : travas_) {
        OVERLAPPED ov{};
        ov.OffsetHigh = kByteDaTravaAlto;
        ::UnlockFileEx(Alca(t.Fd), 0, 1, 0, &ov);
        ::CloseHandle(Alca(t.Fd));
    }
    travas_.clear();
}

TravaDoJogo::Resultado TravaDoJogo::Travar(const QStringList& pastas) {
    Soltar();
    problema_.clear();
    quem_.clear();
    erro_ = 0;
    resultado_ = Resultado::Travada;
    QList<plataforma::Identidade> vistas;

    for (const QString& p : pastas) {
        const QString pasta = p.isEmpty() ? QStringLiteral(".") : p;
        // A pasta de verdade, não o caminho: uma junção ou outro nome da mesma pasta é a mesma
        // trava (e a mesma pasta duas vezes travaria contra si mesma).
        const plataforma::Identidade id = plataforma::IdentidadeDaPasta(pasta);
        if (!id.Vale() || vistas.contains(id)) continue; // pasta que não existe: nada é gravado
        vistas << id;
        const std::wstring nativa = Nativo(ComBarra(pasta));
        const std::wstring caminho = nativa + kNomeTrava;

        Resultado r = Resultado::Travada;
        int erro = 0;
        bool semTrava = false;
        // Sem FILE_SHARE_DELETE: enquanto o jogo está aberto, o arquivo não é apagado nem
        // trocado. Sem seguir link: um link no nome é recusado.
        HANDLE h = ::CreateFileW(caminho.c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        const DWORD aoAbrir = ::GetLastError();
        const bool criada = h != INVALID_HANDLE_VALUE && aoAbrir != ERROR_ALREADY_EXISTS;
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD atributos = ::GetFileAttributesW(caminho.c_str());
            const bool existe = atributos != INVALID_FILE_ATTRIBUTES;
            if (existe && (atributos & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
                r = Resultado::NaoComum;
            } else if (aoAbrir == ERROR_PATH_NOT_FOUND) {
                continue; // a pasta sumiu: nada será gravado nela
            } else if (aoAbrir == ERROR_WRITE_PROTECT || !PastaGravavel(nativa)) {
                semTrava = true; // pasta onde o jogo não grava nada: não há o que proteger
            } else if (existe && (aoAbrir == ERROR_ACCESS_DENIED ||
                                  aoAbrir == ERROR_SHARING_VIOLATION)) {
                // Uma trava que não se abre para escrita: de outro usuário, ou presa por
                // outro programa. Fica; o que ela disser de quem a tem vai na caixa.
                r = Resultado::Ocupada;
                const HANDLE leitura = ::CreateFileW(
                    caminho.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
                if (leitura != INVALID_HANDLE_VALUE) {
                    quem_ = QuemSegura(leitura);
                    ::CloseHandle(leitura);
                }
                if (quem_.isEmpty())
                    quem_ = QStringLiteral("Ele foi aberto por outro usuário deste computador: "
                                           "espere essa pessoa fechar o jogo, ou jogue numa "
                                           "pasta só sua.");
            } else {
                r = Resultado::Falhou;
                erro = int(aoAbrir);
            }
        } else {
            BY_HANDLE_FILE_INFORMATION info{};
            OVERLAPPED ov{};
            ov.OffsetHigh = kByteDaTravaAlto;
            if (!::GetFileInformationByHandle(h, &info) ||
                (info.dwFileAttributes &
                 (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
                ::GetFileType(h) != FILE_TYPE_DISK) {
                r = Resultado::NaoComum;
            } else if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                                     0, &ov)) {
                const DWORD e = ::GetLastError();
                if (e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING) {
                    r = Resultado::Ocupada;
                    quem_ = QuemSegura(h);
                } else {
                    r = Resultado::Falhou;
                    erro = int(e);
                }
            } else {
                // O processo, o computador e o usuário, para a mensagem de quem chegar depois;
                // quem manda é a trava. Sem FlushFileBuffers: o texto só serve à mensagem.
                const QByteArray conteudo =
                    QByteArray::number(qint64(::GetCurrentProcessId())) + "\nQuiqueta\n" +
                    QSysInfo::machineHostName().toUtf8() + '\n' + UsuarioAtual().toUtf8() + '\n';
                const bool cheio =
                    plataforma::CosturaDisco()->FalharAoGravar(Mostrar(pasta), 0);
                DWORD escritos = 0;
                if (cheio || ::SetFilePointer(h, 0, nullptr, FILE_BEGIN) != 0 ||
                    !::SetEndOfFile(h) ||
                    !::WriteFile(h, conteudo.constData(), DWORD(conteudo.size()), &escritos,
                                 nullptr) ||
                    escritos != DWORD(conteudo.size())) {
                    // Disco cheio já na trava: o jogo não teria onde gravar; não se joga.
                    erro = cheio ? int(ERROR_DISK_FULL) : int(::GetLastError());
                    if (erro == 0) erro = int(ERROR_WRITE_FAULT);
                    r = Resultado::Falhou;
                } else {
                    travas_.push_back({reinterpret_cast<qintptr>(h), -1, id});
                    continue;
                }
            }
            ::CloseHandle(h);
            if (criada && r == Resultado::Falhou) ::DeleteFileW(caminho.c_str());
        }
        if (semTrava) continue;
        resultado_ = r;
        erro_ = erro;
        problema_ = Mostrar(pasta);
        Soltar();
        return r;
    }
    return Resultado::Travada;
}
