#pragma once

#include <string_view>

namespace zv {

/// Operations on the whole saved game.
struct Globals {
    static bool KeyExists(std::string_view key);
    static void Delete(std::string_view key);

    /// Erases all progress and all options, but keeps the version number: without it the next launch would take the
    /// new game for one from another version and wipe it.
    static void DeleteAll();

    /// Writes the store to disk now rather than at the frame's end.
    static void Save();
};

}  // namespace zv
