#!/usr/bin/python3
# SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
# SPDX-License-Identifier: GPL-3.0-or-later
# Um leitor de tela de mentira: pelo barramento de acessibilidade (AT-SPI), com um ouvinte dos
# avisos do jogo, faz o caminho inteiro só por ações do leitor e teclas: as três opções do menu,
# a ajuda (o texto de três assuntos), o cadastro, a partida (a pergunta e as opções do banco, a
# pergunta da troca, o pênalti com força, chute e resultado), o placar, o pacotinho (os nomes das
# figurinhas) e o álbum (a página anunciada). No fim confere, em ordem, o que um jogador cego
# ouviu.
# Uso: leitor_de_tela.py PROGRAMA LISTAGEM_DO_BANCO
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as e:
    print(f"FALHA: sem o cliente de acessibilidade (pacote python3-pyatspi): {e}")
    sys.exit(1)

JOGO = None


def falhar(texto):
    print(f"FALHA: {texto}")
    if OUVIDO:
        print("últimos ouvidos:")
        for e in OUVIDO[-12:]:
            print("  ", e[:3])
    if JOGO is not None:
        JOGO.kill()
    sys.exit(1)


# O que o jogador ouviu, na ordem: ("aviso", texto, a fonte à vista?), ("foco", nome) e o que o
# próprio leitor leu ao percorrer uma janela ("leu", texto).
OUVIDO = []


def ao_mudar_nome(ev):
    try:
        texto = ev.any_data if isinstance(ev.any_data, str) else ev.source.name
        OUVIDO.append(("aviso", texto or "", visivel(ev.source), ev.source))
    except Exception:
        pass


def ao_focar(ev):
    try:
        if ev.detail1:
            OUVIDO.append(("foco", ev.source.name or ""))
    except Exception:
        pass


def bombear():
    contexto = GLib.MainContext.default()
    while contexto.iteration(False):
        pass


def ouviu(cond, desde=0):
    for i in range(desde, len(OUVIDO)):
        e = OUVIDO[i]
        if e[0] == "aviso" and cond(e[1]):
            return i
    return None


def esperar_ouvir(cond, o_que, desde=0, segundos=40):
    return esperar(lambda: ouviu(cond, desde), f"ouvir {o_que}", segundos)


def esperar(cond, o_que, segundos=40):
    fim = time.time() + segundos
    while time.time() < fim:
        bombear()
        if JOGO is not None and JOGO.poll() is not None:
            falhar(f"o jogo terminou (código {JOGO.returncode}) esperando {o_que}")
        try:
            r = cond()
        except Exception:
            r = None
        if r is not None and r is not False:
            return r
        time.sleep(0.15)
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


def habilitado(n):
    try:
        return n.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def achar(raiz, nome=None, prefixo=None, papel=None, sufixo=None, habil=False):
    for n in todos(raiz):
        try:
            if papel is not None and n.getRole() != papel:
                continue
            if nome is not None and n.name != nome:
                continue
            if prefixo is not None and not (n.name or "").startswith(prefixo):
                continue
            if sufixo is not None and not (n.name or "").endswith(sufixo):
                continue
        except Exception:
            continue
        if visivel(n) and (not habil or habilitado(n)):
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
                if linha.startswith("C:"):
                    atual["C"] = linha[2:].strip()
    return questoes


def texto_da_ajuda(pasta, pagina):
    with open(os.path.join(pasta, "PastaImgHelp", pagina + ".txt"), encoding="utf-8") as f:
        return " ".join(f.read().split())


CONTINUAR = "Aperte Enter, Espaço ou clique para continuar."


def em_ordem(esperados):
    """Cada (descrição, condição) precisa ter sido ouvido depois do anterior."""
    i = 0
    for o_que, cond in esperados:
        achou = None
        for j in range(i, len(OUVIDO)):
            if cond(OUVIDO[j]):
                achou = j
                break
        if achou is None:
            print("ouvido:")
            for e in OUVIDO:
                print("  ", e[:3])
            falhar(f"não se ouviu, na ordem: {o_que}")
        i = achou + 1


