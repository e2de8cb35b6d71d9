#pragma once
// Apoio dos testes da lista de jogadores: registros montados à mão e os gestos do jogador
// na janela (cliques e teclas pelo laço de eventos).
#include "album/jogadores.h"
#include "apoio/apoio_banco.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace plataforma {
class TStringGrid;
}

namespace apoio {

constexpr int RJ = sizeof(TJogador);

// Registro com nome e e-mail; os bytes sem uso levam um padrão (para ver se voltam intactos)
// e a figurinha `figurinha` (se > 0) tem `copias` cópias.
QByteArray RegistroJogador(const QString& nome, const QString& eMail, int figurinha = 0,
                           int copias = 0);
// n registros "Jogador k" / "jk@exemplo.com", k de 1 a n.
QByteArray ArquivoDe(int n);
QString NomeNoArquivo(const QByteArray& arq, int k); // k contando de 1
QString EmailNoArquivo(const QByteArray& arq, int k);

// Ambiente com a pasta do programa pronta para abrir o menu (logo, ajuda, legendas vazias).
class AmbienteLista : public AmbienteBanco {
protected:
    void SetUp() override;
    // Cria as janelas como o programa e mostra o menu (sem revelação).
    void AbrirJogo();
    QString Arquivo() const; // .\DROVAlbum.dvs da pasta de trabalho
    QByteArray Lido() const { return LerArquivo(Arquivo()); }
    void Gravar(const QByteArray& b) const { GravarArquivo(Arquivo(), b); }
    // Gestos do jogador.
    static void Clicar(QWidget* w);
    static void Digitar(QWidget* w, const QString& texto);
    static void Enter(QWidget* w);
    static void Esc(QWidget* w);
    static void DuploCliqueNaLinha(plataforma::TStringGrid* g, int linha);
    void Jogar(); // clique em "Jogar" no menu
};

} // namespace apoio
