// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio.h"
#include "plataforma/aleatorio.h"
#include "plataforma/dialogos.h"
#include "plataforma/erros.h"
#include "plataforma/espera.h"
#include "plataforma/navegador.h"
#include "plataforma/som.h"
#include "comum/estado.h"
#include "shell/condutor.h"

#include <QFile>
#include <map>

class Servicos : public apoio::Ambiente {};

TEST_F(Servicos, QuatroOperacoesDeSom) {
    SomLigado = true; // a opção de som do jogo decide se algo toca (abaixo)
    plataforma::TocarSom(plataforma::Som::Apito);
    plataforma::TocarSomEmLaco(plataforma::Som::Estadio1);
    plataforma::TocarSomEEsperar(plataforma::Som::Suspense);
    plataforma::PararSom();
    EXPECT_EQ(som_->Pedidos, (std::vector<QString>{"uma:apito.wav", "laco:estadio1.wav",
                                                   "esperar:suspense.wav", "parar"}));
}

// Sem permissão nada toca; o "tocar e esperar" espera calado o tempo do arquivo, para o que
// aparece enquanto o som toca ficar à vista o mesmo tempo. Parar sempre passa.
TEST_F(Servicos, SemPermissaoNadaTocaEAEsperaDuraOSom) {
    // WAV de 8000 bytes por segundo: 4000 bytes de dados são 500 ms.
    auto wav = [](quint32 bytesPorSegundo, int dados, bool comFmt = true) {
        QByteArray b("RIFF\0\0\0\0WAVE", 12);
        if (comFmt) {
            b += QByteArray("fmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0", 16);
            b += QByteArray(reinterpret_cast<const char*>(&bytesPorSegundo), 4);
            b += QByteArray("\x01\0\x08\0", 4);
        }
        b += QByteArray("LIST\x04\0\0\0abcd", 12); // pedaço a mais, pulado
        const quint32 n = dados;
        b += "data" + QByteArray(reinterpret_cast<const char*>(&n), 4) + QByteArray(dados, '\x80');
        return b;
    };
    // Cada caso é o arquivo do apito; o último caso fica sem ele.
    struct Caso {
        const char* Nome;
        QByteArray Conteudo;
        std::vector<int> Esperas;
    };
    const Caso casos[] = {{"meio", wav(8000, 4000), {500}},
                          {"cortado", wav(8000, 4000).left(200), {18}}, // o que falta não conta
                          {"semfmt", wav(8000, 4000, false), {}},
                          {"ruim", "isto não é um wav", {}},
                          {"nao-existe", {}, {}}};
    bool permitido = false;
    plataforma::DefinirPermissaoSom([&permitido] { return permitido; });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        QFile::remove(Programa("sons/apito.wav"));
        if (QByteArrayView(c.Nome) != "nao-existe") CriarNoPrograma("sons/apito.wav", c.Conteudo);
        plataforma::teste::ZerarRelogio();
        som_->Pedidos.clear();
        plataforma::TocarSom(plataforma::Som::Apito);
        plataforma::TocarSomEmLaco(plataforma::Som::Apito);
        plataforma::TocarSomEEsperar(plataforma::Som::Apito);
        plataforma::PararSom();
        EXPECT_EQ(som_->Pedidos, std::vector<QString>{"parar"});
        EXPECT_EQ(plataforma::teste::EsperasFeitas(), c.Esperas);
    }
    permitido = true;
    plataforma::TocarSom(plataforma::Som::Apito);
    EXPECT_EQ(som_->Pedidos.back(), "uma:apito.wav");
    plataforma::DefinirPermissaoSom([] { return SomLigado; }); // a do jogo, de volta
}

