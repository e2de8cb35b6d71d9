#include "plataforma/som.h"

#include "plataforma/caminhos.h"

#include <QFileInfo>

namespace plataforma {

std::unique_ptr<SaidaSom> CriarSaidaSdl(); // som_sdl.cpp

namespace {
std::unique_ptr<SaidaSom>& Saida() {
    static std::unique_ptr<SaidaSom> s;
    if (!s) s = CriarSaidaSdl();
    return s;
}

void Pedir(const QString& arquivo, ModoSom modo) {
    Saida()->Tocar(CaminhoPrograma(QStringLiteral("sons\\") + arquivo), modo);
}
} // namespace

void TocarSom(const QString& arquivo) { Pedir(arquivo, ModoSom::Uma); }
void TocarSomEmLaco(const QString& arquivo) { Pedir(arquivo, ModoSom::Laco); }
void TocarSomEEsperar(const QString& arquivo) { Pedir(arquivo, ModoSom::Esperar); }
void PararSom() { Saida()->Parar(); }

std::unique_ptr<SaidaSom> InstalarSaidaSom(std::unique_ptr<SaidaSom> nova) {
    auto velha = std::move(Saida());
    Saida() = nova ? std::move(nova) : CriarSaidaSdl();
    return velha;
}

void teste::GravadorSom::Tocar(const QString& caminho, ModoSom modo) {
    static const char* nomes[] = {"uma", "laco", "esperar", "parar"};
    Pedidos.push_back(QString::fromLatin1(nomes[static_cast<int>(modo)]) + ':' +
                      QFileInfo(caminho).fileName());
}

} // namespace plataforma
