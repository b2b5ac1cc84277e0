#pragma once

#include "engine/input/input_state.h"
#include "engine/scene/behaviour.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "support/school_test.h"

namespace zv {

/// A test that plays the protagonist, on an empty stretch of the street, facing north, two metres clear of the shops.
class ProtagonistTest : public SchoolTest {
protected:
    static inline const Vec3 kStart{-9, 0, -83};

    void Begin() {
        EnterSchool();
        Facet<Behaviour>(Zelvire()).GetNode().SetPosition(kStart);
        Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetAngles(0, 10);
        RunFrames(2);
    }
    static void Set(Button button, bool down) { InputState::Current().Scripted.Buttons.Set(button, down); }
    static void Set(Axis axis, float value) { InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value; }
    void Hold(Button button, float seconds) {
        Set(button, true);
        RunSeconds(seconds);
        Set(button, false);
        RunFrames(3);
    }
};

}  // namespace zv
