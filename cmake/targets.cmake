# Targets mirror folders: every .cpp file under a folder belongs to that folder's target, so there is no list to edit.

# A set of precompiled headers, and the flags of every target that uses it.
function(vuk_header_set name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    add_library(${name}_flags INTERFACE)
    target_include_directories(${name}_flags INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_compile_definitions(${name}_flags INTERFACE QT_NO_KEYWORDS)
    target_link_libraries(${name}_flags INTERFACE ${ARG_LINK})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name}_headers PRIVATE ${name}_flags)
    target_precompile_headers(${name}_headers PRIVATE ${ARG_HEADERS})
    # No two builds of a precompiled header are alike, so the cache knows it by what it was made from.
    set_target_properties(${name}_headers PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_headers.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARG_HEADERS} ${Qt6_VERSION} ${GTest_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

set(VUK_CORE_HEADERS <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <variant> <vector> <QtCore/QtCore>)
set(VUK_WIDGET_HEADERS ${VUK_CORE_HEADERS} <QtWidgets/QtWidgets>)
vuk_header_set(core HEADERS ${VUK_CORE_HEADERS} LINK Qt6::Core)
vuk_header_set(widgets HEADERS ${VUK_WIDGET_HEADERS} LINK Qt6::Widgets)

function(vuk_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(vuk_use_headers target set)
    target_link_libraries(${target} PRIVATE ${set}_flags)
    target_precompile_headers(${target} REUSE_FROM ${set}_headers)
endfunction()

# vuk_library(<name> <folder> core|widgets|testing [USES <our targets>] [PRIVATE <outside libraries>])
# A sub-folder named "programs" is left out: each file in it is the main() of a program.
function(vuk_library name folder headers)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE;SOURCES" ${ARGN})
    vuk_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/${folder}/programs/[^/]+$")
    add_library(${name} STATIC ${sources} ${ARG_SOURCES} ${PROJECT_BINARY_DIR}/empty.cpp)
    vuk_use_headers(${name} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# vuk_resources(<out> <name> <folder> <patterns>): compiles a folder's files into the program as ":/<name>/...".
# The library that takes <out> as a source calls Q_INIT_RESOURCE(<name>) once.
function(vuk_resources out name folder)
    list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(entries "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH alias ${folder} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${PROJECT_BINARY_DIR}/generated/resources/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"/${name}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${stem}.cpp DEPENDS ${stem}.qrc ${files}
        COMMAND Qt6::rcc --name ${name} --format-version 1 --output ${stem}.cpp ${stem}.qrc)
    set(${out} ${stem}.cpp PARENT_SCOPE)
endfunction()

# vuk_rows(<out> <folder>): generates the row structs from the table definitions and lists their sources. It runs while
# CMake configures, so the headers are there before any target compiles; a changed definition configures again.
function(vuk_rows out folder)
    set(generator ${PROJECT_SOURCE_DIR}/tools/generate_rows.py)
    set(output ${PROJECT_BINARY_DIR}/generated/schema)
    file(GLOB_RECURSE definitions CONFIGURE_DEPENDS ${folder}/*.table ${folder}/*.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${generator} ${definitions})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${generator} ${folder} ${output} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB sources ${output}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vuk_tests(<name> <folder> <targets under test>): the program <name>_tests, when the folder holds any test.
function(vuk_tests name folder)
    vuk_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    vuk_use_headers(${name}_tests testing)
    target_link_libraries(${name}_tests PRIVATE test_base ${ARGN})
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900
        ENVIRONMENT "GTEST_OUTPUT=json:${PROJECT_BINARY_DIR}/results/${name}.json")
endfunction()
