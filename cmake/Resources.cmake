# lumo_resource_file(<variable> <name> <folder>...)
#
# Writes <name>.qrc, which holds every file below the given folders of the current source
# directory under its relative path, and stores its location in <variable>.
function(lumo_resource_file variable name)
    list(TRANSFORM ARGN APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})

    set(entries "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH source ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        string(APPEND entries "<file alias=\"${file}\">${source}</file>\n")
    endforeach()

    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${qrc} @ONLY
        CONTENT "<RCC><qresource prefix=\"/\">\n@entries@</qresource></RCC>\n")
    set(${variable} ${qrc} PARENT_SCOPE)
endfunction()

# lumo_copy_beside_programs(<target> <folder>)
#
# Adds a target that mirrors a folder of the current source directory beside the programs.
function(lumo_copy_beside_programs target folder)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*)
    set(copies "")
    foreach(file IN LISTS files)
        add_custom_command(OUTPUT ${LUMO_BIN_DIR}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${LUMO_BIN_DIR}/${file}
            DEPENDS ${file})
        list(APPEND copies ${LUMO_BIN_DIR}/${file})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()
