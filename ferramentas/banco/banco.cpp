// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "banco.h"

#include "album/legenda.h"
#include "plataforma/erros.h"
#include "plataforma/registros.h"
#include "plataforma/textocurto.h"
#include "match/decodifica.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>
#include <map>

namespace banco {
namespace {

// As seis linhas de um bloco, em ordem; a sexta é o nível.
constexpr int kLinhasBloco = 6;
// The reading position in a block is the index here, so the two E lines are told apart by order
// alone. Indexes 0 to 4 are also the indexes of Questao::Textos; index 5, the level, has no text
// there.
const char kMarcas[kLinhasBloco] = {'P', 'C', 'E', 'E', 'X', 'N'};

// Quebra em linhas (sem o fim de linha, com ou sem \r) e decodifica cada uma como UTF-8;
// `invalida` marca as que não são UTF-8 válido.
struct Linha {
    QString Texto;
    bool Invalida = false;
};
// The index of a line plus one is its number in the file, which the messages rely on. Blank lines
// in the middle are kept, and a final line break adds no extra line, because the loop ends once
// nothing is left.
std::vector<Linha> Linhas(const QByteArray& conteudo) {
    std::vector<Linha> linhas;
    QByteArrayView resto(conteudo);
    if (resto.startsWith("\xEF\xBB\xBF")) resto = resto.sliced(3); // BOM do UTF-8
    while (!resto.isEmpty()) {
        qsizetype fim = resto.indexOf('\n');
        QByteArrayView l = fim < 0 ? resto : resto.first(fim);
        resto = fim < 0 ? QByteArrayView() : resto.sliced(fim + 1);
        if (l.endsWith('\r')) l.chop(1);
        // A new decoder for each line keeps a bad sequence from affecting the next one. Being
        // stateless, it also reports a sequence cut short at the end of the line instead of
        // waiting for more bytes.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        Linha linha;
        linha.Texto = dec.decode(l);
        // The conversion runs when its result is assigned to the QString above, so the error can
        // be asked for only after that.
        linha.Invalida = dec.hasError();
        linhas.push_back(linha);
    }
    return linhas;
}

// Linha 0: o lugar não tem linha (registro de um banco).
QString Local(const QString& arquivo, int linha) {
    return linha > 0 ? QStringLiteral("%1:%2").arg(arquivo).arg(linha) : arquivo;
}

// Problemas de um texto que vai ao arquivo: caracteres e capacidade em Windows-1252.
void ChecarTexto(const QString& texto, int capacidade, const QString& nome, const QString& onde,
                 std::vector<Problema>& problemas) {
    // Gathers each unsupported character once, so a text with the same symbol ten times gives one
    // message naming it once. The checks are independent: one text can add up to three problems,
    // for characters, control codes and size.
    QStringList fora;
    // Walking by UCS-4 keeps a character outside the basic plane whole; by QChar it would show up
    // as two meaningless halves in the message.
    for (char32_t c : texto.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        if (!plataforma::RepresentavelWin1252(s) && !fora.contains(s)) fora << s;
    }
    if (!fora.isEmpty())
        problemas.push_back(
            {onde, QStringLiteral("%1 tem caracteres que não existem em Windows-1252: %2")
                       .arg(nome, fora.join(QStringLiteral(" ")))});
    for (QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            problemas.push_back({onde, QStringLiteral("%1 tem caractere de controle (código %2)")
                                           .arg(nome)
                                           .arg(c.unicode())});
            break;
        }
    // The size is taken after the conversion because the capacity counts stored bytes, not QChars.
    // A text of exactly the capacity passes.
    const qsizetype n = plataforma::ParaWin1252(texto).size();
    if (n > capacidade)
        problemas.push_back(
            {onde,
             QStringLiteral("%1 com %2 caracteres; cabem %3").arg(nome).arg(n).arg(capacidade)});
}

// Chave de comparação: sem diferença de maiúsculas nem de espaços repetidos.
QString Normal(const QString& s) {
    // For example, "  Dois   GOLS " and "dois gols" give the same key. Accents still count.
    return s.simplified().toCaseFolded();
}

QString Plural(qsizetype n, const char* um, const char* varios) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? um : varios));
}

