# Run by CPack with signing settings: before packing, signs the programs in the staging folder;
# after, the installer.
if(CPACK_PACKAGE_FILES)
    set(files ${CPACK_PACKAGE_FILES})
else()
    set(files ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/lumoswitch.exe
        ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/lumoupdate.exe)
endif()
foreach(file IN LISTS files)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LUMO_SIGNING_SETTINGS=${CPACK_LUMO_SIGNING_SETTINGS}
        ${CPACK_LUMO_SIGN} ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