// A saída real (SDL, driver mudo) não falha com arquivo ausente nem com arquivo defeituoso.
TEST_F(Servicos, SomRealComArquivoAusenteOuRuimFicaMudo) {
    CriarNoPrograma("sons/apito.wav", "isto não é um wav");
    SomLigado = true; // os pedidos chegam à saída real
    auto gravador = plataforma::CosturaSom().Instalar(nullptr);
    plataforma::TocarSom(plataforma::Som::Tempo); // sem arquivo nesta pasta
    plataforma::TocarSomEEsperar(plataforma::Som::Apito);
    plataforma::TocarSomEmLaco(plataforma::Som::Apito);
    plataforma::PararSom();
    plataforma::CosturaSom().Instalar(std::move(gravador));
    SUCCEED();
}

TEST_F(Servicos, TextoDaCaixaDeArquivo) {
    plataforma::ErroAbrirArquivo("NomeArqQuest", "/jogo/Quest1.Dat");
    EXPECT_EQ(dialogos_->Erros(),
              std::vector<QString>{"Problemas para abrir o arquivo \rNomeArqQuest: /jogo/Quest1.Dat"});
}

TEST_F(Servicos, ConfirmacaoSegueORoteiro) {
    dialogos_->Respostas = {true, false};
    EXPECT_TRUE(plataforma::Confirmar("Deseja mesmo sair deste jogo?"));
    EXPECT_FALSE(plataforma::Confirmar("de novo?"));
    EXPECT_FALSE(plataforma::Confirmar("sem roteiro"));
    EXPECT_EQ(dialogos_->Caixas.size(), 3u);
}

TEST_F(Servicos, GuardaMostraOErroESegue) {
    EXPECT_FALSE(plataforma::Guardar([] { throw plataforma::ErroConversao("'x' não é número"); }));
    EXPECT_FALSE(plataforma::Guardar([] { throw 42; }));
    EXPECT_TRUE(plataforma::Guardar([] {}));
    ASSERT_EQ(dialogos_->Erros().size(), 2u);
    EXPECT_EQ(dialogos_->Erros()[0], QStringLiteral("'x' não é número"));
}

TEST_F(Servicos, SorteioRoteirizadoEUniforme) {
    plataforma::teste::RoteirizarSorteios({29, 30, 105});
    EXPECT_EQ(plataforma::Random(100), 29);
    plataforma::Randomize(); // não descarta o roteiro
    EXPECT_EQ(plataforma::Random(100), 30);
    EXPECT_EQ(plataforma::Random(100), 5);
    std::map<int, int> contagem;
    for (int i = 0; i < 13900; ++i) ++contagem[plataforma::Random(139)];
    ASSERT_EQ(contagem.size(), 139u);
    EXPECT_EQ(contagem.begin()->first, 0);
    EXPECT_EQ(contagem.rbegin()->first, 138);
    for (auto [v, n] : contagem) EXPECT_GT(n, 40) << v;
    EXPECT_EQ(plataforma::Random(0), 0);
}

TEST_F(Servicos, RelogioVirtualNaoDorme) {
    plataforma::Esperar(4000);
    plataforma::Esperar(40);
    EXPECT_EQ(plataforma::teste::TempoVirtual(), 4040);
    EXPECT_EQ(plataforma::teste::EsperasFeitas(), (std::vector<int>{4000, 40}));
}

TEST_F(Servicos, EnderecoSoHttpEHttps) {
    std::vector<QString> abertos;
    plataforma::teste::DesviarAbertura([&](const QString& u) { abertos.push_back(u); });
    for (const char* ruim : {"", "   ", "file:///etc/passwd", "javascript:alert(1)",
                             "calc.exe", "ftp://x.com", "http://", "C:\\Windows\\notepad.exe"})
        EXPECT_FALSE(plataforma::AbrirEndereco(ruim)) << ruim;
    EXPECT_TRUE(plataforma::AbrirEndereco("https://exemplo.com.br/copa"));
    EXPECT_TRUE(plataforma::AbrirEndereco("HTTP://exemplo.com"));
    plataforma::teste::DesviarAbertura(nullptr);
    EXPECT_EQ(abertos.size(), 2u);
}
