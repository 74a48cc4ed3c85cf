# The programs look for their files beside themselves, so the installed tree is one folder.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND UNIX)
    set(CMAKE_INSTALL_PREFIX /opt/sorvane-switch CACHE PATH "Where to install" FORCE)
endif()

install(TARGETS lumoswitch lumoupdate RUNTIME DESTINATION .)
install(DIRECTORY ${LUMO_BIN_DIR}/sound DESTINATION .)
install(DIRECTORY ${LUMO_BIN_DIR}/wordLists DESTINATION . OPTIONAL)
