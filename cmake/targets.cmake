file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
# zelvire_precompiled(NAME HEADER...): a precompiled header of those headers, which zelvire_sources can reuse.
function(zelvire_precompiled name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
zelvire_precompiled(zelvire-precompiled ${PRECOMPILED_HEADERS})

# zelvire_sources(TARGET PRECOMPILED FOLDER...): every source file below those folders, compiled with that precompiled header.
function(zelvire_sources target precompiled)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# zelvire_library(NAME LAYER FOLDER...): every source file below those folders, seeing what that layer may include.
function(zelvire_library name layer)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
    zelvire_sources(${name} zelvire-precompiled ${ARGN})
    zelvire_layer_includes(${name} ${layer})
endfunction()

# zelvire_program(NAME [PRECOMPILED target] [FOLDERS folder...] [SOURCES file...] LINK library...): sees every layer, the
# tools and the tests.
function(zelvire_program name)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "FOLDERS;SOURCES;LINK" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED zelvire-precompiled)
    endif()
    add_executable(${name} ${PROJECT_BINARY_DIR}/precompiled.cpp ${ARG_SOURCES})
    zelvire_sources(${name} ${ARG_PRECOMPILED} ${ARG_FOLDERS})
    zelvire_layer_includes(${name} tools)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
