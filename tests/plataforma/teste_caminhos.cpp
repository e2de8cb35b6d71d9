// SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoio/apoio_dados.h"
#include "plataforma/caminhos.h"

#include <QDir>

// Checks how paths written with backslashes and loose letter case turn into the real names on
// disk. Each test creates its files through the fixture, then compares the resolved path with the
// exact spelling expected. Program paths come back under the program folder, while work paths stay
// relative to the current one.
class Caminhos : public apoio::AmbienteDados {};

TEST_F(Caminhos, ProgramaComBarrasInvertidasEMaiusculasDiferentes) {
    CriarNoPrograma("PastaImg/LegendasImg.Dat", "x");
    CriarNoPrograma("sons/Estadio2.wav", "x");
    EXPECT_EQ(plataforma::CaminhoPrograma("PastaImg\\LegendasImg.Dat"),
              Programa("PastaImg/LegendasImg.Dat"));
    EXPECT_EQ(plataforma::CaminhoPrograma("pastaimg\\legendasimg.dat"),
              Programa("PastaImg/LegendasImg.Dat"));
    EXPECT_EQ(plataforma::CaminhoPrograma("sons\\estadio2.WAV"), Programa("sons/Estadio2.wav"));
    EXPECT_EQ(plataforma::CaminhoPrograma(".\\PASTAIMG\\LegendasImg.Dat"),
              Programa("PastaImg/LegendasImg.Dat"));
}

TEST_F(Caminhos, NomeExatoTemPreferencia) {
    // Two names that differ only in case can coexist only on a case-sensitive file system.
    CriarNoPrograma("sons/saida.wav", "a");
    CriarNoPrograma("sons/Saida.wav", "b");
    EXPECT_EQ(plataforma::CaminhoPrograma("sons\\Saida.wav"), Programa("sons/Saida.wav"));
    EXPECT_EQ(plataforma::CaminhoPrograma("sons\\saida.wav"), Programa("sons/saida.wav"));
    // Nenhum exato e dois parecidos: vence o primeiro em ordem de nome.
    CriarNoPrograma("sons/SAIDA.wav", "c");
    // SAIDA, Saida and saida all match by now; capitals sort before small letters, so SAIDA comes
    // first.
    EXPECT_EQ(plataforma::CaminhoPrograma("sons\\sAida.WAV"), Programa("sons/SAIDA.wav"));
}

TEST_F(Caminhos, AusenteVoltaNormalizado) {
    EXPECT_EQ(plataforma::CaminhoPrograma("Nada\\Aqui.txt"), Programa("Nada/Aqui.txt"));
    // Pasta do meio ausente: o resto fica como foi escrito, sem os "." do caminho.
    CriarNoPrograma("PastaImg/x.bmp", "x");
    // The existing folder gets its real case, but from Falta on nothing is looked up: X.bmp keeps
    // its capital although PastaImg holds x.bmp.
    EXPECT_EQ(plataforma::CaminhoPrograma("pastaimg\\Falta\\.\\X.bmp"),
              Programa("PastaImg/Falta/X.bmp"));
}

TEST_F(Caminhos, TrabalhoERelativoAPastaAtual) {
    apoio::GravarArquivo(QDir::current().filePath("DROVAlbum.dvs"), "x");
    // The result is the bare name, without the leading dot or the folder.
    EXPECT_EQ(plataforma::CaminhoTrabalho(".\\drovalbum.DVS"), QStringLiteral("DROVAlbum.dvs"));
    EXPECT_EQ(plataforma::CaminhoTrabalho(".\\Outro.dvs"), QStringLiteral("Outro.dvs"));
}
