# The packaged folder is baked from the text sources in assets/, one file of cmake/bake/ for each kind.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(PACKAGED ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PACKAGED})
add_custom_target(zelvire-assets ALL)

# zelvire_baked(NAME OUTPUT...): makes the target bake-NAME of those outputs, as part of the packaged folder.
function(zelvire_baked name)
    add_custom_target(bake-${name} DEPENDS ${ARGN})
    add_dependencies(zelvire-assets bake-${name})
    set_property(GLOBAL APPEND PROPERTY ZELVIRE_BAKED ${ARGN})
endfunction()

# zelvire_with_assets(TARGET...): building those programs bakes the packaged folder too. Only their links wait for it,
# as a target's dependency would hold back all their compiling behind the slowest baker.
function(zelvire_with_assets)
    get_property(baked GLOBAL PROPERTY ZELVIRE_BAKED)
    set_property(TARGET ${ARGN} APPEND PROPERTY LINK_DEPENDS ${baked})
endfunction()

file(GLOB bakers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/bake/*.cmake)
foreach(baker ${bakers})
    block()
        include(${baker})
    endblock()
endforeach()