def main():
    global JOGO
    programa, listagem = sys.argv[1], sys.argv[2]
    pasta = os.path.dirname(programa)
    banco = ler_banco(listagem)
    if not banco:
        falhar("a listagem do banco veio vazia")

    # O barramento de acessibilidade precisa responder antes de o jogo abrir.
    try:
        Atspi.init()
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as e:
        falhar(f"o barramento de acessibilidade não pôde ser iniciado: {e}")
    pyatspi.Registry.registerEventListener(ao_mudar_nome, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(ao_focar, "object:state-changed:focused")

    JOGO = subprocess.Popen([programa])
    app = esperar(aplicacao, "o jogo no barramento de acessibilidade")
    # Sem o cache do cliente: uma janela que fechou não pode continuar "à vista" para a busca.
    try:
        app.set_cache_mask(Atspi.Cache.NONE)
    except Exception:
        pass

    # O menu: as três opções pelo nome, como botões com ação.
    botoes = {}
    for nome in ("Jogar", "Explicar", "Fim de Jogo"):
        botoes[nome] = esperar(lambda: achar(app, nome=nome, papel=pyatspi.ROLE_PUSH_BUTTON),
                               f"o botão \"{nome}\" do menu")
    OUVIDO.append(("leu", "menu: " + ", ".join(botoes)))
    print("menu:", ", ".join(botoes))
    som = achar(app, prefixo="Som ", papel=pyatspi.ROLE_PUSH_BUTTON)
    if som is None or som.name not in ("Som ligado", "Som desligado"):
        falhar("o botão do som do menu não está no barramento")

    # A ajuda: o texto de cada figura, ao abrir e a cada assunto.
    ajuda = {p: texto_da_ajuda(pasta, p) for p in ("ImagemExp1", "ImagemExp9", "ImagemExp12",
                                                    "ImagemExp13", "ImagemPgt1")}
    apertar(botoes["Explicar"])
    esperar_ouvir(lambda t: t == ajuda["ImagemExp1"], "o texto de \"Iniciar o Jogo\"")
    for assunto, pagina in (("Auxílio Técnico", "ImagemExp9"), ("Substituição", "ImagemExp12"),
                            ("Álbum", "ImagemExp13")):
        b = esperar(lambda: achar(app, nome=assunto, papel=pyatspi.ROLE_PUSH_BUTTON),
                    f"o assunto \"{assunto}\" da ajuda")
        desde = len(OUVIDO)
        apertar(b)
        esperar_ouvir(lambda t: t == ajuda[pagina], f"o texto de \"{assunto}\"", desde)
    # Com o leitor de tela ativo, a explicação espera a tecla sem ninguém pedir.
    explicacao = esperar(lambda: achar(app, nome="Explicação até eu continuar"),
                         "o botão \"Explicação até eu continuar\"")
    if not explicacao.getState().contains(pyatspi.STATE_CHECKED):
        falhar("com o leitor de tela ativo a \"Explicação até eu continuar\" devia vir ligada")
    apertar(esperar(lambda: achar(app, nome="voltar", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o botão \"voltar\" da ajuda"))
    esperar(lambda: achar(app, nome="Explicação até eu continuar") is None, "a ajuda fechar")

    apertar(esperar(lambda: achar(app, nome="Jogar", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o menu de novo"))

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

    # A troca: a pergunta do diálogo é dita; "NÃO" deixa tudo como estava.
    desde = len(OUVIDO)
    apertar(esperar(lambda: achar(app, nome="Substituição", papel=pyatspi.ROLE_PUSH_BUTTON,
                                  habil=True), "o botão \"Substituição\""))
    esperar_ouvir(lambda t: t == ajuda["ImagemPgt1"], "a pergunta da troca", desde)
    apertar(esperar(lambda: achar(app, nome="NÃO", papel=pyatspi.ROLE_PUSH_BUTTON), "o \"NÃO\""))

    # O pênalti pelo ouvido: força, chute e resultado com a cobrança ainda aberta.
    desde = len(OUVIDO)
    apertar(esperar(lambda: achar(app, nome="Auxílio Técnico", papel=pyatspi.ROLE_PUSH_BUTTON,
                                  habil=True), "o botão \"Auxílio Técnico\""))
    esperar_ouvir(lambda t: t.startswith("Cobrança de pênalti."), "o começo da cobrança", desde)
    apertar(esperar(lambda: achar(app, nome="Força 3", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o quadrado \"Força 3\""))
    esperar_ouvir(lambda t: t == "Força 3 de 5", "a força nova", desde)
    apertar(esperar(lambda: achar(app, nome="Chutar", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o botão \"Chutar\""))
    chute = esperar_ouvir(lambda t: t == "Chutou!", "o chute", desde)
    # O resultado vem do mesmo aviso da cobrança (não do da partida, depois de ela fechar).
    avisador = OUVIDO[chute][3]
    resultado = esperar(lambda: next((i for i in range(chute + 1, len(OUVIDO))
                                      if OUVIDO[i][0] == "aviso" and OUVIDO[i][3] == avisador),
                                     None), "ouvir o resultado do pênalti na cobrança")

    # Responde certo até o placar; com a explicação ligada, Enter segue depois de cada uma.
    fim = time.time() + 150
    while time.time() < fim:
        bombear()
        placar = achar(app, prefixo="Placar final:")
        if placar is not None:
            break
        seguir = achar(app, sufixo=CONTINUAR)
        if seguir is not None and not seguir.name.startswith(("Certo", "Errado")):
            tecla(0xff0d)
            time.sleep(0.4)
            continue
        confirmar = achar(app, nome="Confirmar resposta", habil=True)
        if confirmar is not None:
            apertar(confirmar)
            time.sleep(0.6)
            continue
        p = achar(app, prefixo="Pergunta: ")
        q = next((q for q in banco if p is not None and q["P"] == p.name[len("Pergunta: "):]), None)
        if q is not None:
            for letra in "ABC":
                o = achar(app, prefixo=f"Opção {letra}: ", papel=pyatspi.ROLE_PUSH_BUTTON, habil=True)
                if o is not None and o.name == f"Opção {letra}: {q['C']}":
                    apertar(o)
                    time.sleep(0.4)
                    break
        time.sleep(0.2)
    else:
        falhar("a partida não chegou ao placar final")
    print("placar:", placar.name)
    OUVIDO.append(("leu", placar.name))
    tecla(0xff0d)  # Enter fecha o placar

    # O pacotinho: as figurinhas novas pelo nome; "Colar no Álbum" abre o álbum.
    desde = len(OUVIDO)
    apertar(esperar(lambda: achar(app, nome="Abrir pacotinho de figurinhas",
                                  papel=pyatspi.ROLE_PUSH_BUTTON, habil=True),
                    "o botão do pacotinho"))
    esperar_ouvir(lambda t: t.startswith("Figurinhas novas: Figurinha "), "as figurinhas novas",
                  desde)
    apertar(esperar(lambda: achar(app, nome="Colar no Álbum", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o botão \"Colar no Álbum\""))
    desde = len(OUVIDO)
    esperar_ouvir(lambda t: t.startswith("Página "), "a página do álbum", desde)
    apertar(esperar(lambda: achar(app, nome="Próxima", papel=pyatspi.ROLE_PUSH_BUTTON),
                    "o botão \"Próxima\" do álbum"))
    time.sleep(0.5)
    bombear()

    # O que se ouviu, na ordem.
    def aviso_(cond):
        return lambda e: e[0] == "aviso" and cond(e[1])

    def pagina(t):
        partes = t.split(":")
        return (t.startswith("Página ") and " de " in partes[0] and len(partes) == 2
                and partes[1].strip().endswith(" de 12 figurinhas"))

    em_ordem([
        ("as três opções do menu",
         lambda e: e[0] == "leu" and e[1] == "menu: Jogar, Explicar, Fim de Jogo"),
        ("a ajuda de \"Iniciar o Jogo\"", aviso_(lambda t: t == ajuda["ImagemExp1"])),
        ("a ajuda do \"Auxílio Técnico\"", aviso_(lambda t: t == ajuda["ImagemExp9"])),
        ("a ajuda da \"Substituição\"", aviso_(lambda t: t == ajuda["ImagemExp12"])),
        ("a ajuda do \"Álbum\"", aviso_(lambda t: t == ajuda["ImagemExp13"])),
        ("a primeira questão", aviso_(lambda t: t.startswith("Questão 1. "))),
        ("a pergunta da troca", aviso_(lambda t: "Deseja trocar esta pergunta por outra?" in t)),
        ("a força do pênalti", aviso_(lambda t: t == "Força 3 de 5")),
        ("o chute", aviso_(lambda t: t == "Chutou!")),
        # Dito pela cobrança, ainda à vista: antes de ela fechar e de o foco ir para a partida.
        ("o resultado do pênalti com a cobrança aberta",
         lambda e: e[0] == "aviso" and e[3] == avisador and "gol" in e[1].lower() and e[2]),
        ("o placar final", lambda e: e[0] == "leu" and e[1].startswith("Placar final:")),
        ("as figurinhas novas pelo nome",
         aviso_(lambda t: t.startswith("Figurinhas novas: Figurinha "))),
        ("a página do álbum", aviso_(pagina)),
        ("a página seguinte do álbum", aviso_(pagina)),
    ])
    # Entre o chute e o resultado o foco não saiu da cobrança.
    focos = [e for e in OUVIDO[chute:resultado] if e[0] == "foco"]
    if focos:
        falhar(f"o foco mudou antes do resultado do pênalti: {focos}")
    print("figurinhas:", OUVIDO[ouviu(lambda t: t.startswith("Figurinhas novas: "))][1])

    JOGO.kill()
    JOGO.wait()
    print("ok")


if __name__ == "__main__":
    main()