// Caracteres decodificados que não servem para mostrar ao jogador.
QString ByteRuim(QByteArrayView b) {
    for (char ch : b) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and accented
        // letters would pass for control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F)
            return QStringLiteral("caractere de controle (código %1)").arg(c);
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return QStringLiteral("código %1, que não existe em Windows-1252").arg(c);
    }
    return {};
}

// The generic lambda lets fields of different declared types share one path. The length byte goes
// out exactly as stored, so that VerificarBanco can compare it with the capacity. An index other
// than 0 to 3 gives the explanation.
QByteArray CampoBytes(const TRegQuestao& r, int campo, int* tamanhoByte = nullptr) {
    auto pega = [&](const auto& t) {
        if (tamanhoByte) *tamanhoByte = t.Tamanho;
        return t.Bytes();
    };
    switch (campo) {
    case 0:
        return pega(r.Pergunta);
    case 1:
        return pega(r.OpCerta);
    case 2:
        return pega(r.OpErrada1);
    case 3:
        return pega(r.OpErrada2);
    default:
        return pega(r.Complemento);
    }
}

} // namespace

// The same limits serve to check the source, to cut the text when compiling and to check the
// stored length byte, so a change here reaches all three.
int Capacidade(int campo) {
    return campo == 0 ? 150 : 100;
}

// The index must be from 0 to 5, in the order of kMarcas, since the table is read directly with
// it.
QString NomeCampo(int campo) {
    static const char* const nomes[kLinhasBloco] = {
        "pergunta (P:)",   "opção certa (C:)",
        "primeira opção errada (E:)", "segunda opção errada (E:)",
        "explicação (X:)", "nível (N: fácil, médio ou difícil)"};
    return QString::fromUtf8(nomes[campo]);
}

// Any other value gives an empty name, which ListarBanco takes as the sign to leave out the N:
// line.
QString NomeNivel(int nivel) {
    switch (nivel) {
    case kNivelFacil: return QStringLiteral("fácil");
    case kNivelMedio: return QStringLiteral("médio");
    case kNivelDificil: return QStringLiteral("difícil");
    default: return {};
    }
}

// Comparing with the names from NomeNivel keeps reading and writing in step. " Médio" is accepted,
// while "medio" without the accent gives kNivelNenhum. The loop needs the three level constants to
// be consecutive.
int LerNivel(const QString& texto) {
    const QString t = texto.trimmed().toCaseFolded();
    for (int n = kNivelFacil; n <= kNivelDificil; ++n)
        if (t == NomeNivel(n)) return n;
    return kNivelNenhum;
}

QString LinhaDeContagem(const Contagem& c) {
    const int total = c.Total();
    // Integer percentage rounded half up: 1 of 8 gives (200 + 8) / 16 = 13. Each share is rounded
    // by itself, so the three may not add up to 100: one question in each level shows 33 % three
    // times. A total of zero gives 0 instead of a division by zero.
    auto pc = [&](int n) { return total > 0 ? (200 * n + total) / (2 * total) : 0; };
    QString s = QStringLiteral("%1: fácil %2 (%3 %), médio %4 (%5 %), difícil %6 (%7 %)")
                    .arg(Plural(total, "questão", "questões"))
                    .arg(c.PorNivel[1])
                    .arg(pc(c.PorNivel[1]))
                    .arg(c.PorNivel[2])
                    .arg(pc(c.PorNivel[2]))
                    .arg(c.PorNivel[3])
                    .arg(pc(c.PorNivel[3]));
    if (c.PorNivel[0] > 0) s += QStringLiteral(", sem nível %1").arg(c.PorNivel[0]);
    return s;
}

QString RelatorioDeNiveis(const std::vector<Questao>& questoes) {
    Contagem total;
    // The ordered maps make the report come out sorted by name, whatever the order of the
    // questions.
    std::map<QString, Contagem> arquivos, temas;
    for (const Questao& q : questoes) {
        total.Somar(q.Nivel);
        arquivos[q.Arquivo].Somar(q.Nivel);
        temas[q.Tema.isEmpty() ? QStringLiteral("(sem tema)") : q.Tema].Somar(q.Nivel);
    }
    QString s = QStringLiteral("Níveis: %1.\n").arg(LinhaDeContagem(total));
    s += QStringLiteral("Por arquivo:\n");
    for (const auto& [nome, c] : arquivos)
        s += QStringLiteral("  %1: %2\n").arg(nome, LinhaDeContagem(c));
    s += QStringLiteral("Por tema:\n");
    for (const auto& [nome, c] : temas)
        s += QStringLiteral("  %1: %2\n").arg(nome, LinhaDeContagem(c));
    return s;
}

