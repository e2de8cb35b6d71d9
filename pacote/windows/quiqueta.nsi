; SPDX-FileCopyrightText: 2022-2026 Os autores do Quiqueta
; SPDX-License-Identifier: GPL-3.0-or-later
; Instalador do Quiqueta para o Windows: instala só para o usuário (sem administrador) em
; %LOCALAPPDATA%\Programs\Quiqueta, põe o jogo no menu Iniciar, pede ao Ponteiral o atalho na
; área de trabalho e registra o desinstalador em "Aplicativos instalados". Os dados do jogador
; (lista de jogadores, álbuns, marcas das perguntas) ficam em %APPDATA%\Quiqueta e não são
; apagados pelo desinstalador.
;
; makensis -DORIGEM=PASTA_DO_JOGO -DVERSAO=2022.1 -DSAIDA=Quiqueta-instalador.exe quiqueta.nsi

; Instalador de 64 bits, como o jogo: um Windows de 64 bits sem a camada de 32 bits (e um Wine
; só de 64) também o roda.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define NOME "Quiqueta"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quiqueta"

Name "${NOME} ${VERSAO}"
OutFile "${SAIDA}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quiqueta"
InstallDirRegKey HKCU "${CHAVE_DESINSTALAR}" "InstallLocation"
BrandingText "Quiqueta ${VERSAO}"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quiqueta.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section "Quiqueta"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    ; A lista dos arquivos instalados vem do mesmo lugar que os arquivos (arquivos.nsh, feito
    ; pelo scripts/windows): o desinstalador apaga só o que o instalador pôs.
    !include "${ARQUIVOS}"
    WriteUninstaller "$INSTDIR\Desinstalar.exe"

    CreateDirectory "$SMPROGRAMS\Quiqueta"
    CreateShortcut "$SMPROGRAMS\Quiqueta\Quiqueta.lnk" "$INSTDIR\Quiqueta.exe" "" "$INSTDIR\Quiqueta.exe" 0
    CreateShortcut "$SMPROGRAMS\Quiqueta\Desinstalar o Quiqueta.lnk" "$INSTDIR\Desinstalar.exe"
    ; O atalho da área de trabalho é do Ponteiral, que aponta para o jogo da própria pasta.
    ExecWait '"$INSTDIR\Ponteiral.exe"' $0
    StrCmp $0 0 +2
        DetailPrint "O atalho na área de trabalho não pôde ser criado (código $0)."

    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "DisplayName" "Quiqueta"
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "Publisher" "Os autores do Quiqueta"
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\Quiqueta.exe"
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
    WriteRegStr HKCU "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
    WriteRegDWORD HKCU "${CHAVE_DESINSTALAR}" "NoModify" 1
    WriteRegDWORD HKCU "${CHAVE_DESINSTALAR}" "NoRepair" 1
    WriteRegDWORD HKCU "${CHAVE_DESINSTALAR}" "EstimatedSize" ${TAMANHO_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    !include "${ARQUIVOS_REMOVER}"
    Delete "$INSTDIR\Desinstalar.exe"
    ; Só as pastas que ficaram vazias: o que o jogador pôs nelas fica.
    !include "${PASTAS_REMOVER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Quiqueta\Quiqueta.lnk"
    Delete "$SMPROGRAMS\Quiqueta\Desinstalar o Quiqueta.lnk"
    RMDir "$SMPROGRAMS\Quiqueta"
    ; O atalho da área de trabalho, o nome que o Ponteiral lhe dá.
    Delete "$DESKTOP\Quiqueta 2022.lnk"
    DeleteRegKey HKCU "${CHAVE_DESINSTALAR}"
SectionEnd
