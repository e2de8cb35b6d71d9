// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Filho dos testes de pasta compartilhada: faz, numa pasta, o que o jogo faz com os arquivos
// dela, pelas mesmas funções, e conta na saída padrão o que houve (as caixas incluídas). Roda
// como root ou, por setpriv, como outro usuário.
// Uso: na_pasta PASTA lista   carrega a lista, espera uma linha na entrada (o ataque), acrescenta
//                             um jogador e grava
//      na_pasta PASTA limpar  apaga os temporários da lista, com a pasta dada como travada
//      na_pasta PASTA trava   trava a pasta e espera uma linha na entrada
#include "album/jogadores.h"
#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/registros.h"
#include "shell/trava.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void Dizer(const QString& linha) {
    const QByteArray l = QString(linha).replace(u'\r', u' ').toUtf8() + '\n';
    if (::write(1, l.constData(), size_t(l.size())) != l.size()) std::_Exit(4);
}

class DialogosNaSaida : public plataforma::Dialogos {
public:
    void Erro(const QString& t) override { Dizer(QStringLiteral("caixa: ") + t); }
    void Mensagem(const QString& t) override { Dizer(QStringLiteral("caixa: ") + t); }
    bool Confirmar(const QString& t) override {
        Dizer(QStringLiteral("pergunta: ") + t);
        return false;
    }
};

void EsperarLinha() {
    std::string l;
    std::getline(std::cin, l);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString pasta = QFile::decodeName(argv[1]);
    const QByteArray acao = argv[2];
    if (!QDir::setCurrent(pasta)) return 2;
    plataforma::DefinirPastaPrograma(pasta);
    plataforma::CosturaDialogos().Instalar(std::make_unique<DialogosNaSaida>());

    if (acao == "lista") {
        const CargaJogadores c = CarregarJogadores();
        Dizer(QStringLiteral("carregou %1 %2").arg(c.Lidos).arg(c.Falhou ? "falhou" : "ok"));
        EsperarLinha();
        AcrescentarJogador(QStringLiteral("Novo"), QStringLiteral("novo@x"));
        Dizer(QStringLiteral("gravou %1").arg(GravarJogadores() ? 1 : 0));
    } else if (acao == "limpar") {
        const int n = plataforma::LimparTemporarios({CaminhoJogadores()},
                                                    {plataforma::IdentidadeDaPasta(pasta)});
        Dizer(QStringLiteral("apagou %1").arg(n));
    } else if (acao == "trava") {
        TravaDoJogo t;
        const auto r = t.Travar({pasta});
        Dizer(QStringLiteral("trava %1 %2").arg(int(r)).arg(t.Mensagem()));
        EsperarLinha();
    } else {
        return 2;
    }
    return 0;
}