// Reads the source as blocks separated by blank lines. A structural error drops the whole block,
// but reading goes on, so one run reports errors from several blocks. Questions can therefore be
// returned together with problems, and the caller has to look at both. Empty fields and
// repetitions are left to VerificarQuestoes.
std::vector<Questao> LerFonte(const QByteArray& conteudo, const QString& arquivo,
                              std::vector<Problema>& problemas) {
    std::vector<Questao> questoes;
    // The split is at the first colon, so "C: 10:30" keeps "10:30" as the text. A lowercase marker
    // matches here but is refused below, where the letter is compared with the expected one.
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z])\\s*:(.*)$"));
    static const QRegularExpression reTema(QStringLiteral("^#\\s*tema\\s*:(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    Questao atual;
    QString tema;          // o da última linha "# tema:" do arquivo
    // Besides counting, it is the index of the next expected marker and field.
    int noBloco = 0;       // linhas do bloco já lidas
    int inicio = 0;        // linha onde o bloco começou
    bool quebrado = false; // o bloco já teve erro: o resto dele é ignorado
    // Closes the current block at a blank line or at the end of the file. With P, C, E and E read,
    // noBloco is 4 and the message asks for the X line, pointing at the start of the block.
    // Several blank lines in a row do nothing, because noBloco is already zero.
    auto fecharBloco = [&]() {
        if (noBloco == 0) return;
        if (!quebrado && noBloco < kLinhasBloco)
            problemas.push_back({Local(arquivo, inicio),
                                 QStringLiteral("bloco incompleto: falta a linha '%1:' (%2)")
                                     .arg(QChar(kMarcas[noBloco]))
                                     .arg(NomeCampo(noBloco))});
        else if (!quebrado)
            questoes.push_back(atual);
        atual = Questao{};
        noBloco = 0;
        quebrado = false;
    };
    const auto linhas = Linhas(conteudo);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const QString t = linhas[i].Texto.trimmed();
        if (linhas[i].Invalida) {
            problemas.push_back(
                {Local(arquivo, numero), QStringLiteral("linha não é UTF-8 válido")});
            if (noBloco == 0) inicio = numero;
            // The bad line has to count even when it is the first of the block: with noBloco at
            // zero, fecharBloco would return before clearing quebrado, and the next good block
            // would be ignored too.
            ++noBloco;
            quebrado = true;
            continue;
        }
        if (t.isEmpty()) {
            fecharBloco();
            continue;
        }
        // A comment line neither closes a block nor counts in it, so it may stand between two
        // fields. A theme line holds for what follows until another one replaces it.
        if (t.startsWith(u'#')) {
            if (const auto m = reTema.match(t); m.hasMatch()) tema = m.captured(1).trimmed();
            continue;
        }
        if (noBloco == 0) inicio = numero;
        if (quebrado) {
            ++noBloco;
            continue;
        }
        // A seventh line discards the question already complete, since it may really be two blocks
        // run together. noBloco stays at six, and quebrado stops fecharBloco from storing it.
        if (noBloco >= kLinhasBloco) {
            problemas.push_back({Local(arquivo, numero),
                                 QStringLiteral("bloco com mais de seis linhas (falta uma linha "
                                                "em branco antes desta?)")});
            quebrado = true;
            continue;
        }
        const auto m = re.match(linhas[i].Texto);
        const QChar esperada(kMarcas[noBloco]);
        if (!m.hasMatch() || m.captured(1) != esperada) {
            problemas.push_back(
                {Local(arquivo, numero), QStringLiteral("esperava a linha '%1:' (%2); achei \"%3\"")
                                             .arg(esperada)
                                             .arg(NomeCampo(noBloco), t.left(40))});
            quebrado = true;
            ++noBloco;
            continue;
        }
        const QString texto = m.captured(2).trimmed();
        // The last line becomes a number and has no capacity to check. An unknown level breaks the
        // block, unlike a text problem, which is reported while the question is kept.
        if (noBloco == kLinhasBloco - 1) {
            atual.Nivel = LerNivel(texto);
            if (atual.Nivel == kNivelNenhum) {
                problemas.push_back({Local(arquivo, numero),
                                     QStringLiteral("nível \"%1\" desconhecido; use fácil, médio "
                                                    "ou difícil")
                                         .arg(texto.left(40))});
                quebrado = true;
                ++noBloco;
                continue;
            }
        } else {
            ChecarTexto(texto, Capacidade(noBloco), NomeCampo(noBloco), Local(arquivo, numero),
                        problemas);
            atual.Textos[noBloco] = texto;
        }
        // Each field keeps its own line so that VerificarQuestoes can point at the empty field and
        // not just at the start of the question.
        atual.Linhas[noBloco] = numero;
        atual.Arquivo = arquivo;
        atual.Tema = tema;
        ++noBloco;
    }
    // The last block may end with the file, with no blank line after it.
    fecharBloco();
    return questoes;
}

