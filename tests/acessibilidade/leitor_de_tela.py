#!/usr/bin/python3
# Um leitor de tela de mentira: pelo barramento de acessibilidade (AT-SPI), acha no menu as três
# opções pelo nome, aperta "Jogar" pela ação do leitor, cadastra um jogador pelos campos e pelo
# teclado, e lê na partida a pergunta e as três opções, que precisam ser as de uma questão do
# banco (a listagem do bancoquest).
# Uso: leitor_de_tela.py PROGRAMA LISTAGEM_DO_BANCO
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi
except ImportError as e:
    print(f"FALHA: sem o cliente de acessibilidade (pacote python3-pyatspi): {e}")
    sys.exit(1)

JOGO = None


def falhar(texto):
    print(f"FALHA: {texto}")
    if JOGO is not None:
        JOGO.kill()
    sys.exit(1)


def esperar(cond, o_que, segundos=40):
    fim = time.time() + segundos
    while time.time() < fim:
        if JOGO is not None and JOGO.poll() is not None:
            falhar(f"o jogo terminou (código {JOGO.returncode}) esperando {o_que}")
        try:
            r = cond()
        except Exception:
            r = None
        if r:
            return r
        time.sleep(0.25)
    falhar(f"não apareceu: {o_que}")


def filhos(no):
    try:
        return [no.getChildAtIndex(i) for i in range(no.childCount)]
    except Exception:
        return []


def todos(raiz):
    pilha = [raiz]
    while pilha:
        n = pilha.pop()
        if n is None:
            continue
        yield n
        pilha.extend(reversed(filhos(n)))


def visivel(n):
    try:
        return n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def achar(raiz, nome=None, prefixo=None, papel=None):
    for n in todos(raiz):
        try:
            if papel is not None and n.getRole() != papel:
                continue
            if nome is not None and n.name != nome:
                continue
            if prefixo is not None and not (n.name or "").startswith(prefixo):
                continue
        except Exception:
            continue
        if visivel(n):
            return n
    return None


def aplicacao():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Quiqueta 2018":
            return a
    return None


def apertar(botao):
    acao = botao.queryAction()
    nomes = [acao.getName(i) for i in range(acao.nActions)]
    if not nomes:
        falhar(f"o botão \"{botao.name}\" não tem ação para o leitor de tela")
    acao.doAction(0)


def tecla(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def ler_banco(caminho):
    questoes, atual = [], {}
    with open(caminho, encoding="utf-8") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if linha.startswith("P:"):
                atual = {"P": linha[2:].strip(), "O": []}
                questoes.append(atual)
            elif linha[:2] in ("C:", "E:") and atual:
                atual["O"].append(linha[2:].strip())
    return questoes


def main():
    global JOGO
    programa, listagem = sys.argv[1], sys.argv[2]
    banco = ler_banco(listagem)
    if not banco:
        falhar("a listagem do banco veio vazia")

    # O barramento de acessibilidade precisa responder antes de o jogo abrir.
    try:
        Atspi.init()
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as e:
        falhar(f"o barramento de acessibilidade não pôde ser iniciado: {e}")

    JOGO = subprocess.Popen([programa])
    app = esperar(aplicacao, "o jogo no barramento de acessibilidade")

    # O menu: as três opções pelo nome, como botões com ação.
    botoes = {}
    for nome in ("Jogar", "Explicar", "Fim de Jogo"):
        botoes[nome] = esperar(lambda: achar(app, nome=nome, papel=pyatspi.ROLE_PUSH_BUTTON),
                               f"o botão \"{nome}\" do menu")
    print("menu:", ", ".join(botoes))
    som = achar(app, prefixo="Som ", papel=pyatspi.ROLE_PUSH_BUTTON)
    if som is None or som.name not in ("Som ligado", "Som desligado"):
        falhar("o botão do som do menu não está no barramento")

    apertar(botoes["Jogar"])

    # A lista de jogadores, sem ninguém cadastrado: os campos de nome e e-mail.
    nome = esperar(lambda: achar(app, nome="Nome"), "o campo \"Nome\" da lista de jogadores")
    nome.queryEditableText().setTextContents("Ana Leitora")
    nome.queryComponent().grabFocus()
    time.sleep(0.3)
    tecla(0xff0d)  # Enter: vai para o e-mail
    email = esperar(lambda: achar(app, nome="E-mail"), "o campo \"E-mail\"")
    email.queryEditableText().setTextContents("ana@exemplo.com")
    email.queryComponent().grabFocus()
    time.sleep(0.3)
    tecla(0xff0d)  # Enter: entra em campo

    # A partida: a pergunta e as três opções.
    pergunta = esperar(lambda: achar(app, prefixo="Pergunta: "), "a pergunta da partida")
    texto = pergunta.name[len("Pergunta: "):]
    opcoes = []
    for letra in "ABC":
        o = esperar(lambda: achar(app, prefixo=f"Opção {letra}: ", papel=pyatspi.ROLE_PUSH_BUTTON),
                    f"a opção {letra}")
        opcoes.append(o.name[len(f"Opção {letra}: "):])
    print("pergunta:", texto)
    print("opções:", opcoes)
    questao = next((q for q in banco if q["P"] == texto), None)
    if questao is None:
        falhar(f"a pergunta lida não está no banco: {texto!r}")
    if sorted(opcoes) != sorted(questao["O"]):
        falhar(f"as opções lidas {opcoes} não são as do banco {questao['O']}")

    # O aviso da partida traz a mesma questão.
    aviso = achar(app, prefixo="Questão 1. ")
    if aviso is None or texto not in aviso.name:
        falhar("o aviso da partida não anunciou a questão")

    JOGO.kill()
    JOGO.wait()
    print("ok")


if __name__ == "__main__":
    main()
