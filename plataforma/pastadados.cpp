// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/pastadados.h"

#include "plataforma/caminhos.h"
#include "plataforma/registros.h"
#include "plataforma/sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plataforma {

const ArquivoComMarcas kBancoComMarcas{"Quest1.Dat", 576, 572};
const ArquivoComMarcas kLegendasComMarcas{"PastaImg\\LegendasImg.Dat", 160, 155};

namespace {

class PermissoesReais : public Permissoes {
public:
    bool PodeGravar(const QString& pasta) override { return sistema::PastaAceitaArquivos(pasta); }
};

// A escolha das pastas vale para a execução inteira: feita uma vez (no arranque, ou no primeiro
// uso) e refeita só quando a pasta do programa, a de trabalho ou o serviço mudam (testes). Uma
// pasta que deixa de aceitar gravações no meio do jogo não leva os arquivos para outro lugar: a
// gravação falha ali e o jogador é avisado.
struct Escolha {
    QString Programa, Trabalho;
    const Permissoes* Quem = nullptr;
    bool Dados = false, Lista = false;
};

bool gInstalado = false;

const Escolha& Escolher(bool deNovo = false) {
    static Escolha e;
    const QString programa = PastaPrograma(), trabalho = QDir::currentPath();
    Permissoes* quem = &*CosturaPermissoes();
    if (deNovo || quem != e.Quem || programa != e.Programa || trabalho != e.Trabalho) {
        // "." e não o caminho em texto: o nome da pasta de trabalho pode não ser UTF-8.
        // Com os dados na pasta do jogador (instalação que ele não grava), a lista vai junto,
        // seja qual for a pasta de onde o jogo foi aberto: uma lista por usuário, nada na casa.
        const bool dados = gInstalado || !quem->PodeGravar(programa);
        e = Escolha{programa, trabalho, quem, dados,
                    dados || !quem->PodeGravar(QStringLiteral("."))};
    }
    return e;
}

bool ListaNaPastaDoJogador() {
    return Escolher().Lista;
}

bool UsaPastaDoJogador() {
    return DadosNaPastaDoJogador() || ListaNaPastaDoJogador();
}

QString Relativo(const ArquivoComMarcas& a) {
    QString r = QString::fromLatin1(a.Relativo);
    r.replace('\\', '/');
    return r;
}

QString CriarPasta(const QString& pasta) {
    if (pasta.isEmpty()) return sistema::TextoSemPastaPessoal();
    if (QDir().mkpath(pasta) && CosturaPermissoes()->PodeGravar(pasta)) return {};
    return QStringLiteral("Não foi possível criar a pasta de dados do jogo, ou gravar nela:\r%1")
        .arg(QDir::toNativeSeparators(pasta));
}

} // namespace

Costura<Permissoes>& CosturaPermissoes() {
    static Costura<Permissoes> c(
        []() -> std::unique_ptr<Permissoes> { return std::make_unique<PermissoesReais>(); });
    return c;
}

void DefinirProgramaInstalado(bool instalado) {
    gInstalado = instalado;
    Escolher(true);
}

QString PastaDadosJogador() { return sistema::PastaDadosDoJogador(); }

bool DadosNaPastaDoJogador() {
    return Escolher().Dados;
}

QString CaminhoComMarcas(const ArquivoComMarcas& arquivo) {
    const QString relativo = QString::fromLatin1(arquivo.Relativo);
    if (!DadosNaPastaDoJogador()) return CaminhoPrograma(relativo);
    return ResolverCaminho(PastaDadosJogador() + Relativo(arquivo));
}

QString CaminhoLista(const QString& relativo) {
    if (!ListaNaPastaDoJogador()) return CaminhoTrabalho(relativo);
    QString r = relativo;
    r.replace('\\', '/');
    while (r.startsWith(QLatin1String("./")))
        r.remove(0, 2);
    return ResolverCaminho(PastaDadosJogador() + r);
}

QStringList PastasGravadas() {
    // Como o jogo as abre, sem resolver links: a trava reconhece a mesma pasta por dispositivo e
    // inode, e um nome de pasta fora do UTF-8 não sobreviveria à conversão em texto.
    const QString dados = PastaDadosJogador();
    return {DadosNaPastaDoJogador() ? dados : PastaPrograma(),
            ListaNaPastaDoJogador() ? dados : QStringLiteral(".")};
}

bool MesmosRegistrosForaMarcas(const QByteArray& a, const QByteArray& b, qsizetype tamRegistro,
                               qsizetype posMarca) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && i % tamRegistro != posMarca) return false;
    return true;
}

ResultadoPreparo PrepararCopia(const QString& origem, const QString& copia, qsizetype tamRegistro,
                               qsizetype posMarca) {
    ResultadoPreparo r;
    QFile fo(origem);
    if (!QFileInfo(origem).isFile() || !fo.open(QIODevice::ReadOnly)) return r; // nada a copiar
    const QByteArray novo = fo.readAll();
    if (fo.error() != QFile::NoError) return r;
    const QFileInfo infoCopia(copia);
    if (infoCopia.exists()) {
        QFile fc(copia);
        // Uma cópia que não se lê (uma pasta no lugar, sem permissão) não é trocada às cegas:
        // quem avisa é a carga do arquivo, como na pasta do programa.
        if (!infoCopia.isFile() || !fc.open(QIODevice::ReadOnly)) return r;
        const QByteArray atual = fc.readAll();
        if (fc.error() != QFile::NoError) return r;
        if (MesmosRegistrosForaMarcas(atual, novo, tamRegistro, posMarca)) return r;
        r.Estado = Preparo::Trocada;
    } else {
        r.Estado = Preparo::Copiada;
    }
    const QString pasta = infoCopia.absolutePath();
    const qsizetype inteiros = novo.size() / tamRegistro * tamRegistro;
    if (!QDir().mkpath(pasta) ||
        !GravarRegistrosBrutos(copia, novo.constData(), tamRegistro, inteiros / tamRegistro, {},
                               novo.mid(inteiros))) {
        r.Estado = Preparo::Falhou;
        r.Erro = QStringLiteral("Não foi possível gravar a cópia dos dados do jogo em\r%1")
                     .arg(QDir::toNativeSeparators(copia));
    }
    return r;
}

QString CriarPastaDados() {
    Escolher(true); // o arranque escolhe as pastas da execução
    return UsaPastaDoJogador() ? CriarPasta(PastaDadosJogador()) : QString();
}

QString PrepararPastaDados() {
    Escolher(true);
    if (!UsaPastaDoJogador()) return {};
    if (QString erro = CriarPasta(PastaDadosJogador()); !erro.isEmpty()) return erro;
    if (!DadosNaPastaDoJogador()) return {};
    for (const ArquivoComMarcas* a : {&kBancoComMarcas, &kLegendasComMarcas}) {
        const auto r = PrepararCopia(CaminhoPrograma(QString::fromLatin1(a->Relativo)),
                                     CaminhoComMarcas(*a), a->TamRegistro, a->PosMarca);
        if (r.Estado == Preparo::Falhou) return r.Erro;
    }
    return {};
}

QString TextoPastaDadosRuim(const QString& erro) {
    return QStringLiteral("%1\r\r"
                          "A pasta do programa não pode ser gravada, então o Quiqueta guarda ali "
                          "as perguntas já feitas, as figurinhas sorteadas e os jogadores. "
                          "Confira o espaço no disco e as permissões da pasta.\r"
                          "O jogo vai fechar sem mexer em nada.")
        .arg(erro);
}

} // namespace plataforma
