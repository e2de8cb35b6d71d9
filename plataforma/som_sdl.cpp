// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Saída de som de produção: SDL2_mixer num único canal. O som segue tocando na thread de
// áudio do SDL enquanto a thread da interface espera numa animação.
// A biblioteca é carregada só no primeiro som: ela traz dezenas de dependências que
// atrasariam a abertura do jogo.
#include "plataforma/sistema.h"
#include "plataforma/som.h"

#include <QByteArray>
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <thread>

namespace plataforma {
namespace {

struct Sdl {
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;

    bool Carregar() {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        void* mix = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
        if (!mix) return false;
        auto pega = [](void* lib, auto& f, const char* nome) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, nome));
            return f != nullptr;
        };
        return pega(sdl, InitSubSystem, "SDL_InitSubSystem") &&
               pega(sdl, QuitSubSystem, "SDL_QuitSubSystem") &&
               pega(sdl, RWFromFile, "SDL_RWFromFile") && pega(mix, OpenAudio, "Mix_OpenAudio") &&
               pega(mix, CloseAudio, "Mix_CloseAudio") &&
               pega(mix, AllocateChannels, "Mix_AllocateChannels") &&
               pega(mix, LoadWAV_RW, "Mix_LoadWAV_RW") &&
               pega(mix, PlayChannelTimed, "Mix_PlayChannelTimed") &&
               pega(mix, Playing, "Mix_Playing") && pega(mix, HaltChannel, "Mix_HaltChannel") &&
               pega(mix, FreeChunk, "Mix_FreeChunk");
    }
};

class SaidaSdl : public SaidaSom {
public:
    ~SaidaSdl() override {
        // O apito de "Fim de Jogo" toca até o fim antes de o programa sair (no máximo 3 s).
        if (aberto_ && !laco_)
            for (int i = 0; i < 600 && sdl_.Playing(0); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (aberto_) sdl_.HaltChannel(0);
        Liberar();
        if (aberto_) {
            sdl_.CloseAudio();
            sdl_.QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void Tocar(const QString& caminho, ModoSom modo) override {
        if (modo == ModoSom::Parar) return Parar();
        Parar();
        if (!Abrir()) return;
        const QByteArray nome = QFile::encodeName(caminho);
        SDL_RWops* rw = sdl_.RWFromFile(nome.constData(), "rb");
        pedaco_ = rw ? sdl_.LoadWAV_RW(rw, 1) : nullptr;
        if (!pedaco_) return; // arquivo ausente ou defeituoso: silêncio
        laco_ = modo == ModoSom::Laco;
        if (sdl_.PlayChannelTimed(0, pedaco_, laco_ ? -1 : 0, -1) < 0) return;
        if (modo == ModoSom::Esperar)
            while (sdl_.Playing(0)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void Parar() override {
        if (!aberto_) return;
        sdl_.HaltChannel(0);
        Liberar();
    }

private:
    bool Abrir() {
        if (aberto_) return true;
        if (falhou_) return false;
        if (!sdl_.Carregar() || sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            sdl_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            falhou_ = true; // sem biblioteca ou sem placa de som: o jogo segue mudo
            return false;
        }
        sdl_.AllocateChannels(1);
        aberto_ = true;
        return true;
    }

    void Liberar() {
        if (pedaco_) {
            sdl_.FreeChunk(pedaco_);
            pedaco_ = nullptr;
        }
    }

    Sdl sdl_;
    bool aberto_ = false;
    bool falhou_ = false;
    bool laco_ = false;
    Mix_Chunk* pedaco_ = nullptr;
};

} // namespace

std::unique_ptr<SaidaSom> sistema::CriarSaidaSom() { return std::make_unique<SaidaSdl>(); }

} // namespace plataforma
