#pragma once
// Caminhos no estilo do jogo: nomes relativos com '\', achados sem diferenciar maiúsculas.
#include <QString>

namespace plataforma {

// Pasta do programa em execução (termina com '/'). Os testes podem trocá-la.
QString PastaPrograma();
void DefinirPastaPrograma(const QString& pasta); // vazio volta à pasta real

// Pasta do programa + nome relativo (ex.: "sons\\apito.wav", ".\\PastaImgHelp\\ImagemExp1.jpg").
QString CaminhoPrograma(const QString& relativo);
// Nome relativo à pasta de trabalho atual (ex.: ".\\DROVAlbum.dvs").
QString CaminhoTrabalho(const QString& relativo);

// Troca '\' por '/', tira os "./" e, onde o nome exato não existe, procura cada parte sem
// diferenciar maiúsculas. Se nada for achado, devolve o caminho normalizado como está.
QString ResolverCaminho(const QString& caminho);

} // namespace plataforma
