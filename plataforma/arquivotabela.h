// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Um arquivo de registros espelhado numa tabela fixa da memória (banco de questões, lista de
// jogadores, legendas). A política é uma só e mora aqui: registros além da tabela, registro
// incompleto no fim, carga que falha (que caixa, o que fica), gravação que falha (que caixa, o
// que se guarda) e a regravação atômica. Cada arquivo só declara o que tem de próprio numa
// DescricaoArquivo. Carga e gravação não tratam mensagens da janela: nenhum clique chega a
// uma tabela pela metade.
#include "plataforma/registros.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

namespace plataforma {

// Registros do arquivo além da capacidade da tabela.
enum class PoliticaExcedentes {
    Devolver, // guardados como vieram e regravados depois da tabela: nada se perde
    Ignorar,  // a leitura para na capacidade e a regravação não os leva
};
// Registro incompleto no fim do arquivo.
enum class PoliticaCauda {
    Devolver, // guardado e regravado por último, como veio
    NaVaga,   // ocupa a sua vaga com o resto zerado (a regravação o completa)
};

struct DescricaoArquivo {
    qsizetype Tamanho = 0; // bytes de um registro
    qint64 Capacidade = 0; // vagas da tabela
    PoliticaExcedentes Excedentes = PoliticaExcedentes::Devolver;
    PoliticaCauda Cauda = PoliticaCauda::Devolver;
    // Com excedentes devolvidos, um arquivo maior que kVezesCapacidade vezes a tabela não é
    // lido (caixa da carga): tudo o que é lido fica na memória.
    static constexpr qint64 kVezesCapacidade = 8;
    // A carga recusa o arquivo que a regravação não poderia substituir (nem rodando como root).
    bool ExigeEscrita = false;
    // Arquivo ausente: nasce vazio, sem caixa (se nem isso der, avisa a gravação).
    bool CriaAusente = false;
    // Pode gravar antes da primeira carga (senão só depois de uma carga que abriu o arquivo).
    bool GravaSemCarga = true;
    // Depois de uma gravação que falhou a carga não relê o arquivo, que ficou para trás: a
    // memória é que vale até uma gravação dar certo.
    bool MemoriaAposFalha = false;
    // As caixas mostram o caminho completo (arquivo dado em relação à pasta de trabalho).
    bool CaminhoCompleto = false;
    // Caixa da carga que falhou: com VariavelNaCaixa, a de "Problemas para abrir o arquivo";
    // sem ela, FalhaCarga, com %1 = caminho e %2 = a causa.
    QStringView VariavelNaCaixa = {};
    QStringView FalhaCarga = {};
    // Linha acrescentada à caixa da gravação que falhou: o que acontece com o que não foi gravado.
    QStringView AposFalhaGravar = {};
};

class ArquivoTabela {
public:
    explicit ArquivoTabela(const DescricaoArquivo& descricao) : d_(descricao) {}

    enum class Como {
        Lido,      // o arquivo foi lido
        Criado,    // não existia e nasceu vazio (CriaAusente)
        DaMemoria, // não foi relido: a última gravação falhou (MemoriaAposFalha)
        Falhou,    // não abriu; a caixa já saiu e nada foi lido
    };
    struct Carga {
        Como Resultado = Como::Falhou;
        qint64 NoArquivo = 0; // registros inteiros lidos do arquivo, excedentes incluídos
    };
    // Lê `caminho`. `limpar` roda antes de ler (não roda quando a memória vale); `aoLer(vaga,
    // bytes)` recebe, em ordem, cada registro que cabe na tabela (vaga de 0 a Capacidade - 1).
    Carga Carregar(const QString& caminho, const std::function<void(qint64, const char*)>& aoLer,
                   const std::function<void()>& limpar = {});

    enum class Gravado {
        Sim,
        Dispensado, // a carga falhou (ou não houve): regravar apagaria o que o arquivo tem
        Falhou,     // a caixa já saiu; o arquivo ficou como estava
    };
    // Regrava `caminho` de forma atômica: os `quantidade` registros de `tabela`, depois os
    // excedentes e a cauda guardados na carga. A mesma falha mostra uma caixa só por exibição.
    Gravado Gravar(const QString& caminho, const char* tabela, qint64 quantidade);

    // Registros guardados além da tabela, como vieram.
    QByteArrayView Excedentes() const { return excedentes_; }
    qint64 QtdExcedentes() const { return excedentes_.size() / d_.Tamanho; }

    // A última gravação falhou: a memória tem o que o arquivo não tem.
    bool Pendente() const { return pendente_; }

    // Volta ao estado do início do programa.
    void Zerar();

private:
    QString Mostrado(const QString& caminho) const;

    const DescricaoArquivo d_;
    Identidade id_; // o arquivo lido (ou o que a última gravação deixou)
    enum class Estado { SemCarga, Aberto, Falhou } estado_ = Estado::SemCarga;
    bool pendente_ = false; // a última gravação falhou
    QByteArray excedentes_;
    QByteArray cauda_;
};

} // namespace plataforma
