# Effects and voices: each recipe of assets/sounds/*.sounds becomes sounds/NAME.wav.

# The baker takes the few engine files it needs, so that editing the rest of the engine bakes nothing again.
zelvire_program(zelvire-bake-sounds FOLDERS tools/sounds SOURCES
    src/engine/audio/sample_stream.cpp src/engine/core/random.cpp src/engine/core/math.cpp src/engine/core/text.cpp
    src/engine/storage/files.cpp)

file(GLOB recipes CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.sounds)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/sounds)
foreach(recipe ${recipes})
    cmake_path(GET recipe FILENAME name)
    set(others ${recipes})
    list(REMOVE_ITEM others ${recipe})
    set(stamp ${PROJECT_BINARY_DIR}/sounds/${name}.done)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${recipe} zelvire-bake-sounds COMMENT "Synthesising ${name}"
        COMMAND zelvire-bake-sounds ${PACKAGED}/sounds ${recipe} ${others}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    list(APPEND stamps ${stamp})
endforeach()
zelvire_baked(sounds ${stamps})
