# Files that are packaged as they are.
file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}
    ${ASSET_SOURCES}/json/* ${ASSET_SOURCES}/text/* ${ASSET_SOURCES}/shaders/*)
foreach(file ${files})
    add_custom_command(OUTPUT ${PACKAGED}/${file} DEPENDS ${ASSET_SOURCES}/${file} COMMENT "Copying ${file}"
        COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCES}/${file} ${PACKAGED}/${file})
    list(APPEND copies ${PACKAGED}/${file})
endforeach()
zelvire_baked(copies ${copies})
