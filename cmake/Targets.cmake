# One folder is one target, named after its path: src/ostrel/gui is ostrel_gui, tests/ostrel/gui is ostrel_gui_test.

add_library(vostrane_base INTERFACE)
target_include_directories(vostrane_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vostrane_base INTERFACE PkgConfig::fmt)

set(VOSTRANE_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

# A precompiled header that other targets reuse.
function(vostrane_header_set name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE vostrane_base)
    target_precompile_headers(${name} PRIVATE ${VOSTRANE_COMMON_HEADERS} ${ARGN})
endfunction()

vostrane_header_set(headers)
vostrane_header_set(headers_optimised)
target_compile_options(headers_optimised PRIVATE -O2)

function(vostrane_folder_target root result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/${root} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# vostrane_library([OPTIMISED] [LINKS folders...] [USES third-party libraries...] [PROGRAM name])
# The library of the current folder. OPTIMISED is for inner loops that would make the sanitizer build crawl: there they
# get -O2, and elsewhere the flags of the build type.
# PROGRAM turns the folder's main.cpp into an executable of that name.
function(vostrane_library)
    cmake_parse_arguments(arg "OPTIMISED" "PROGRAM" "LINKS;USES" ${ARGN})
    vostrane_folder_target(src name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND PkgConfig::)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE vostrane_base ${arg_LINKS} ${arg_USES})
    else()
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC vostrane_base ${arg_LINKS} PRIVATE ${arg_USES})
        if(arg_OPTIMISED AND VOSTRANE_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
            target_compile_options(${name} PRIVATE -O2)
            target_precompile_headers(${name} REUSE_FROM headers_optimised)
        else()
            target_precompile_headers(${name} REUSE_FROM headers)
        endif()
    endif()
    if(arg_PROGRAM)
        add_executable(${arg_PROGRAM} main.cpp)
        target_link_libraries(${arg_PROGRAM} PRIVATE ${name} ${arg_USES})
    endif()
endfunction()

# vostrane_tests(LINKS libraries... [USES third-party libraries...] [DEPENDS targets...])
# The test program of the current folder. DEPENDS names what must be built before it can run.
function(vostrane_tests)
    cmake_parse_arguments(arg "" "" "LINKS;USES;DEPENDS" ${ARGN})
    vostrane_folder_target(tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM arg_USES PREPEND PkgConfig::)
    add_executable(${name}_test ${sources})
    target_link_libraries(${name}_test PRIVATE ${arg_LINKS} ${arg_USES} support_world GTest::gmock_main)
    target_precompile_headers(${name}_test REUSE_FROM headers_test)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(arg_DEPENDS)
        add_dependencies(${name}_test ${arg_DEPENDS})
    endif()
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# vostrane_rig(name SOURCES files... LINKS libraries... [USES third-party libraries...])
# A library of test support, included as "support/...".
function(vostrane_rig name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS;USES" ${ARGN})
    list(TRANSFORM arg_USES PREPEND PkgConfig::)
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC ${arg_LINKS} GTest::gmock PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM headers_test)
endfunction()
