if(WIN32)
    enable_language(RC)
endif()

option(LUMO_UI_ACCESS
    "Request UI Access, for signed releases: Windows refuses to start an unsigned program that does" OFF)

# lumo_make_program(<program> <description>)
#
# Gives an executable what the system expects of a program. On Windows that is the entry point, the
# icon apps/<program>/<program>.ico, the version, the string table and the manifest, all of which
# come through the library <program>_entry.
function(lumo_make_program program description)
    if(NOT WIN32)
        return()
    endif()

    set(templates ${PROJECT_SOURCE_DIR}/platform/windows/program)
    set(icon ${PROJECT_SOURCE_DIR}/apps/${program}/${program}.ico)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${program}.manifest)
    set(ui_access false)
    if(LUMO_UI_ACCESS)
        set(ui_access true)
    endif()
    configure_file(${templates}/program.manifest.in ${manifest} @ONLY)
    configure_file(${templates}/program.rc.in ${program}.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc
        PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")

    add_library(${program}_entry OBJECT
        ${templates}/entry_point.cpp ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    set_target_properties(${program}_entry PROPERTIES AUTOMOC OFF)
    target_link_libraries(${program}_entry PUBLIC platform PRIVATE windows_api)
    target_compile_definitions(${program}_entry INTERFACE main=programMain)
    target_link_options(${program}_entry INTERFACE -municode)

    target_link_libraries(${program} PRIVATE ${program}_entry)
    set_target_properties(${program} PROPERTIES Qt5_NO_LINK_QTMAIN ON)
endfunction()
