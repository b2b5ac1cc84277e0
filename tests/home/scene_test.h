/*
 * Gives the scene tests their shared steps: load a scene, wait for another, look for a text and
 * tap a key, all on simulated frames.
 */
#pragma once

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace zv {

/// Plays one of the game's own scenes.
class SceneTest : public EngineTest {
protected:
    void Enter(std::string_view scene, float seconds = 0) {
        GetRuntime().LoadScene(scene);
        RunFrames();
        RunSeconds(seconds);
    }
    bool Reaches(std::string_view scene, float seconds) {
        return RunUntil([&] { return GetScene().Name() == scene; }, seconds);
    }
    bool Shows(std::string_view text) {
        return std::ranges::any_of(ShownTexts(GetScene()),
                                   [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }
    // Each tap is one frame down and one frame up, so repeated taps count as separate presses.
    void Tap(Key key, int times = 1) {
        for (int i = 0; i < 2 * times; ++i) {
            InputState::Current().SetKey(key, i % 2 == 0);
            RunFrames();
        }
    }
    template <class T>
    T& The() {
        // Inactive nodes are searched too. The component must exist in the current scene, as the
        // result is dereferenced unchecked.
        return *GetScene().FindFirst<T>(Search::All);
    }
};

}  // namespace zv
