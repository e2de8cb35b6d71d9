// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Ponteiral no Windows: o formulário escondido e o atalho pelo objeto de atalho do shell.
#include "Atalho.h"

#include <windows.h>

#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

const char* const ChaveShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

std::string Hex(HRESULT hr) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "0x%08lX", static_cast<unsigned long>(hr));
    return texto;
}

// Os caminhos vêm na página ANSI; as mensagens são escritas em UTF-8.
std::string Utf8(const std::string& ansi) {
    int n = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    if (n <= 0) return ansi;
    std::vector<wchar_t> largo(n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, largo.data(), n);
    int m = WideCharToMultiByte(CP_UTF8, 0, largo.data(), -1, nullptr, 0, nullptr, nullptr);
    if (m <= 0) return ansi;
    std::vector<char> utf8(m, '\0');
    WideCharToMultiByte(CP_UTF8, 0, largo.data(), -1, utf8.data(), m, nullptr, nullptr);
    return utf8.data();
}

// Pasta da área de trabalho guardada no registro do usuário; vazia quando não há.
std::string LeAreaDeTrabalhoRegistro() {
    HKEY chave;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ChaveShellFolders, 0, KEY_QUERY_VALUE, &chave) !=
        ERROR_SUCCESS)
        return {};
    std::string valor;
    DWORD tipo = 0, tamanho = 0;
    if (RegQueryValueExA(chave, "Desktop", nullptr, &tipo, nullptr, &tamanho) == ERROR_SUCCESS &&
        (tipo == REG_SZ || tipo == REG_EXPAND_SZ) && tamanho > 0) {
        std::vector<char> dados(tamanho + 1, '\0');
        if (RegQueryValueExA(chave, "Desktop", nullptr, &tipo,
                             reinterpret_cast<BYTE*>(dados.data()), &tamanho) == ERROR_SUCCESS)
            valor = dados.data();
        if (tipo == REG_EXPAND_SZ && !valor.empty()) {
            char expandido[MAX_PATH * 4];
            DWORD n = ExpandEnvironmentStringsA(valor.c_str(), expandido, sizeof expandido);
            valor = (n > 0 && n <= sizeof expandido) ? expandido : "";
        }
    }
    RegCloseKey(chave);
    return valor;
}

// Sem o valor no registro, a pasta conhecida do sistema: nunca a raiz do disco.
std::string PastaAreaDeTrabalho() {
    std::string pasta = LeAreaDeTrabalhoRegistro();
    if (!pasta.empty()) return pasta;
    char caminho[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                   caminho)))
        return caminho;
    return {};
}

template <typename T> void Libera(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

// Liga o alvo, os argumentos e a pasta de trabalho ao atalho.
HRESULT PreparaLink(IShellLinkA* link, const std::string& destino, const std::string& argumentos,
                    const std::string& pasta) {
    // O shell completa um alvo sem pasta com a pasta corrente do processo: tem de valer a
    // pasta do atalho, não a de onde o Ponteiral foi chamado.
    char corrente[MAX_PATH * 4];
    DWORD tam = GetCurrentDirectoryA(sizeof corrente, corrente);
    bool voltar = tam > 0 && tam < sizeof corrente && SetCurrentDirectoryA(pasta.c_str());
    HRESULT hr = link->SetArguments(argumentos.c_str());
    if (SUCCEEDED(hr)) hr = link->SetPath(destino.c_str());
    if (SUCCEEDED(hr)) hr = link->SetWorkingDirectory(pasta.c_str());
    if (voltar) SetCurrentDirectoryA(corrente);
    return hr;
}

LRESULT CALLBACK JanelaForm1(HWND janela, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_CREATE) Form1->FormCreate();
    return DefWindowProcA(janela, msg, w, l);
}

} // namespace

