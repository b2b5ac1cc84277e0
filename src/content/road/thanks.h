/*
 * Holds the table of thanks that the sponsor scene cuts into slides of four, so an entry's place
 * decides which slide and column it appears in.
 */
#pragma once

#include <array>

namespace zv {

/// A piece of free software that the game stands on.
struct Benefactor {
    const char* Name;
    // Printed after the word "for", so it has to read on from there, as in "for every whisper".
    const char* Gift;
    /// A drawing of assets/art/road/emblems/.
    const char* Emblem;
    const char* Site;
};

// Keep the size equal to the number of entries: a spare one would hold null pointers, which cannot
// be joined into the slide's strings.
inline constexpr std::array<Benefactor, 12> kBenefactors{{
    {"SDL", "the window and the buttons", "pad", "https://www.libsdl.org"},
    {"Bullet Physics", "everything that falls", "cube", "https://github.com/bulletphysics/bullet3"},
    {"Recast & Detour", "the way to class", "path", "https://github.com/recastnavigation/recastnavigation"},
    {"GLM", "the geometry homework", "book", "https://github.com/g-truc/glm"},
    {"OpenAL Soft", "every whisper", "talk", "https://openal-soft.org"},
    {"FluidSynth", "the orchestra", "note", "https://www.fluidsynth.org"},
    {"FluidR3 Mono", "its instruments", "case", ""},
    {"Ogg Vorbis", "the recordings", "clock", "https://xiph.org/vorbis/"},
    {"M PLUS Fonts", "every letter", "type", "https://mplusfonts.github.io"},
    {"FreeType", "the penmanship", "letter", "https://freetype.org"},
    {"SQLite", "a long memory", "store", "https://www.sqlite.org"},
    {"PhysicsFS", "the keys to the store room", "key", "https://icculus.org/physfs/"},
}};

}  // namespace zv
