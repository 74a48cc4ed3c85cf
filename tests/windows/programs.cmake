# The target windows_check: all that can be made for Windows while Qt, SphinxBase and json-parser
# are there as headers only. tests/windows/CMakeLists.txt starts the build that includes this file.
set(here ${CMAKE_CURRENT_LIST_DIR})
add_custom_target(windows_check)

# CMake wants an import library even for the links that are never made.
get_directory_property(imported IMPORTED_TARGETS)
list(FILTER imported INCLUDE REGEX ^Qt5::)
set_target_properties(${imported} PROPERTIES IMPORTED_IMPLIB never-linked)

# Every library is compiled. Nothing links those that use Qt, so they need no moc.
function(check_libraries_below folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL STATIC_LIBRARY)
            set_target_properties(${target} PROPERTIES AUTOMOC OFF)
            add_dependencies(windows_check ${target})
        endif()
    endforeach()
    get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(below IN LISTS folders)
        check_libraries_below(${below})
    endforeach()
endfunction()
check_libraries_below(${PROJECT_SOURCE_DIR})

function(add_checked_executable name)
    add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -static)
    add_dependencies(windows_check ${name})
endfunction()

foreach(program lumoswitch lumoupdate)
    get_target_property(folder ${program} SOURCE_DIR)
    add_library(${program}_main OBJECT ${folder}/main.cpp)
    target_link_libraries(${program}_main PRIVATE ${program}_app ${program}_entry)
    add_dependencies(windows_check ${program}_main)

    # The program's entry point and resources, around a main() that needs no Qt.
    add_checked_executable(${program}_stand_in WIN32 tests/platform/contract/other_process.cpp)
    target_link_libraries(${program}_stand_in PRIVATE ${program}_entry)
endforeach()

set(googletest /usr/src/googletest)
add_library(googletest OBJECT
    ${googletest}/googletest/src/gtest-all.cc
    ${googletest}/googlemock/src/gmock-all.cc
    ${googletest}/googlemock/src/gmock_main.cc)
foreach(part googletest googlemock)
    target_include_directories(googletest SYSTEM
        PUBLIC ${googletest}/${part}/include PRIVATE ${googletest}/${part})
endforeach()
target_compile_options(googletest PRIVATE -w)

add_library(fixtures OBJECT tests/platform/contract/windows_fixtures.cpp)
target_link_libraries(fixtures PRIVATE platform windows_api)

file(GLOB contracts CONFIGURE_DEPENDS tests/platform/*/*_contract_test.cpp)
add_checked_executable(contract_test ${contracts})

add_checked_executable(backend_test
    ${here}/desktop_test.cpp
    ${here}/program_test.cpp
    ${here}/system_test.cpp
)
target_link_libraries(backend_test PRIVATE windows_api version)
target_compile_definitions(backend_test PRIVATE PROGRAM_VERSION="${PROJECT_VERSION}")

foreach(test contract_test backend_test)
    set_target_properties(${test} PROPERTIES UNITY_BUILD ON) # Reads GoogleTest once.
    target_link_libraries(${test} PRIVATE fixtures googletest platform)
    target_compile_definitions(${test} PRIVATE OTHER_PROCESS="$<TARGET_FILE:lumoswitch_stand_in>")
endforeach()
