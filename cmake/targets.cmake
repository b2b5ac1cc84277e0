file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(zelvire-precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(zelvire-precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(zelvire_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} REUSE_FROM zelvire-precompiled)
endfunction()

# zelvire_library(NAME LAYER FOLDER...): every source file below those folders, seeing what that layer may include.
function(zelvire_library name layer)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
    zelvire_sources(${name} ${ARGN})
    zelvire_layer_includes(${name} ${layer})
endfunction()

# zelvire_program(NAME [FOLDERS folder...] [SOURCES file...] LINK library...): sees every layer, the tools and the tests.
function(zelvire_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LINK" ${ARGN})
    add_executable(${name} ${PROJECT_BINARY_DIR}/precompiled.cpp ${ARG_SOURCES})
    zelvire_sources(${name} ${ARG_FOLDERS})
    zelvire_layer_includes(${name} tools)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