// Works both for questions read from the source and for those decoded from a bank, whose place is
// shown without a line number.
void VerificarQuestoes(const std::vector<Questao>& questoes, std::vector<Problema>& problemas) {
    // Holds pointers to elements of questoes, so the vector must not change during the loop. The
    // first occurrence stays in the table, and a third copy is also reported against the first.
    QHash<QString, const Questao*> perguntas;
    for (const Questao& q : questoes) {
        const QString onde = Local(q.Arquivo, q.Linhas[0]);
        // The explanation, index 4, is left out: it may be empty.
        for (int c = 0; c < 4; ++c)
            if (q.Textos[c].isEmpty())
                problemas.push_back({Local(q.Arquivo, q.Linhas[c]),
                                     QStringLiteral("%1 vazia").arg(NomeCampo(c)), false});
        const QString certa = Normal(q.Textos[1]);
        // Empty options are not compared, otherwise two missing fields would also be reported as
        // equal options.
        if (!certa.isEmpty() && (certa == Normal(q.Textos[2]) || certa == Normal(q.Textos[3])))
            problemas.push_back({onde, QStringLiteral("a opção certa é igual a uma opção errada")});
        if (!q.Textos[2].isEmpty() && Normal(q.Textos[2]) == Normal(q.Textos[3]))
            problemas.push_back({onde, QStringLiteral("as duas opções erradas são iguais")});
        const QString p = Normal(q.Textos[0]);
        if (p.isEmpty()) continue;
        if (const auto it = perguntas.constFind(p); it != perguntas.cend())
            problemas.push_back({onde,
                                 QStringLiteral("pergunta repetida (igual à de %1)")
                                     .arg(Local((*it)->Arquivo, (*it)->Linhas[0])),
                                 false});
        else
            perguntas.insert(p, &q);
    }
}

// Draws ten characters and then puts digits in the places that describe the shift: index 5, index
// 6 and the place that index 6 points to. The draw is repeated while the resulting shift is zero.
QByteArray GerarChave(Gerador& g) {
    static const char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray chave(10, '0');
    for (;;) {
        // The minus one leaves out the terminating zero of the string, so 62 characters take part
        // in the draw.
        for (char& c : chave)
            c = alfabeto[g.Ate(sizeof alfabeto - 1)];
        chave[5] = static_cast<char>('0' + g.Ate(10)); // sentido
        const int p = 1 + g.Ate(9);                    // posição da quantidade
        chave[6] = static_cast<char>('0' + p);
        // The position counts from 1: with p = 3, index 6 holds '3' and the digit goes to index 2.
        // For p = 6 or 7 the target would be index 5 or 6, which already hold digits; writing
        // there would change the direction or the position itself.
        if (p != 6 && p != 7) chave[p - 1] = static_cast<char>('0' + g.Ate(10));
        if (DeslocamentoChave(chave) != 0) return chave; // k = 0 só trocaria os pares
    }
}

