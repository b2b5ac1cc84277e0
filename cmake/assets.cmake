# The packaged folder is baked from the text sources in assets/, one file of cmake/bake/ for each kind.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(PACKAGED ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PACKAGED})
add_custom_target(zelvire-assets ALL)

# zelvire_baked(NAME OUTPUT...): makes the target bake-NAME of those outputs, as part of the packaged folder.
function(zelvire_baked name)
    add_custom_target(bake-${name} DEPENDS ${ARGN})
    add_dependencies(zelvire-assets bake-${name})
endfunction()

file(GLOB bakers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/bake/*.cmake)
foreach(baker ${bakers})
    block()
        include(${baker})
    endblock()
endforeach()
