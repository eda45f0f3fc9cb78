; The Parvane installer for Windows, made by scripts/windows/make-dist.py with makensis:
;   makensis -DVERSION=4.0.0 -DFILES=<folder of the file lists> -DREPO=<repository>
;            -DOUTFILE=<setup.exe> parvane.nsi
;
; It installs for the current user by default, into %LOCALAPPDATA%\Programs\Parvane, with no
; administrator rights. "For everyone on this computer" installs into Program Files and asks
; Windows for administrator rights (the installer starts itself again elevated). /ALLUSERS and
; /CURRENTUSER on the command line choose without asking; /S installs silently.
;
; It adds a Start-menu entry and the .tfnr file type (icon, opens in Parvane) and registers an
; uninstaller. The uninstaller removes the files it installed, the entry and the file type; it
; never touches reports, payer lists or settings (Documents\Parvane, the registry key
; HKCU\Software\Orrindale\Parvane).

Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define PRODUCT "Parvane"
!define COMPANY "Orrindale"
!define PROGID "Parvane.Report"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Parvane"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=3081 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=3081 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=3081 "FileDescription" "${PRODUCT} ${VERSION} installer"
VIAddVersionKey /LANG=3081 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3081 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3081 "LegalCopyright" "Copyright 2026 The Parvane developers"

!define MUI_ICON "${REPO}\res\windows\parvane.ico"
!define MUI_UNICON "${REPO}\res\windows\parvane.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\parvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Parvane"

Var AllUsers        ; 1: for everyone (Program Files, HKLM), 0: for the current user
Var ModeChosen      ; 1 when the command line or the elevated restart chose the mode
Var RadioMe
Var RadioEveryone

!insertmacro MUI_PAGE_WELCOME
Page custom ModePage ModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_PRE DirectoryPre
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

!macro IsAdmin result
  UserInfo::GetAccountType
  Pop ${result}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Parvane needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  StrCpy $AllUsers 0
  StrCpy $ModeChosen 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ALLUSERS" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeChosen 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/CURRENTUSER" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
    StrCpy $ModeChosen 1
  ${EndIf}
  ${If} $ModeChosen == 1
    Call ApplyMode
  ${EndIf}
FunctionEnd

; Sets the folder, the shell context (Start menu, registry root) and, for everyone, makes sure
; the installer runs with administrator rights.
Function ApplyMode
  ${If} $AllUsers == 1
    !insertmacro IsAdmin $0
    ${If} $0 != "Admin"
      ; Start again elevated, in the same mode, and let this copy end.
      ${GetParameters} $1
      ExecShell "runas" "$EXEPATH" "/ALLUSERS $1"
      Quit
    ${EndIf}
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
  ${EndIf}
FunctionEnd

Function ModePage
  ${If} $ModeChosen == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Who uses Parvane" "Install Parvane for yourself or for everyone on this computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 10u 100% 12u "Only for me (no administrator rights needed)"
  Pop $RadioMe
  ${NSD_CreateRadioButton} 0 30u 100% 12u "For everyone on this computer (Windows asks for administrator rights)"
  Pop $RadioEveryone
  ${NSD_CreateLabel} 0 55u 100% 36u "Either way, each person's reports, payer lists and settings stay their own: in their Documents\Parvane folder and their part of the registry."
  Pop $0
  ${NSD_Check} $RadioMe
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $RadioEveryone $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call ApplyMode
FunctionEnd

Function DirectoryPre
  ; A folder chosen on an earlier run is offered again.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Section "Parvane" SecMain
  SectionIn RO
  !include "${FILES}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\parvane.exe" "" "$INSTDIR\parvane.exe" 0

  ; The .tfnr file type: Parvane's icon, and double-clicking a report opens it in Parvane.
  WriteRegStr SHCTX "Software\Classes\.tfnr" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Parvane TFN declaration report"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\parvane.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\parvane.exe" "%1"'
  ; Explorer shows the new icon without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parvane.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AllUsers" $AllUsers
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
  ; Installed for everyone when HKLM's entry names this folder.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    !insertmacro IsAdmin $1
    ${If} $1 != "Admin"
      ${GetParameters} $2
      ExecShell "runas" "$EXEPATH" "$2"
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; Only the files the installer put there: reports, payer lists and settings are the user's.
  !include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The file type, if it is still ours.
  ReadRegStr $0 SHCTX "Software\Classes\.tfnr" ""
  ${If} $0 == "${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\.tfnr"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
