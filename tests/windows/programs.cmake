# The test programs that the Windows build makes besides the programs, to run under Wine;
# tests/windows/CMakeLists.txt starts that build and runs them.
set(here ${CMAKE_CURRENT_LIST_DIR})

function(add_test_executable name)
    add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -static)
endfunction()

# The main program's entry point and resources, around a main() that needs no Qt: a program of
# ours that the tests can start and sign.
add_test_executable(lumoswitch_stand_in WIN32 tests/platform/contract/other_process.cpp)
target_link_libraries(lumoswitch_stand_in PRIVATE lumoswitch_entry)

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
add_test_executable(contract_test ${contracts})

add_test_executable(backend_test
    ${here}/desktop_test.cpp
    ${here}/program_test.cpp
    ${here}/system_test.cpp
)
target_link_libraries(backend_test PRIVATE windows_api version)
target_compile_definitions(backend_test PRIVATE
    PROGRAM_VERSION="${PROJECT_VERSION}" PROGRAM_FOLDER="$<TARGET_FILE_DIR:lumoswitch>")

foreach(test contract_test backend_test)
    set_target_properties(${test} PROPERTIES UNITY_BUILD ON) # Reads GoogleTest once.
    target_link_libraries(${test} PRIVATE fixtures googletest platform)
    target_compile_definitions(${test} PRIVATE OTHER_PROCESS="$<TARGET_FILE:lumoswitch_stand_in>")
endforeach()
