# The programs look for their files beside themselves, so the installed tree is one folder. On
# Windows it is the folder that a person can copy and start, and the installer's content.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND UNIX)
    set(CMAKE_INSTALL_PREFIX /opt/sorvane-switch CACHE PATH "Where to install" FORCE)
endif()

# A cross build makes no word lists: they come from a build for this machine.
set(LUMO_WORD_LISTS ${LUMO_BIN_DIR}/wordLists CACHE PATH "The folder of the word lists")

install(TARGETS lumoswitch lumoupdate RUNTIME DESTINATION .)
install(DIRECTORY ${LUMO_BIN_DIR}/sound DESTINATION .)
install(DIRECTORY ${LUMO_WORD_LISTS}/ DESTINATION wordLists OPTIONAL)

if(WIN32)
    include(WindowsRuntime)
    include(Installer)
endif()
