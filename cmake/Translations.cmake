# Brings every program's translations/*.ts up to date with the texts in its sources.
add_custom_target(update_translations)

# lumo_translations(<variable> <program> <resource folder> <language>...)
#
# Compiles translations/<program>_<language>.ts of the current source directory into resources
# in the given folder, and stores the source file that holds them in <variable>.
# The build fails while a text is left untranslated in any of the languages.
function(lumo_translations variable program folder)
    set(catalogues "")
    set(entries "")
    foreach(language IN LISTS ARGN)
        list(APPEND catalogues ${CMAKE_CURRENT_SOURCE_DIR}/translations/${program}_${language}.ts)
        string(APPEND entries "<file>${program}_${language}.qm</file>\n")
    endforeach()
    qt5_add_translation(compiled ${catalogues} OPTIONS -silent)

    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${program}_translations.qrc)
    file(CONFIGURE OUTPUT ${qrc} @ONLY
        CONTENT "<RCC><qresource prefix=\"${folder}\">\n@entries@</qresource></RCC>\n")
    qt5_add_resources(source ${qrc})
    set(${variable} ${source} PARENT_SCOPE)

    set(extraction -locations none -no-obsolete -extensions cpp,h,js,qml
        -I ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    add_custom_target(update_${program}_translations
        COMMAND Qt5::lupdate ${extraction} -ts ${catalogues}
        VERBATIM)
    add_dependencies(update_translations update_${program}_translations)

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS *.cpp *.h *.js *.qml)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
    add_custom_command(OUTPUT translations.checked
        COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt5::lupdate>;${extraction}"
            "-DCATALOGUES=${catalogues}" -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch translations.checked
        DEPENDS ${texts} ${catalogues} ${check}
        COMMENT "Checking the translations of ${program}"
        VERBATIM)
    add_custom_target(check_${program}_translations ALL DEPENDS translations.checked)
endfunction()
