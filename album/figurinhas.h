#pragma once
// Sorteio das figurinhas com a legenda, e os dois auxiliares de texto que o nome das
// figuras usa.
#include <QChar>
#include <QString>
#include <cstdint>

namespace plataforma {
class TImage;
class TLabel;
} // namespace plataforma

// Só as primeiras 139 legendas entram no sorteio; o arquivo é regravado com exatamente elas.
constexpr int kFigurinhasSorteio = 139;

// Sorteia uma figurinha de 1 a 138 (só as não sorteadas quando SemRepetir), marca-a na tabela
// de legendas e no arquivo, carrega a figura PastaImg\imagemNNNNN.bmp em Figura, põe o número
// no Tag de Figura e a legenda em Rotulo. Com 20 ou menos ainda não sorteadas, começa um
// ciclo novo (todas desmarcadas). Falha ao gravar o arquivo: caixa de erro e
// plataforma::ErroES, sem mexer na figura; figura que não abre: plataforma::ErroArquivo.
void SortearFigurinha(bool SemRepetir, plataforma::TImage* Figura, plataforma::TLabel* Rotulo);

// Leva um número escrito como texto a uma largura fixa (Lado 'E' preenche à esquerda, 'D' à
// direita; Separador ' ' = sem parte decimal separada). Ex.: ("7", 5, 0, 'E', '0', ' ')
// dá "00007".
QString FormatarNumero(QString Valor, std::uint8_t Tamanho, std::uint8_t Decimais, QChar Lado,
                       QChar Preenche, QChar Separador);

// Troca, sem diferenciar maiúsculas, cada ocorrência de De por Para em Texto, quando De e
// Para diferem. De vazio não troca nada.
void TrocarTexto(QString& Texto, const QString& De, const QString& Para);
