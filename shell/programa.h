#pragma once
// Entrada do jogo: cria as oito janelas na ordem de sempre e roda o laço de mensagens.
class QApplication;

// Título, fontes e as oito janelas (o menu primeiro: é a janela principal).
void IniciarQuiqueta(QApplication& app);
// Trava as pastas do jogo (outra cópia aberta: avisa e devolve 1 sem tocar em arquivo nenhum),
// depois IniciarQuiqueta + laço até o menu fechar. Devolve o código de saída.
int ExecutarQuiqueta(QApplication& app);
