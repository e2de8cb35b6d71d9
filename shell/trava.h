// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Um jogo de cada vez: duas cópias abertas nas mesmas pastas regravariam uma por cima da outra
// as marcas do banco, as legendas sorteadas e os álbuns. Cada cópia trava as pastas dos
// arquivos que grava (a do programa, ou a de dados do jogador, com o banco e as legendas; a de
// trabalho, ou a de dados, com a lista) e só abre com todas as travas na mão.
#include "plataforma/registros.h"

#include <QString>
#include <QStringList>
#include <vector>

// As pastas que a trava cobre: as dos arquivos que o jogo regrava. Um lugar só, para a lista
// mudar junto com os arquivos.
QStringList PastasDaTrava();
// Os arquivos que o jogo regrava: ao lado deles ficam os temporários das gravações.
QStringList ArquivosRegravados();

class TravaDoJogo {
public:
    enum class Resultado {
        Travada,   // todas as pastas travadas (as somente leitura ficam sem trava)
        Ocupada,   // outra cópia viva segura uma delas
        NaoComum,  // no lugar do arquivo de trava há uma pasta, link, canal...
        Falhou,    // não deu para criar a trava (disco cheio, por exemplo)
    };

    TravaDoJogo();
    ~TravaDoJogo(); // solta as travas
    TravaDoJogo(const TravaDoJogo&) = delete;
    TravaDoJogo& operator=(const TravaDoJogo&) = delete;

    // Trava as pastas de PastasDaTrava(). Numa falha nada fica travado. A trava é um flock no
    // arquivo de trava da pasta, que só o dono pode abrir (0600): quem não grava a pasta não a
    // toma. A trava de um jogo que morreu (vazia, com lixo, de outro usuário) é assumida; uma
    // pasta somente leitura, onde nada é regravado, fica sem trava. No Windows, a trava é um
    // LockFileEx exclusivo num trecho do mesmo arquivo, que o sistema solta com o processo.
    Resultado Travar(const QStringList& pastas = PastasDaTrava());
    // O arquivo de trava do problema (depois de um Travar que falhou).
    QString Ocupada() const { return problema_; }
    // O que dizer ao jogador depois de um Travar que falhou.
    QString Mensagem() const;
    // Quantas travas estão na mão.
    int Travadas() const { return int(travas_.size()); }
    // As pastas travadas (só nelas a limpeza de temporários mexe).
    QList<plataforma::Identidade> Pastas() const;

private:
    // Os identificadores do sistema: descritores de arquivo (POSIX) ou HANDLE (Windows).
    struct Trava {
        qintptr Fd = -1;    // o arquivo de trava, com a trava exclusiva
        qintptr Pasta = -1; // a pasta, para apagar a trava no fim (só POSIX)
        plataforma::Identidade Id; // a pasta
    };
    void Soltar();
    std::vector<Trava> travas_;
    Resultado resultado_ = Resultado::Travada;
    QString problema_;
    QString quem_; // quem segura a trava ocupada (processo, computador, usuário), se se sabe
    int erro_ = 0;
};

// Nome do arquivo de trava em cada pasta.
QString NomeArquivoTrava();
// A mensagem da segunda cópia. `quem`: o que se sabe de quem segura a trava.
QString TextoJogoJaAberto(const QString& trava, const QString& quem = {});
