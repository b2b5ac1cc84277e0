# Pictures: assets/art/**/NAME.svg becomes art/**/NAME.png in the packaged folder. Those under art/ui/ are sprites and
# are listed, with their sizes and borders, in art/ui/sprites.txt. The interface's fonts are copied to fonts/.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(MPLUS_DIR Mplus2-Medium.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/mplus mplus OTF REQUIRED)

set(art_sources ${ASSET_SOURCES}/art)
set(art_work ${CMAKE_BINARY_DIR}/art)
set(art_baker ${CMAKE_SOURCE_DIR}/tools/bake/art.sh)
set(art_outputs)

foreach(font Mplus2-Medium Mplus2-Bold Mplus2-Black Mplus1Code-Medium)
    add_custom_command(OUTPUT ${PACKAGED}/fonts/${font}.otf
        COMMAND ${CMAKE_COMMAND} -E copy ${MPLUS_DIR}/${font}.otf ${PACKAGED}/fonts/${font}.otf
        DEPENDS ${MPLUS_DIR}/${font}.otf)
    list(APPEND art_outputs ${PACKAGED}/fonts/${font}.otf)
endforeach()

# Text in a drawing sees no font but ours, so it comes out the same on every machine.
file(CONFIGURE OUTPUT ${art_work}/fonts.conf CONTENT [[<fontconfig>
  <dir>@MPLUS_DIR@</dir>
  <cachedir>@art_work@/font-cache</cachedir>
  <match target="pattern"><edit name="family" mode="append" binding="strong"><string>M PLUS 2</string></edit></match>
</fontconfig>
]] @ONLY)

file(GLOB_RECURSE drawings RELATIVE ${art_sources} CONFIGURE_DEPENDS ${art_sources}/*.svg)
set(sprite_pictures)
foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" "png" picture ${PACKAGED}/art/${drawing})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${art_work}/fonts.conf
                sh ${art_baker} picture ${art_sources}/${drawing} ${picture}
        DEPENDS ${art_sources}/${drawing} ${art_baker}
        COMMENT "Drawing ${drawing}")
    list(APPEND art_outputs ${picture})
    if(drawing MATCHES "^ui/")
        list(APPEND sprite_pictures ${picture})
    endif()
endforeach()

# The list of names is a file of its own, so that removing a sprite also renews the index.
file(CONFIGURE OUTPUT ${art_work}/sprite-names.txt CONTENT "${sprite_pictures}")
add_custom_command(OUTPUT ${PACKAGED}/art/ui/sprites.txt
    COMMAND sh ${art_baker} index ${art_sources}/ui ${PACKAGED}/art/ui/sprites.txt
    DEPENDS ${sprite_pictures} ${art_work}/sprite-names.txt ${art_baker}
    COMMENT "Listing the sprites")

zelvire_baked(art ${art_outputs} ${PACKAGED}/art/ui/sprites.txt)
