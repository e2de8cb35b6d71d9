// Carga das legendas e o sorteio de figurinha sobre marcas quaisquer: o sorteio sempre
// termina e regrava exatamente 139 registros, mudando só marcas.
#include "album/figurinhas.h"
#include "apoio_fuzz.h"
#include "plataforma/controles.h"
#include "plataforma/erros.h"
#include "shell/estado.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Preparar(/*comJanelas=*/true);
    const QString arq = QStringLiteral("PastaImg/LegendasImg.Dat");
    fuzz::Gravar(arq, dados, tamanho);
    fuzz::Dialogos().Caixas.clear();
    CarregaLegendas();
    if (!fuzz::Dialogos().Caixas.empty()) fuzz::Falha("caixa de erro com arquivo existente");

    static plataforma::TImage figura(nullptr);
    static plataforma::TLabel rotulo(nullptr);
    for (bool semRepetir : {true, false}) {
        try {
            SortearFigurinha(semRepetir, &figura, &rotulo);
        } catch (const plataforma::ErroArquivo&) {
            // não há figuras na pasta: esperado
        }
    }
    const QByteArray depois = fuzz::Ler(arq);
    if (depois.size() != kFigurinhasSorteio * 160) fuzz::Falha("arquivo sem 139 registros");
    // Só registros inteiros são lidos: a cauda parcial e o que falta voltam zerados.
    const qsizetype inteiros = static_cast<qsizetype>(tamanho / 160 * 160);
    for (qsizetype i = 0; i < depois.size(); ++i) {
        const bool marca = i % 160 == 155;
        const char antes = i < inteiros ? char(dados[i]) : '\0';
        if (!marca && depois[i] != antes) fuzz::Falha("byte fora das marcas mudou");
    }
    return 0;
}
