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

# zelvire_library(NAME FOLDER...): every source file below those folders.
function(zelvire_library name)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
    zelvire_sources(${name} ${ARGN})
endfunction()

# zelvire_program(NAME [FOLDERS folder...] [SOURCES file...] LINK library...)
function(zelvire_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LINK" ${ARGN})
    add_executable(${name} ${PROJECT_BINARY_DIR}/precompiled.cpp ${ARG_SOURCES})
    zelvire_sources(${name} ${ARG_FOLDERS})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
