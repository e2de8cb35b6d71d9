// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Falso Quiqueta.exe: se for iniciado, deixa "iniciado.txt" ao lado de si.
#include <windows.h>

#include <cstring>

int main() {
    char caminho[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, caminho, MAX_PATH);
    char* barra = n > 0 && n < MAX_PATH ? std::strrchr(caminho, '\\') : nullptr;
    if (!barra) return 1;
    std::strcpy(barra + 1, "iniciado.txt");
    HANDLE f = CreateFileA(caminho, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
    return 0;
}
