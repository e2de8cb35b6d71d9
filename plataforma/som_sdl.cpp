// Saída de som de produção: SDL2_mixer num único canal. O som segue tocando na thread de
// áudio do SDL enquanto a thread da interface espera numa animação.
#include "plataforma/som.h"

#include <QByteArray>
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#include <thread>

namespace plataforma {
namespace {

class SaidaSdl : public SaidaSom {
public:
    ~SaidaSdl() override {
        // O apito de "Fim de Jogo" toca até o fim antes de o programa sair (no máximo 3 s).
        if (aberto_ && !laco_)
            for (int i = 0; i < 600 && Mix_Playing(0); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (aberto_) Mix_HaltChannel(0);
        Liberar();
        if (aberto_) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void Tocar(const QString& caminho, ModoSom modo) override {
        if (modo == ModoSom::Parar) return Parar();
        Parar();
        if (!Abrir()) return;
        const QByteArray nome = QFile::encodeName(caminho);
        pedaco_ = Mix_LoadWAV(nome.constData());
        if (!pedaco_) return; // arquivo ausente ou defeituoso: silêncio
        laco_ = modo == ModoSom::Laco;
        if (Mix_PlayChannel(0, pedaco_, laco_ ? -1 : 0) < 0) return;
        if (modo == ModoSom::Esperar)
            while (Mix_Playing(0)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void Parar() override {
        if (!aberto_) return;
        Mix_HaltChannel(0);
        Liberar();
    }

private:
    bool Abrir() {
        if (aberto_) return true;
        if (falhou_) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            falhou_ = true; // sem placa de som: o jogo segue mudo
            return false;
        }
        Mix_AllocateChannels(1);
        aberto_ = true;
        return true;
    }

    void Liberar() {
        if (pedaco_) {
            Mix_FreeChunk(pedaco_);
            pedaco_ = nullptr;
        }
    }

    bool aberto_ = false;
    bool falhou_ = false;
    bool laco_ = false;
    Mix_Chunk* pedaco_ = nullptr;
};

} // namespace

std::unique_ptr<SaidaSom> CriarSaidaSdl() { return std::make_unique<SaidaSdl>(); }

} // namespace plataforma
