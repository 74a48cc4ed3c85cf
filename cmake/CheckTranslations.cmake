# Fails unless each of the CATALOGUES has a finished translation of every text below SOURCE_DIR.
# LUPDATE is the command that extracts the texts; it is run on copies in the current directory.

set(faults "")

file(GLOB_RECURSE documents ${SOURCE_DIR}/*.qml ${SOURCE_DIR}/*.js)
foreach(document IN LISTS documents)
    file(STRINGS ${document} hidden REGEX "\\$\\{[^}]*qsTr")
    if(hidden)
        string(APPEND faults "  ${document}: lupdate cannot see a text inside a template literal\n")
    endif()
endforeach()

set(copies "")
foreach(catalogue IN LISTS CATALOGUES)
    cmake_path(GET catalogue FILENAME name)
    file(COPY_FILE ${catalogue} ${name})
    list(APPEND copies ${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -ts ${copies} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(copy IN LISTS copies)
    file(READ ${copy} content)
    string(REPLACE ";" "," content "${content}") # It would split the list of matches.
    string(REGEX MATCHALL
        "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation( type=\"unfinished\"|></)"
        unfinished "${content}")
    foreach(message IN LISTS unfinished)
        string(REGEX MATCH "<source>([^<]*)" source "${message}")
        string(APPEND faults "  ${copy}: \"${CMAKE_MATCH_1}\" is not translated\n")
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults}"
        "Run scripts/build update_translations, then finish the new entries in ${SOURCE_DIR}/translations.")
endif()
