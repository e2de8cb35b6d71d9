// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Entrada do Ponteiral: cria o formulário, cuja criação escreve o atalho, e roda o laço de
// mensagens, que termina logo em seguida.
#include "Atalho.h"

#ifdef _WIN32

#include <windows.h>

#include <objbase.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HRESULT com = CoInitialize(nullptr);
    if (!CriaForm1()) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return Form1->CodigoSaida;
}

#else

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (!CriaForm1()) return 1;
    return app.exec();
}

#endif
