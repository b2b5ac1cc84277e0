#pragma once

#include <string>
#include <string_view>

#include "engine/scene/fwd.h"

namespace zv {

struct SceneEntry {
    std::string Name;
    void (*Build)(Scene&);
};

/// The progress of a load in the background.
class SceneLoad {
public:
    explicit SceneLoad(int loads_before) : loads_before_(loads_before) {}
    bool IsDone() const;

private:
    int loads_before_;
};

/// Asks for another scene, which replaces the current one at the end of the frame. Asking again changes nothing, and
/// of two different requests the later wins. An unknown scene throws.
class Scenes {
public:
    static Scene& Current();
    static bool Exists(std::string_view name);
    static void Load(std::string_view name);
    /// By its place in the scene list.
    static void Load(int index);
    static void Reload();
    /// The current scene runs on for a moment first.
    static SceneLoad LoadInBackground(std::string_view name);
    /// Ends the program after this frame.
    static void Quit();
};

}  // namespace zv
