// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Saída de som de produção no Windows: PlaySoundW, da biblioteca multimídia do sistema. Ela
// toca um som de cada vez (um novo encerra o anterior) e segue tocando enquanto a interface
// espera numa animação; não há biblioteca a levar junto com o jogo.
#include "plataforma/sistema.h"
#include "plataforma/som.h"

#include <QDir>
#include <algorithm>
#include <windows.h>
#include <mmsystem.h>

namespace plataforma {
namespace {

class SaidaWindows : public SaidaSom {
public:
    ~SaidaWindows() override {
        // O apito de "Fim de Jogo" toca até o fim antes de o programa sair (no máximo 3 s): o
        // som assíncrono morreria com o processo.
        if (fimDoUltimo_ > 0) {
            const ULONGLONG agora = ::GetTickCount64();
            if (fimDoUltimo_ > agora) ::Sleep(DWORD(std::min<ULONGLONG>(fimDoUltimo_ - agora, 3000)));
        }
        ::PlaySoundW(nullptr, nullptr, 0);
    }

    void Tocar(const QString& caminho, ModoSom modo) override {
        if (modo == ModoSom::Parar) return Parar();
        fimDoUltimo_ = 0;
        const QString nativo = QDir::toNativeSeparators(caminho);
        const auto* nome = reinterpret_cast<const wchar_t*>(nativo.utf16());
        // SND_NODEFAULT: arquivo ausente ou defeituoso fica em silêncio (sem o som padrão do
        // sistema no lugar). Cada chamada encerra o som anterior, inclusive o em laço.
        const DWORD comum = SND_FILENAME | SND_NODEFAULT;
        switch (modo) {
        case ModoSom::Uma:
            if (::PlaySoundW(nome, nullptr, comum | SND_ASYNC)) {
                const int ms = DuracaoWavMs(caminho);
                if (ms > 0) fimDoUltimo_ = ::GetTickCount64() + ULONGLONG(ms);
            }
            break;
        case ModoSom::Laco:
            ::PlaySoundW(nome, nullptr, comum | SND_ASYNC | SND_LOOP);
            break;
        case ModoSom::Esperar:
            ::PlaySoundW(nome, nullptr, comum | SND_SYNC);
            break;
        case ModoSom::Parar:
            break;
        }
    }

    void Parar() override {
        fimDoUltimo_ = 0;
        ::PlaySoundW(nullptr, nullptr, 0);
    }

private:
    ULONGLONG fimDoUltimo_ = 0; // quando o último som de uma vez acaba (0: nenhum tocando)
};

} // namespace

std::unique_ptr<SaidaSom> sistema::CriarSaidaSom() { return std::make_unique<SaidaWindows>(); }

} // namespace plataforma