// `numero` must be the position of the record in the bank, counted from 1, because VerificarBanco
// and ListarBanco compare NumRegistro with it.
TRegQuestao CompilarQuestao(const Questao& q, int numero, Gerador& g) {
    QByteArray campos[5];
    for (int c = 0; c < 5; ++c)
        campos[c] = plataforma::ParaWin1252(q.Textos[c]);
    QByteArray chave;
    QByteArray emb[5];
    // One key serves the five texts, so a single unsuitable field discards the key and all of them
    // are scrambled again.
    for (bool serve = false; !serve;) {
        chave = GerarChave(g);
        const int k = DeslocamentoChave(chave);
        serve = true;
        for (int c = 0; c < 5; ++c) {
            emb[c] = EmbaralharCampo(campos[c].left(Capacidade(c)), k);
            // Um texto cujo embaralhado desse a marca de vazio voltaria vazio: outra chave.
            if (!campos[c].isEmpty() && emb[c] == MarcaVazio) serve = false;
        }
    }
    TRegQuestao r;
    // Must come before the assignments. It gives a known value to the bytes they do not touch,
    // which also go to the file when the record is copied whole.
    std::memset(&r, 0, sizeof r);
    r.Chave.DefinirBytes(chave);
    r.Pergunta.DefinirBytes(emb[0]);
    r.OpCerta.DefinirBytes(emb[1]);
    r.OpErrada1.DefinirBytes(emb[2]);
    r.OpErrada2.DefinirBytes(emb[3]);
    r.Complemento.DefinirBytes(emb[4]);
    r.Nivel = static_cast<std::uint8_t>(q.Nivel);
    r.NumRegistro = numero;
    r.JaFeita = 0;
    return r;
}

