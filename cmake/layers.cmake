# Includes point one way: app -> content -> game -> engine. Each layer sees its own folders and those below it through
# a folder of links, so that an include against the direction doesn't compile. Only the engine, and the programs, see
# the platform's libraries.
set(ENGINE_FOLDERS src/engine)
set(GAME_FOLDERS src/state src/school src/player src/crime src/social src/home src/modes src/modding)
set(CONTENT_FOLDERS src/content)
set(APP_FOLDERS src/app)

set(LAYERS ${PROJECT_BINARY_DIR}/layers)
# zelvire_layer(NAME BELOW FOLDER...): the link folder of layer NAME, holding those of layer BELOW and FOLDERs.
function(zelvire_layer name below)
    set(root ${LAYERS}/${name})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${${below}} ${ARGN})
        get_filename_component(leaf ${folder} NAME)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)
    endforeach()
    set(${name}_FOLDERS ${${below}} ${ARGN} PARENT_SCOPE)
endfunction()

set(none "")
zelvire_layer(engine none ${ENGINE_FOLDERS})
zelvire_layer(game engine_FOLDERS ${GAME_FOLDERS})
zelvire_layer(content game_FOLDERS ${CONTENT_FOLDERS})
zelvire_layer(app content_FOLDERS ${APP_FOLDERS})

# zelvire_layer_includes(TARGET LAYER): what a target of that layer may include; `tools` is every layer, the tools
# and the tests.
function(zelvire_layer_includes target layer)
    if(layer STREQUAL tools)
        target_include_directories(${target} PRIVATE ${LAYERS}/app ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests)
        target_include_directories(${target} SYSTEM PRIVATE ${PLATFORM_INCLUDES})
    else()
        target_include_directories(${target} PRIVATE ${LAYERS}/${layer})
    endif()
    if(layer STREQUAL engine)
        target_include_directories(${target} SYSTEM PRIVATE ${PLATFORM_INCLUDES})
    endif()
endfunction()
