// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uma partida, sem janela: as questões sorteadas, a questão na tela e as suas opções, a escolha
// e a confirmação, o placar, as ajudas, o bônus, o fim e o prêmio. A janela da partida mostra
// este estado e manda para cá o que o jogador fez; cada partida é um objeto novo.
#include "match/regras.h"

#include <QObject>
#include <cstdint>
#include <vector>

namespace plataforma {
class Gerador;
}

// O banco de onde a partida sorteia, pelo número de registro das questões. O do jogo
// (BancoDoJogo) são as tabelas de match/questoes.h; os testes passam um pequeno.
class BancoDaPartida {
public:
    virtual ~BancoDaPartida() = default;
    virtual int Quantas() const = 0;      // registros carregados
    virtual int Utilizaveis() const = 0;  // feitas ou não, em condição de uso
    virtual int Sorteaveis() const = 0;   // utilizáveis ainda não feitas
    virtual bool Sorteavel(int i) const = 0;
    virtual int NumRegistro(int i) const = 0;
    // Nível da questão i (0: sem nível, como num banco antigo).
    virtual int Nivel(int) const { return 0; }
    virtual void MarcarFeita(int questao) = 0;
    // Rodada nova: limpa as marcas de feita, menos as de `manter`.
    virtual void LimparMarcas(const std::vector<int>& manter) = 0;
    virtual void Gravar() = 0;
};
BancoDaPartida& BancoDoJogo();

class Partida : public QObject {
    Q_OBJECT
public:
    Partida(BancoDaPartida& banco, plataforma::Gerador& gerador, QObject* pai = nullptr);

    // O estado, pelos nomes de sempre. Só os atos abaixo o mudam no jogo; quem mostra lê daqui.
    std::int32_t QuestaoAtual = 0;   // número de registro da questão na tela
    std::int32_t PosCerta = 0;       // 1 a 3: onde está a opção certa
    std::int32_t OpcaoEscolhida = 0; // 0: nenhuma
    std::int32_t OpcaoEliminada = 0; // pelo gol de pênalti; 0: nenhuma
    std::int32_t NumQuestao = 1;     // conta as questões que a revelação trouxe
    std::int32_t QuestoesPorJogo = kQuestoesPorPartida;
    bool AjudaUsada = false;
    bool FimDeJogo = false; // a questão em revelação é a última
    // Figurinhas bônus julgadas ao confirmar a quarta questão (0 antes dela).
    std::int32_t BonusJulgado = 0;
    std::int32_t GolsPro = 0;
    std::int32_t GolsContra = 0;
    // Questões que esta partida já mostrou: a rodada nova não as devolve a ela.
    std::vector<int> QuestoesDaPartida;

    // Abertura: a partida começa com o banco como está? Sem questões novas bastantes, a
    // rodada nova já acontece aqui.
    Abertura Abrir();
    // Sorteia uma questão ainda não feita, do nível que cabe a NumQuestao (NiveisDaQuestao), e
    // a marca feita. Sem nenhuma sorteável, nada muda.
    bool SorteiaQuestao() { return Sortear(NumQuestao); }
    // As três opções da questão atual em posições sorteadas; devolve (e guarda) a da certa.
    int MostraOpcoes();
    // Há questão para sortear, começando uma rodada nova se preciso.
    bool GarantirQuestao();
    void NovaRodada();

    enum class Escolha { Feita, Recusada, Eliminada };
    Escolha Escolher(int k);
    void Desistir() { OpcaoEscolhida = 0; }

    struct Confirmacao {
        bool Certa = false;
        bool JulgouBonus = false; // a quarta questão: o bônus foi julgado agora
        BonusPartida Bonus;
    };
    // Confirma a opção escolhida: o gol, o bônus da quarta questão e o fim.
    Confirmacao Confirmar();
    void Eliminar(int k);
    void LimparEliminada() { OpcaoEliminada = 0; }

    struct Penalti {
        DesfechoPenalti Desfecho;
        int Eliminada = 0; // a opção que o gol tirou, se tirou
    };
    Penalti AplicarPenalti(int qtdChutes, bool fezGol);
    // Troca a questão na tela por outra; sem questão para pôr no lugar, nada muda.
    bool Substituir();
    // Depois da revelação: a próxima questão, ou false se a partida acabou.
    bool Seguir();

    // Prêmio pelo placar e pelo bônus julgado (a regra do placar final).
    Premio PremioDaPartida() const;
    // O fim: volta o que a próxima partida não pode herdar (o placar fica até ZerarPlacar).
    void Encerrar();
    void ZerarPlacar();

signals:
    void questaoSorteada(int questao);
    void opcoesPostas(int certa, int errada1, int errada2);
    void placarMudou(int pro, int contra);
    void rodadaNova(); // antes de as marcas saírem: quem mostra avisa o jogador
    void partidaAcabou();

private:
    bool Sortear(int numQuestao);

    BancoDaPartida& banco_;
    plataforma::Gerador& gerador_;
};
