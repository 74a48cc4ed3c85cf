# Declares tests, benchmarks and fuzz targets; see docs/testing.md.
#
# The functions share these arguments:
#   SOURCES  the source files, <name>.cpp when left out
#   LIBS     the libraries to link
#   LABEL    the CTest label
#   DESKTOP  run on the private desktop, not merely cut off from the network

find_package(GTest REQUIRED)
find_package(Qt5 REQUIRED COMPONENTS DBus QuickTest Test)

set(LUMO_TEST_TIMEOUT 300 CACHE STRING "Seconds after which a test program counts as hung")

# Adds every folder below the current one that has a CMakeLists.txt.
function(lumo_add_all_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

macro(_lumo_parse_arguments)
    cmake_parse_arguments(arg "DESKTOP" "LABEL;CORPUS" "SOURCES;LIBS;LAUNCHER;COMMAND" ${ARGN})
endmacro()

function(_lumo_add_executable name)
    _lumo_parse_arguments(${ARGN})
    if(NOT arg_SOURCES)
        set(arg_SOURCES ${name}.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
endfunction()

# Optimising a test's own code takes far longer than running it.
function(_lumo_add_test_program name)
    _lumo_add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -O0)
endfunction()

# Under AddressSanitizer, has a program keep every library that it loads: see support/keeplibraries.cpp.
function(lumo_keep_libraries name)
    if(LUMO_SANITIZERS MATCHES address)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/keeplibraries.cpp)
    endif()
endfunction()

# No test ever runs on the developer's own network, home or display.
function(_lumo_register_test name label desktop)
    set(wrapper isolated)
    if(desktop)
        set(wrapper desktop)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/${wrapper} ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${LUMO_TEST_TIMEOUT})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0
        TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/tsan.supp)
    if(desktop)
        set_tests_properties(${name} PROPERTIES PROCESSORS 2)
    endif()
endfunction()

# A test that is a COMMAND.
function(lumo_add_command_test name)
    _lumo_parse_arguments(${ARGN})
    _lumo_register_test(${name} ${arg_LABEL} ${arg_DESKTOP} ${arg_COMMAND})
endfunction()

# A GoogleTest program, for the code that is free of Qt. LAUNCHER is a command that starts it.
function(lumo_add_gtest name)
    _lumo_parse_arguments(${ARGN})
    _lumo_add_test_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    _lumo_register_test(${name} ${arg_LABEL} ${arg_DESKTOP} ${arg_LAUNCHER} $<TARGET_FILE:${name}>)
endfunction()

# A Qt Test program.
function(lumo_add_qtest name)
    _lumo_parse_arguments(${ARGN})
    _lumo_add_test_program(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt5::Test)
    lumo_keep_libraries(${name})
    _lumo_register_test(${name} ${arg_LABEL} ${arg_DESKTOP} $<TARGET_FILE:${name}>)
endfunction()

# A Qt Test program that drives the real programs from outside.
function(lumo_add_desktop_test name)
    lumo_add_qtest(${name} DESKTOP ${ARGN})
    target_link_libraries(${name} PRIVATE desktop_steps)
    add_dependencies(${name} lumoswitch lumoupdate)
endfunction()

# One test for each tst_*.qml of the current folder, run inside the program's own documents.
function(lumo_add_qml_tests)
    _lumo_parse_arguments(${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME subject)
    file(GLOB files CONFIGURE_DEPENDS tst_*.qml)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM stem)
        string(REPLACE tst_ qml_${subject}_ name ${stem})
        _lumo_register_test(${name} ${arg_LABEL} TRUE $<TARGET_FILE:qml_test_runner> -input ${file})
    endforeach()
endfunction()

# A program named bench_<subject> that scripts/bench builds and runs on the private desktop.
add_custom_target(benchmarks)
function(lumo_add_benchmark name)
    _lumo_add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    add_dependencies(benchmarks ${name})
endfunction()

# A Qt Test program that runs too long for CTest, for scripts/soak.
add_custom_target(soak_runs)
function(lumo_add_soak_run name)
    _lumo_add_test_program(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_dependencies(soak_runs ${name})
endfunction()

# A libFuzzer target named fuzz_<subject>, for scripts/fuzz; CORPUS is a folder of seed inputs.
# Other builds only compile it, so that it cannot rot.
function(lumo_add_fuzzer name)
    _lumo_parse_arguments(${ARGN})
    if(NOT arg_SOURCES)
        set(arg_SOURCES ${name}.cpp)
    endif()
    if(NOT LUMO_FUZZ)
        add_library(${name} OBJECT ${arg_SOURCES})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name} PRIVATE ${arg_LIBS})
        return()
    endif()
    _lumo_add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    if(arg_CORPUS)
        file(COPY ${arg_CORPUS}/ DESTINATION ${PROJECT_BINARY_DIR}/fuzz/corpus/${name})
    endif()
endfunction()
