# The school's navigation mesh, nav/school.nav. The baker links the whole game, but only an edit to what shapes the
# school or bakes the mesh makes it run again.
zelvire_program(zelvire-bake-navigation SOURCES tools/bake/navigation.cpp LINK zelvire-content)
add_dependencies(zelvire-bake-navigation bake-art)

file(GLOB_RECURSE geometry CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/content/school/* ${PROJECT_SOURCE_DIR}/src/content/props/*
    ${PROJECT_SOURCE_DIR}/src/engine/navigation/*bake* ${PROJECT_SOURCE_DIR}/src/engine/navigation/nav_file.*)
file(MAKE_DIRECTORY ${PACKAGED}/nav)
add_custom_command(OUTPUT ${PACKAGED}/nav/school.nav COMMENT "Baking the school's navigation mesh"
    COMMAND zelvire-bake-navigation ${PACKAGED}
    DEPENDS ${geometry} ${PROJECT_SOURCE_DIR}/tools/bake/navigation.cpp)
zelvire_baked(navigation ${PACKAGED}/nav/school.nav)
