find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet-float64 openal vorbisfile freetype2 sqlite3 physfs spdlog)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# One set of flags for every file, so that one precompiled header serves them all. Include paths differ by layer.
set(PLATFORM_INCLUDES ${Platform_INCLUDE_DIRS} ${RECAST_INCLUDE})
add_compile_options(${Platform_CFLAGS_OTHER})
link_libraries(${Platform_LINK_LIBRARIES} pugixml::pugixml)

add_library(zelvire-platform-libraries INTERFACE)
target_link_libraries(zelvire-platform-libraries INTERFACE meshoptimizer Recast Detour DetourCrowd)
