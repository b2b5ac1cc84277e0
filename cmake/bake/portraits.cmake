# Portraits/Student_<id>.png, taken again only when the cast or the way it looks has changed.
zelvire_program(zelvire-bake-portraits SOURCES tools/bake/portraits.cpp LINK zelvire-content)
add_dependencies(zelvire-bake-portraits bake-art bake-clips bake-copies)

file(GLOB_RECURSE looks CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/content/figures/* ${PROJECT_SOURCE_DIR}/src/content/day/portrait_scene.cpp
    ${ASSET_SOURCES}/json/students.json ${ASSET_SOURCES}/shaders/*)
add_custom_command(OUTPUT ${PACKAGED}/Portraits/Student_1.png COMMENT "Taking the students' portraits"
    # The graphics driver leaks as it unloads, which would fail a build with the sanitizers.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:zelvire-bake-portraits> ${PACKAGED}
    DEPENDS ${looks} ${PROJECT_SOURCE_DIR}/tools/bake/portraits.cpp)
zelvire_baked(portraits ${PACKAGED}/Portraits/Student_1.png)
