#pragma once

#include "engine/input/input_state.h"
#include "home/scene_test.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

/// The castle level, from the end of its title card, with her controls in the test's hands.
class CastleLevelTest : public SceneTest {
protected:
    void SetUp() override { Enter("ZelvaniaScene", 4.2f); }
    void TearDown() override { InputState::Current().Scripted = {}; }

    ZelvaniaZelmontScript& Her() { return The<ZelvaniaZelmontScript>(); }
    Node& HerNode() { return Her().GetNode(); }
    static void Set(Button button, bool down) { InputState::Current().Scripted.Buttons.Set(button, down); }
    static void Set(Axis axis, float value) { InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value; }
    void Key(Key key) { Tap(key); }
    void Place(const Vec3& at) {
        HerNode().SetPosition(at);
        RunSeconds(0.3f);
    }
};

}  // namespace zv
