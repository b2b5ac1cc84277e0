# Music: assets/music/NAME.abc becomes music/NAME.ogg, or one file for each "% variant" line in it.
find_file(SOUND_FONT FluidR3Mono_GM.sf3 REQUIRED
    PATHS /usr/share/sounds/sf3 /usr/share/fluidr3mono-gm-soundfont /usr/share/soundfonts)
set(baker ${PROJECT_SOURCE_DIR}/tools/bake/music.sh)

file(GLOB scores CONFIGURE_DEPENDS ${ASSET_SOURCES}/music/*.abc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scores})
foreach(score ${scores})
    file(STRINGS ${score} names REGEX "^% variant ")
    list(TRANSFORM names REPLACE "^% variant +([^ :]+).*" "\\1")
    if(NOT names)
        cmake_path(GET score STEM names)
    endif()
    foreach(name ${names})
        set(piece ${PACKAGED}/music/${name}.ogg)
        add_custom_command(OUTPUT ${piece} DEPENDS ${score} ${baker} COMMENT "Recording ${name}"
            COMMAND bash ${baker} ${score} ${name} ${SOUND_FONT} ${piece})
        list(APPEND pieces ${piece})
    endforeach()
endforeach()
zelvire_baked(music ${pieces})
