#pragma once
// Um jogo de cada vez: duas cópias abertas nas mesmas pastas regravariam uma por cima da outra
// as marcas do banco, as legendas sorteadas e os álbuns. Cada cópia trava, com um arquivo de
// trava, as pastas em que grava: a do banco e das legendas (a do programa, ou a de dados do
// jogador) e a da lista de jogadores (a de trabalho, ou a de dados).
#include <QString>
#include <memory>
#include <vector>

class QLockFile;

class TravaDoJogo {
public:
    TravaDoJogo();
    ~TravaDoJogo(); // solta as travas
    TravaDoJogo(const TravaDoJogo&) = delete;
    TravaDoJogo& operator=(const TravaDoJogo&) = delete;

    // Trava as duas pastas. Devolve false, sem nada travado, se outra cópia viva segura alguma
    // delas. A trava de um jogo que morreu sem soltá-la é assumida. Pasta em que não se pode
    // criar a trava (só-leitura) não impede o jogo: ali nada é regravado mesmo.
    bool Travar();
    // A trava que outra cópia segura (depois de um Travar que falhou).
    QString Ocupada() const { return ocupada_; }

private:
    std::vector<std::unique_ptr<QLockFile>> travas_;
    QString ocupada_;
};

// Nome do arquivo de trava em cada pasta.
QString NomeArquivoTrava();
// A mensagem da segunda cópia.
QString TextoJogoJaAberto(const QString& trava);
