// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
// Arquivo de jogadores qualquer: a carga não estoura nada, a regravação devolve cada registro
// inteiro como veio (só a mudança feita na memória muda) e uma nova carga vê o mesmo.
#include "album/jogadores.h"
#include "apoio_fuzz.h"

#include <QDir>
#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Preparar();
    static const bool naPasta = QDir::setCurrent(fuzz::Caminho(QStringLiteral(".")));
    if (!naPasta) fuzz::Falha("pasta de trabalho");
    const QString arq = QStringLiteral("DROVAlbum.dvs");
    fuzz::Gravar(arq, dados, tamanho);
    fuzz::Dialogos().Caixas.clear();
    ZerarJogadores();

    const std::size_t inteiros = tamanho / sizeof(TJogador);
    int listados = 0;
    const auto c = CarregarJogadores([&](int n, const TJogador& j) {
        if (n != ++listados) fuzz::Falha("lista fora de ordem");
        if (std::memcmp(&j, dados + (n - 1) * sizeof(TJogador), sizeof j) != 0)
            fuzz::Falha("jogador listado diferente do arquivo");
        (void)j.Nome.Texto(); // nome com tamanho além da capacidade não estoura
        (void)j.eMail.Texto();
    });
    if (!fuzz::Dialogos().Caixas.empty()) fuzz::Falha("caixa de erro com arquivo legível");
    if (c.Falhou || !c.ArquivoExiste) fuzz::Falha("carga falhou");
    if (c.Lidos != int(inteiros)) fuzz::Falha("Lidos");
    if (QtdJogadores != int(std::min<std::size_t>(inteiros, kMaxJogadores)))
        fuzz::Falha("QtdJogadores");

    // Uma partida: o primeiro jogador ganha uma figurinha, e um novo entra se cabe.
    // Tudo volta, até o pedaço de jogador do fim, que fica por último.
    QByteArray esperado(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    if (QtdJogadores > 0) {
        const int n = 1 + int(tamanho % kFigurinhasAlbum);
        EscolherJogador(1);
        JogadorAtual.Figurinhas(n) = 7;
        GuardarJogadorAtual();
        esperado[qsizetype(DeslocamentoFigurinha(n))] = 7;
    }
    if (QtdJogadores < kMaxJogadores) {
        const QString nome = QString::fromLatin1(reinterpret_cast<const char*>(dados),
                                                 qsizetype(std::min<std::size_t>(tamanho, 40)));
        const int pos = AcrescentarJogador(nome, nome);
        if (pos != QtdJogadores) fuzz::Falha("acrescentou fora do fim");
        esperado.insert(
            qsizetype((pos - 1) * sizeof(TJogador)),
            QByteArray(reinterpret_cast<const char*>(&Jogadores[pos]), sizeof(TJogador)));
    }
    if (!GravarJogadores()) fuzz::Falha("gravação falhou");
    if (fuzz::Ler(arq) != esperado) fuzz::Falha("arquivo regravado diferente do esperado");

    // Relido, é o mesmo que estava na memória.
    TJogador primeiro;
    if (QtdJogadores > 0) primeiro = Jogadores[1];
    const int qtd = QtdJogadores;
    ZerarJogadores();
    CarregarJogadores();
    if (QtdJogadores != qtd) fuzz::Falha("releitura com outra quantidade");
    if (qtd > 0 && std::memcmp(&primeiro, &Jogadores[1], sizeof primeiro) != 0)
        fuzz::Falha("releitura diferente");
    return 0;
}