void AvisaFalha(const std::string& texto) {
    // Rodado por um script, a mensagem vai para a saída de erros; com dois cliques, numa caixa.
    HANDLE erros = GetStdHandle(STD_ERROR_HANDLE);
    if (erros != nullptr && erros != INVALID_HANDLE_VALUE) {
        std::string linha = "Ponteiral: " + texto + "\n";
        DWORD escritos = 0;
        if (WriteFile(erros, linha.data(), static_cast<DWORD>(linha.size()), &escritos, nullptr))
            return;
    }
    int n = MultiByteToWideChar(CP_UTF8, 0, texto.c_str(), -1, nullptr, 0);
    std::vector<wchar_t> largo(n > 0 ? n : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, texto.c_str(), -1, largo.data(), n);
    MessageBoxW(nullptr, largo.data(), L"Ponteiral", MB_OK | MB_ICONERROR);
}

bool MontaAtalho(const std::string& destino, const std::string& argumentos,
                 const std::string& pasta, const std::string& nome) {
    IShellLinkA* link = nullptr;
    IPersistFile* arquivo = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&link));
    if (SUCCEEDED(hr))
        hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&arquivo));
    if (FAILED(hr)) {
        AvisaFalha("Não foi possível criar o objeto de atalho do Windows (erro " + Hex(hr) + ").");
        Libera(link);
        return false;
    }

    bool ok = false;
    std::string area = PastaAreaDeTrabalho();
    if (FAILED(hr = PreparaLink(link, destino, argumentos, pasta))) {
        AvisaFalha("Não foi possível preparar o atalho (erro " + Hex(hr) + ").");
    } else if (area.empty()) {
        AvisaFalha("Não foi possível achar a pasta da área de trabalho.");
    } else {
        if (area.back() != '\\') area += '\\';
        std::string arquivoLink = area + nome + ".lnk";
        int n = MultiByteToWideChar(CP_ACP, 0, arquivoLink.c_str(), -1, nullptr, 0);
        std::vector<wchar_t> largo(n > 0 ? n : 1, L'\0');
        if (n > 0) MultiByteToWideChar(CP_ACP, 0, arquivoLink.c_str(), -1, largo.data(), n);
        // Salvar sobre um atalho antigo o substitui.
        if (n <= 0 || FAILED(hr = arquivo->Save(largo.data(), FALSE)))
            AvisaFalha("Não foi possível gravar o atalho \"" + Utf8(arquivoLink) + "\" (erro " +
                       Hex(hr) + ").");
        else
            ok = true;
    }
    Libera(arquivo);
    Libera(link);
    return ok;
}

void TForm1::FormCreate() {
    Criado = true;
    // O caminho vem em UTF-16 e passa à página ANSI; um caractere que ela não tem daria um
    // atalho para a pasta errada, então é melhor avisar do que escrever esse atalho.
    std::vector<wchar_t> largo(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, largo.data(), static_cast<DWORD>(largo.size()));
    std::string pasta;
    BOOL perdeu = FALSE;
    if (n > 0 && n < largo.size()) {
        int m = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, largo.data(), -1, nullptr, 0,
                                    nullptr, &perdeu);
        if (m > 0 && !perdeu) {
            std::vector<char> ansi(m, '\0');
            WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, largo.data(), -1, ansi.data(), m,
                                nullptr, &perdeu);
            pasta = ansi.data();
        }
    }
    std::string::size_type barra = pasta.find_last_of('\\');
    if (perdeu || barra == std::string::npos) {
        AvisaFalha("Não foi possível ler a pasta do Ponteiral em caracteres que o atalho aceita.");
        CodigoSaida = 1;
    } else {
        pasta.erase(barra + 1); // a pasta fica com a barra no fim
        CodigoSaida = MontaAtalho("Quiqueta.exe", "", pasta, "Quiqueta 2022") ? 0 : 1;
    }
    PostQuitMessage(CodigoSaida);
}

// Cria a janela do formulário, que nunca é mostrada; a criação roda FormCreate.
bool CriaForm1() {
    static TForm1 form;
    Form1 = &form;
    HINSTANCE instancia = GetModuleHandleA(nullptr);
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = JanelaForm1;
    classe.hInstance = instancia;
    classe.lpszClassName = "TForm1";
    if (RegisterClassExA(&classe))
        CreateWindowExA(0, "TForm1", "Form1", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        928, 480, nullptr, nullptr, instancia, nullptr);
    // Sem janela (um sistema sem tela), o trabalho do formulário ainda pode ser feito.
    if (!form.Criado) form.FormCreate();
    return true;
}
