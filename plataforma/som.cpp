#include "plataforma/som.h"

#include "plataforma/caminhos.h"

namespace plataforma {

std::unique_ptr<SaidaSom> CriarSaidaSdl(); // som_sdl.cpp

Costura<SaidaSom>& CosturaSom() {
    static Costura<SaidaSom> c(CriarSaidaSdl);
    return c;
}

namespace {
void Pedir(const QString& arquivo, ModoSom modo) {
    CosturaSom()->Tocar(CaminhoPrograma(QStringLiteral("sons\\") + arquivo), modo);
}
} // namespace

void TocarSom(const QString& arquivo) { Pedir(arquivo, ModoSom::Uma); }
void TocarSomEmLaco(const QString& arquivo) { Pedir(arquivo, ModoSom::Laco); }
void TocarSomEEsperar(const QString& arquivo) { Pedir(arquivo, ModoSom::Esperar); }
void PararSom() { CosturaSom()->Parar(); }

} // namespace plataforma
