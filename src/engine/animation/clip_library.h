#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip_file.h"

namespace zv {

/// Every clip of the game by name. Any `Animation` can play any of them; clips live as long as the program.
class ClipLibrary {
public:
    /// Reads the baked clips on first use.
    static ClipLibrary& Shared();

    /// A name that is taken goes to the new clip, for those who have not used it yet.
    const Clip& Add(NamedClip clip);
    const Clip* Find(std::string_view name) const;
    /// In the order they were added.
    const std::vector<std::string_view>& Names() const { return names_; }

private:
    std::deque<NamedClip> clips_;
    std::vector<std::string_view> names_;
    std::unordered_map<std::string_view, const Clip*> by_name_;
};

}  // namespace zv
