// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plataforma/arquivotabela.h"

#include "plataforma/caminhos.h"
#include "plataforma/dialogos.h"
#include "plataforma/registros.h"

#include <QFile>
#include <QFileInfo>

namespace plataforma {

namespace {
// Keeps a caller's table and its record file in step, with shared state deciding what loading and
// saving may do. Loading hands records that fit to a callback and holds surplus records and an
// incomplete tail as raw bytes; saving writes them back after the table. The file identity from
// the last load or save is passed to the next write. After a failed load, saving is refused until
// another load or Zerar changes the state.
bool Gravavel(const QString& caminho) {
    // Mesmo critério da regravação: sem permissão de escrita não se carrega, nem como root.
    const QFileInfo info(caminho);
    return !info.exists() || (info.permissions() & QFile::WriteOwner);
}
} // namespace

QString ArquivoTabela::Mostrado(const QString& caminho) const {
    return CaminhoParaMostrar(d_.CaminhoCompleto ? QFileInfo(caminho).absoluteFilePath() : caminho);
}

ArquivoTabela::Carga ArquivoTabela::Carregar(const QString& caminho,
                                             const std::function<void(qint64, const char*)>& aoLer,
                                             const std::function<void()>& limpar) {
    Carga c;
    if (d_.MemoriaAposFalha && pendente_ && estado_ != Estado::Falhou) {
        // Relê-lo perderia o que só a memória tem; a próxima gravação tenta de novo.
        c.Resultado = Como::DaMemoria;
        return c;
    }
    // Must stay below the test above: clearing the table first would destroy unsaved data that
    // exists only in memory.
    if (limpar) limpar();
    Zerar();

    if (d_.CriaAusente && !ExisteNome(caminho)) {
        // Primeira vez nesta pasta. Se a pasta não deixa criar, quem avisa é a gravação.
        id_ = GravarEmPedacos(caminho, {}, 0).Id;
        // The state becomes Aberto even if the empty write failed, so a later Gravar still runs
        // and reports the problem.
        estado_ = Estado::Aberto;
        c.Resultado = Como::Criado;
        return c;
    }

    LeituraRegistros r;
    // With 100 slots of 50 bytes the limit is (100 * 8 + 1) * 50 = 40050 bytes. Ignorar passes 0
    // because the callback itself stops at the capacity.
    const qint64 limite = d_.Excedentes == PoliticaExcedentes::Devolver
                              ? (d_.Capacidade * DescricaoArquivo::kVezesCapacidade + 1) * d_.Tamanho
                              : 0;
    if (d_.ExigeEscrita && !Gravavel(caminho))
        r.Motivo = Causa::SemPermissao;
    else
        r = LerRegistrosBrutos(
            caminho, d_.Tamanho,
            [&](qint64 i, const char* bytes) {
                const bool cabe = i < d_.Capacidade;
                if (!cabe && d_.Excedentes == PoliticaExcedentes::Ignorar) return false;
                if (cabe)
                    aoLer(i, bytes);
                else
                    excedentes_.append(bytes, d_.Tamanho);
                return true;
            },
            d_.ExigeEscrita, limite);
    if (!r.Aberto) {
        estado_ = Estado::Falhou;
        excedentes_.clear();
        const QString causa = TextoCausaAbertura(r.Motivo, r.Erro);
        if (!d_.VariavelNaCaixa.isEmpty())
            ErroAbrirArquivo(d_.VariavelNaCaixa.toString(), Mostrado(caminho), causa);
        else
            MostrarErro(d_.FalhaCarga.toString().arg(Mostrado(caminho), causa));
        return c;
    }
    estado_ = Estado::Aberto;
    id_ = r.Id;
    c.Resultado = Como::Lido;
    c.NoArquivo = r.Lidos;
    if (r.Cauda.isEmpty()) return c;
    if (d_.Cauda == PoliticaCauda::Devolver) {
        cauda_ = r.Cauda;
    } else if (r.Lidos < d_.Capacidade) {
        // Entra com o que tem: a regravação devolve os bytes dele no lugar, em vez de zeros.
        QByteArray registro = r.Cauda;
        // A 15-byte tail of a 40-byte record gains 25 zeros and goes to slot r.Lidos. NoArquivo
        // does not count it.
        registro.resize(d_.Tamanho, '\0');
        aoLer(r.Lidos, registro.constData());
    }
    return c;
}

ArquivoTabela::Gravado ArquivoTabela::Gravar(const QString& caminho, const char* tabela,
                                             qint64 quantidade) {
    // Quem leu mal não regrava: o aviso já saiu na carga.
    if (estado_ == Estado::Falhou || (estado_ == Estado::SemCarga && !d_.GravaSemCarga))
        return Gravado::Dispensado;
    // The tail goes last because its odd length would shift the records after it. The record count
    // leaves it out.
    const Gravacao g = GravarEmPedacos(
        caminho, {QByteArrayView(tabela, quantidade * d_.Tamanho), excedentes_, cauda_},
        quantidade + QtdExcedentes(), {}, id_);
    // A dispensed save returns earlier and leaves this flag as it was.
    pendente_ = !g;
    if (g) {
        id_ = g.Id;
        if (g.DonoPerdido)
            MostrarErroUmaVez(
                QStringLiteral("dono %1").arg(caminho),
                QStringLiteral("O arquivo\r%1\rfoi gravado, mas não pôde continuar com o dono "
                               "e o grupo que tinha: agora ele é seu. Se outra pessoa também "
                               "joga com este arquivo, peça a ela (ou a quem cuida do "
                               "computador) que confira as permissões dele.")
                    .arg(Mostrado(caminho)));
        return Gravado::Sim;
    }
    // The key joins cause and path, so a different failure on the same file gets its own box.
    MostrarErroUmaVez(QStringLiteral("gravar %1 %2").arg(int(g.Motivo)).arg(caminho),
                      TextoFalhaGravacao(Mostrado(caminho), g.Motivo, g.Erro) + u'\r' +
                          d_.AposFalhaGravar.toString());
    return Gravado::Falhou;
}

// Carregar also runs this before reading, so surplus or tail bytes from one file cannot be written
// into the next.
void ArquivoTabela::Zerar() {
    estado_ = Estado::SemCarga;
    id_ = {};
    pendente_ = false;
    excedentes_.clear();
    cauda_.clear();
}

} // namespace plataforma
