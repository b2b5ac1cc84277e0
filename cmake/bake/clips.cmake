# Motion: every assets/clips/**/*.clips is baked into clips/clips.bin. Poses and clips refer to each other across
# files, so they are baked together.
zelvire_library(zelvire-clip-baker tools tools/clips)

# The baker is built from its own few sources, so that a change elsewhere in the engine bakes nothing again.
zelvire_program(zelvire-bake-clips LINK zelvire-clip-baker
    SOURCES tools/bake/clips.cpp src/content/figures/skeleton.cpp src/engine/core/math.cpp
            src/engine/animation/clip.cpp src/engine/animation/clip_file.cpp)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/clips/*.clips)
# The list of files is a file of its own, so that removing one also bakes again.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/clip-sources.txt CONTENT "${sources}")
file(MAKE_DIRECTORY ${PACKAGED}/clips)
add_custom_command(OUTPUT ${PACKAGED}/clips/clips.bin COMMENT "Baking the clips"
    COMMAND zelvire-bake-clips ${ASSET_SOURCES}/clips ${PACKAGED}/clips/clips.bin
    DEPENDS zelvire-bake-clips ${sources} ${PROJECT_BINARY_DIR}/clip-sources.txt)
zelvire_baked(clips ${PACKAGED}/clips/clips.bin)
