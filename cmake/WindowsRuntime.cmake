# What the programs need beside them on Windows: Qt's plugins, QML modules and catalogues, and the
# libraries that all of those and the programs load. Install.cmake includes this.

get_target_property(qt_core_dll Qt5::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_prefix ${qt_core_dll}/../.. ABSOLUTE)

# Where the programs find Qt's files: beside them rather than where Qt was built.
file(CONFIGURE OUTPUT qt.conf CONTENT
    "[Paths]\nPrefix = .\nPlugins = plugins\nQml2Imports = qml\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

# The plugins that the programs load: the window system, the widget style of the updater, the
# image formats of the user's pictures and of the icons, the media player of the sounds (through
# DirectShow), and the network's state.
foreach(plugin
        platforms/qwindows
        styles/qwindowsvistastyle
        iconengines/qsvgicon
        imageformats/qgif imageformats/qico imageformats/qjpeg imageformats/qsvg
        mediaservice/dsengine
        bearer/qgenericbearer)
    get_filename_component(kind ${plugin} DIRECTORY)
    install(FILES ${qt_prefix}/plugins/${plugin}.dll DESTINATION plugins/${kind})
endforeach()

# The QML modules that the documents import, with the default style of the controls only.
foreach(module
        Qt/labs/platform
        QtMultimedia
        QtQml
        QtQuick.2
        QtQuick/Controls.2
        QtQuick/Layouts
        QtQuick/Templates.2
        QtQuick/Window.2)
    get_filename_component(parent ${module} DIRECTORY)
    install(DIRECTORY ${qt_prefix}/qml/${module} DESTINATION qml/${parent}
        PATTERN *.qmltypes EXCLUDE
        PATTERN designer EXCLUDE
        PATTERN Fusion EXCLUDE
        PATTERN Imagine EXCLUDE
        PATTERN Material EXCLUDE
        PATTERN Universal EXCLUDE)
endforeach()

# Qt's own texts, in the languages of the programs: each language's catalogue and those that it
# names, from this machine, since they are the same for every system.
find_path(LUMO_QT_CATALOGUES qt_fi.qm PATHS /usr/share/qt5/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "Qt's catalogues")
set(catalogues "")
foreach(language de fi fr sv)
    foreach(part qt qtbase qtmultimedia qtscript qtxmlpatterns)
        if(EXISTS ${LUMO_QT_CATALOGUES}/${part}_${language}.qm)
            list(APPEND catalogues ${LUMO_QT_CATALOGUES}/${part}_${language}.qm)
        endif()
    endforeach()
endforeach()
install(FILES ${catalogues} DESTINATION translations)

# The libraries of Qt and of the compiler that the programs, plugins and modules load, found in
# what they import, once everything else is in place.
set(search ${qt_prefix}/bin)
foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(found ${found} DIRECTORY)
    list(APPEND search ${found})
endforeach()
install(CODE "
    set(LUMO_OBJDUMP [[${CMAKE_OBJDUMP}]])
    set(LUMO_STRIP [[${CMAKE_STRIP}]])
    set(LUMO_LIBRARY_FOLDERS [[${search}]])
    include([[${CMAKE_CURRENT_LIST_DIR}/WindowsLibraries.cmake]])
")
