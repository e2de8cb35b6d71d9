// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// sonda.exe: as gravações e a trava do jogo do Windows, chamadas pelo teste no Wine (o mesmo
// código do jogo, sem janela).
//   sonda gravar ARQUIVO N     regrava ARQUIVO sem parar, N bytes todos 'A' ou todos 'B'
//                              alternados; diz "gravou" depois da primeira
//   sonda conferir ARQUIVO N   sai 0 se ARQUIVO tem N bytes todos 'A' ou todos 'B'
//   sonda trava PASTA          tenta travar PASTA como o jogo; imprime o resultado e a mensagem
#include "plataforma/registros.h"
#include "shell/trava.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

int Gravar(const QString& arquivo, qsizetype n) {
    for (quint64 i = 0;; ++i) {
        const QByteArray dados(n, i % 2 ? 'B' : 'A');
        const plataforma::Gravacao g = plataforma::GravarRegistrosBrutos(arquivo, dados.constData(), n, 1);
        if (!g) {
            std::fprintf(stderr, "falhou: %s\n",
                         qPrintable(plataforma::TextoFalhaGravacao(arquivo, g.Motivo, g.Erro)));
            return 1;
        }
        if (i == 0) {
            std::puts("gravou");
            std::fflush(stdout);
        }
    }
}

int Conferir(const QString& arquivo, qsizetype n) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray d = f.readAll();
    if (d.size() != n) {
        std::printf("tamanho %lld\n", static_cast<long long>(d.size()));
        return 1;
    }
    return d == QByteArray(n, 'A') || d == QByteArray(n, 'B') ? 0 : 1;
}

int Trava(const QString& pasta) {
    TravaDoJogo t;
    const auto r = t.Travar({pasta});
    const char* nomes[] = {"Travada", "Ocupada", "NaoComum", "Falhou"};
    std::printf("%s\n%s\n", nomes[static_cast<int>(r)], t.Mensagem().toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("gravar")) return Gravar(a[2], a[3].toLongLong());
    if (a.size() == 4 && a[1] == QLatin1String("conferir")) return Conferir(a[2], a[3].toLongLong());
    if (a.size() == 3 && a[1] == QLatin1String("trava")) return Trava(a[2]);
    std::fputs("uso: sonda gravar ARQUIVO N | conferir ARQUIVO N | trava PASTA\n", stderr);
    return 2;
}