// One generator runs through the whole list, so the key of a question depends on those before it:
// inserting one at the start changes the records that follow as well.
QByteArray CompilarBanco(const std::vector<Questao>& questoes, std::uint64_t semente) {
    Gerador g(semente);
    QByteArray saida;
    saida.reserve(static_cast<qsizetype>(questoes.size() * sizeof(TRegQuestao)));
    int n = 0;
    for (const Questao& q : questoes) {
        const TRegQuestao r = CompilarQuestao(q, ++n, g);
        // The file is the memory image of the records, one after another; changing the layout of
        // TRegQuestao changes the file format.
        saida.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return saida;
}

std::vector<Problema> VerificarBanco(const QByteArray& bytes) {
    std::vector<Problema> problemas;
    const qsizetype tam = sizeof(TRegQuestao);
    const qsizetype n = bytes.size() / tam;
    if (bytes.size() % tam != 0)
        problemas.push_back({QStringLiteral("fim do arquivo"),
                             QStringLiteral("%1 bytes a mais, que não formam um registro inteiro; "
                                            "o jogo os descarta na primeira partida")
                                 .arg(bytes.size() % tam),
                             false});
    if (n == 0)
        problemas.push_back({QStringLiteral("arquivo"), QStringLiteral("banco vazio"), false});
    if (n > kMaxQuestoes)
        problemas.push_back({QStringLiteral("arquivo"),
                             QStringLiteral("%1 registros; o jogo só sorteia os primeiros %2")
                                 .arg(n)
                                 .arg(kMaxQuestoes),
                             false});
    std::vector<Questao> textos;
    for (qsizetype i = 0; i < n; ++i) {
        TRegQuestao r;
        // Copying to a local record avoids reading the fields through a pointer into bytes that
        // may not be aligned.
        std::memcpy(&r, bytes.constData() + i * tam, tam);
        const int numero = static_cast<int>(i) + 1;
        const QString onde = QStringLiteral("registro %1").arg(numero);
        if (r.NumRegistro != numero)
            problemas.push_back(
                {onde, QStringLiteral("NumRegistro é %1, mas deveria ser a posição (%2)")
                           .arg(r.NumRegistro)
                           .arg(numero)});
        if (r.Nivel > kNivelDificil)
            problemas.push_back({onde,
                                 QStringLiteral("nível %1 desconhecido; o jogo sorteia a questão "
                                                "como sem nível")
                                     .arg(r.Nivel),
                                 false});
        if (r.Chave.Tamanho > 10)
            problemas.push_back(
                {onde, QStringLiteral("chave com tamanho %1; cabem 10").arg(r.Chave.Tamanho)});
        const QByteArray chave = r.Chave.Bytes();
        try {
            // Called for its exception alone: a key that gives no shift cannot decode the fields,
            // so the record is reported and stays out of the text comparison.
            DeslocamentoChave(chave);
        } catch (const plataforma::Erro& e) {
            problemas.push_back({onde, e.Mensagem()});
            continue;
        }
        Questao q;
        q.Arquivo = onde;
        for (int c = 0; c < 5; ++c) {
            int tamByte = 0;
            const QByteArray guardado = CampoBytes(r, c, &tamByte);
            if (tamByte > Capacidade(c))
                problemas.push_back({onde, QStringLiteral("%1 com %2 caracteres; cabem %3")
                                               .arg(NomeCampo(c))
                                               .arg(tamByte)
                                               .arg(Capacidade(c))});
            const QByteArray plano = DecodificaCampo(guardado, chave);
            // The check runs on the decoded bytes, before they become a QString, because a wrong
            // key tends to show as codes that no text would have.
            if (const QString ruim = ByteRuim(plano); !ruim.isEmpty())
                problemas.push_back({onde, QStringLiteral("%1 decodificada tem %2 (chave errada "
                                                          "ou registro estragado?)")
                                               .arg(NomeCampo(c), ruim)});
            q.Textos[c] = plataforma::DeWin1252(plano);
        }
        textos.push_back(q);
    }
    // Repetições e opções iguais, com o registro no lugar da linha.
    VerificarQuestoes(textos, problemas);
    return problemas;
}

// Writes in the form LerFonte reads: the headers and the summary begin with # and count as
// comments, and a blank line closes each block. A record that cannot be decoded leaves just its
// header with the reason.
QString ListarBanco(const QByteArray& bytes) {
    const qsizetype tam = sizeof(TRegQuestao);
    const qsizetype n = bytes.size() / tam;
    QString s;
    int feitas = 0, restantes = 0, fora = 0, semNivel = 0;
    for (qsizetype i = 0; i < n; ++i) {
        TRegQuestao arq, plano;
        std::memcpy(&arq, bytes.constData() + i * tam, tam);
        const int numero = static_cast<int>(i) + 1;
        s += QStringLiteral("# %1").arg(numero);
        QString motivo;
        // The reason is set before decoding but shown after it, so a decoding error takes its
        // place. Records out of the draw for position or limit still have their texts listed.
        if (numero > kMaxQuestoes)
            motivo = QStringLiteral("além das %1 que o jogo carrega").arg(kMaxQuestoes);
        else if (arq.NumRegistro != numero)
            motivo = QStringLiteral("NumRegistro %1 não é a posição").arg(arq.NumRegistro);
        try {
            DecodificaRegistro(arq, plano);
        } catch (const plataforma::Erro& e) {
            s += QStringLiteral(" (fora do sorteio: %1)\n\n").arg(e.Mensagem());
            ++fora;
            continue;
        }
        // Each record enters exactly one of the three counts: of 10 records, with 2 out of the
        // draw and 3 already done, 5 remain.
        if (!motivo.isEmpty()) {
            s += QStringLiteral(" (fora do sorteio: %1)").arg(motivo);
            ++fora;
        } else if (arq.JaFeita == 1) {
            s += QStringLiteral(" (já feita)");
            ++feitas;
        } else {
            ++restantes;
        }
        s += u'\n';
        const QString textos[5] = {plano.Pergunta.Texto(), plano.OpCerta.Texto(),
                                   plano.OpErrada1.Texto(), plano.OpErrada2.Texto(),
                                   plano.Complemento.Texto()};
        for (int c = 0; c < 5; ++c) {
            s += QChar(kMarcas[c]) + QStringLiteral(":");
            // An empty field is written as the bare marker, which LerFonte still accepts as a line
            // with empty text.
            if (!textos[c].isEmpty()) s += u' ' + textos[c];
            s += u'\n';
        }
        // Sem nível (banco anterior aos níveis) não há o que escrever: a listagem só volta a
        // compilar depois que alguém der o nível de cada questão.
        if (const QString nivel = NomeNivel(NivelValido(arq.Nivel)); !nivel.isEmpty())
            s += QStringLiteral("N: ") + nivel + u'\n';
        else
            ++semNivel;
        s += u'\n';
    }
    s += QStringLiteral("# %1 no arquivo: %2 já feitas, %3 ainda por sortear")
             .arg(Plural(n, "questão", "questões"))
             .arg(feitas)
             .arg(restantes);
    if (fora > 0) s += QStringLiteral(", %1 fora do sorteio").arg(fora);
    if (semNivel > 0)
        s += QStringLiteral("; %1 sem nível (falta a linha N: para compilar de novo)").arg(semNivel);
    s += u'\n';
    return s;
}

Contagem NiveisDoBanco(const QByteArray& bytes) {
    Contagem c;
    const qsizetype tam = sizeof(TRegQuestao);
    // Reads just the level byte of each record, without decoding anything. The condition requires
    // a whole record, so leftover bytes at the end are ignored.
    for (qsizetype i = 0; i + tam <= bytes.size(); i += tam)
        c.Somar(NivelValido(static_cast<std::uint8_t>(bytes[i + offsetof(TRegQuestao, Nivel)])));
    return c;
}

// Changes the bytes in place and returns how many marks it cleared. Only the value 1 counts as a
// mark, the same test as in ListarBanco; other values stay as they are.
int LimparMarcas(QByteArray& bytes) {
    const qsizetype tam = sizeof(TRegQuestao);
    const qsizetype pos = offsetof(TRegQuestao, JaFeita);
    int limpas = 0;
    for (qsizetype i = 0; i + tam <= bytes.size(); i += tam)
        if (bytes[i + pos] == 1) {
            bytes[i + pos] = 0;
            ++limpas;
        }
    return limpas;
}

// The number of a legend is not stored: records go out in the order of the accepted lines, so the
// position stands for the number. That is why gaps and lines out of order are reported.
QByteArray CompilarLegendas(const QByteArray& conteudo, const QString& arquivo,
                            std::vector<Problema>& problemas) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s*:(.*)$"));
    QByteArray saida;
    QHash<qint64, int> vistos; // número -> linha
    qint64 esperado = 1;
    const auto linhas = Linhas(conteudo);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const QString onde = Local(arquivo, numero);
        const QString t = linhas[i].Texto.trimmed();
        if (linhas[i].Invalida) {
            problemas.push_back({onde, QStringLiteral("linha não é UTF-8 válido")});
            continue;
        }
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const auto m = re.match(linhas[i].Texto);
        bool ok = false;
        // Digits too long for 64 bits leave ok false and get the same message as a line without a
        // number.
        const qint64 n = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
        if (!ok) {
            problemas.push_back(
                {onde, QStringLiteral("esperava 'N: legenda'; achei \"%1\"").arg(t.left(40))});
            continue;
        }
        if (const auto it = vistos.constFind(n); it != vistos.cend()) {
            problemas.push_back(
                {onde, QStringLiteral("legenda %1 repetida (já na linha %2)").arg(n).arg(*it)});
            continue;
        }
        // Stored before the order is checked, so that a number out of order is also recognised if
        // it comes back. A repeated line, skipped above, produces no record.
        vistos.insert(n, numero);
        if (n != esperado) {
            if (n > esperado)
                problemas.push_back(
                    {onde,
                     n == esperado + 1
                         ? QStringLiteral("falta a legenda %1").arg(esperado)
                         : QStringLiteral("faltam as legendas %1 a %2").arg(esperado).arg(n - 1)});
            else
                problemas.push_back({onde, QStringLiteral("legenda %1 fora de ordem (esperava %2)")
                                               .arg(n)
                                               .arg(esperado)});
        }
        esperado = std::max(esperado, n + 1);
        const QString texto = m.captured(2).trimmed();
        ChecarTexto(texto, 150, QStringLiteral("legenda"), onde, problemas);
        TLegenda r;
        std::memset(&r, 0, sizeof r);
        r.Legenda.DefinirTexto(texto);
        saida.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    const qsizetype qtd = saida.size() / static_cast<qsizetype>(sizeof(TLegenda));
    // The larger limit is tested first, so a file beyond it gets this message alone and not the
    // one about the draw.
    if (qtd > kMaxLegendas)
        problemas.push_back(
            {arquivo,
             QStringLiteral("%1 legendas; o jogo só carrega %2").arg(qtd).arg(kMaxLegendas)});
    else if (qtd > kFigurinhas)
        problemas.push_back({arquivo,
                             QStringLiteral("%1 legendas; só as %2 primeiras entram no sorteio, "
                                            "e o primeiro sorteio regrava o arquivo só com elas")
                                 .arg(qtd)
                                 .arg(kFigurinhas),
                             false});
    return saida;
}
} // namespace banco
