# The Windows installer of the installed folder, by CPack's NSIS generator: `cpack` in the build
# folder. It puts the folder below Program Files with a start-menu entry and an uninstaller, and
# installs silently with /S, which is how the updater starts it.

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME "Sorvane Switch")
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_FILE_NAME sorvane-switch-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Sorvane Switch")
# One entry for every version, so that an update replaces the one before.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Sorvane Switch")
set(CPACK_PACKAGE_EXECUTABLES lumoswitch "Sorvane Switch")

# A 64-bit installer, like the programs: it needs no 32-bit layer of Windows.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

set(icon ${PROJECT_SOURCE_DIR}/apps/lumoswitch/lumoswitch.ico)
set(CPACK_NSIS_MUI_ICON ${icon})
set(CPACK_NSIS_MUI_UNIICON ${icon})
set(CPACK_NSIS_INSTALLED_ICON_NAME lumoswitch.exe)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME "Sorvane Switch")
set(CPACK_NSIS_PACKAGE_NAME "Sorvane Switch")
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN lumoswitch.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# The updater starts the installer and then asks both programs to quit, so they may still be
# running for a moment: wait until their files can be replaced, for at most half a minute.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [[
  StrCpy $R0 0
  programs_running:
    ClearErrors
    IfFileExists '$INSTDIR\lumoswitch.exe' 0 +3
      FileOpen $R1 '$INSTDIR\lumoswitch.exe' a
      FileClose $R1
    IfFileExists '$INSTDIR\lumoupdate.exe' 0 +3
      FileOpen $R1 '$INSTDIR\lumoupdate.exe' a
      FileClose $R1
    IfErrors 0 programs_closed
    IntOp $R0 $R0 + 1
    IntCmp $R0 60 programs_closed
    Sleep 500
    Goto programs_running
  programs_closed:
]])

# With signing settings (scripts/sign-installer), the programs are signed before they are packed,
# and the installer after.
set(LUMO_SIGNING_SETTINGS "" CACHE FILEPATH
    "Settings that name the signing certificate and key; when given, the release is signed")
if(LUMO_SIGNING_SETTINGS)
    set(CPACK_LUMO_SIGN ${PROJECT_SOURCE_DIR}/scripts/sign-installer)
    set(CPACK_LUMO_SIGNING_SETTINGS ${LUMO_SIGNING_SETTINGS})
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SignRelease.cmake)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SignRelease.cmake)
endif()

include(CPack)
