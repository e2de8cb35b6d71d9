// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasta de dados do jogador no Windows: %APPDATA%\Quiqueta (a pasta móvel de dados de
// aplicativos, que acompanha o usuário).
#include "plataforma/sistema.h"

#include <QDir>
#include <QRandomGenerator>
#include <string>
// Antes de shlobj.h: os cabeçalhos dos objetos do shell pedem as definições do Windows.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace plataforma {
namespace {
// Caminho absoluto com letra de disco ("C:\...") ou de rede ("\\servidor\..."): um caminho
// relativo levaria os dados para a pasta atual.
bool Absoluto(const QString& p) {
    const QString n = QDir::fromNativeSeparators(p);
    if (n.startsWith(QLatin1String("//"))) return n.size() > 2;
    return n.size() >= 3 && n[0].isLetter() && n[1] == u':' && n[2] == u'/';
}

QString AppData() {
    wchar_t* p = nullptr;
    QString r;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &p)) &&
        p)
        r = QString::fromWCharArray(p);
    ::CoTaskMemFree(p);
    if (Absoluto(r)) return r;
    // Sem a pasta conhecida (uma sessão sem perfil carregado), a variável do ambiente.
    r = qEnvironmentVariable("APPDATA");
    return Absoluto(r) ? r : QString();
}
} // namespace

QString sistema::PastaDadosDoJogador() {
    static const QString pasta = [] {
        const QString base = AppData();
        if (base.isEmpty()) return QString();
        QString p = QDir::fromNativeSeparators(base);
        if (!p.endsWith('/')) p += '/';
        return p + QStringLiteral("Quiqueta/");
    }();
    return pasta;
}

QString sistema::TextoSemPastaPessoal() {
    return QStringLiteral("Não foi possível saber qual é a pasta de dados do usuário: o Windows "
                          "não informou a pasta de dados de aplicativos (APPDATA). Abra o jogo "
                          "numa sessão normal do seu usuário.");
}

// As permissões do Windows (listas de acesso, herança, a virtualização de pastas do sistema)
// não se leem por bits de modo: a pergunta é respondida criando de verdade um arquivo de nome
// único, que some ao ser fechado.
bool sistema::PastaAceitaArquivos(const QString& pasta) {
    QString base = QDir::toNativeSeparators(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    if (!base.endsWith(u'\\')) base += u'\\';
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString nome = base + QStringLiteral(".Quiqueta.teste.%1")
                                        .arg(QRandomGenerator::system()->generate64(), 16, 16,
                                             QLatin1Char('0'));
        const HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t*>(nome.utf16()),
                                       GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN |
                                           FILE_FLAG_DELETE_ON_CLOSE,
                                       nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            return true;
        }
        const DWORD e = ::GetLastError();
        if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
}

} // namespace plataforma
