#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

class Animation;

/// A gentleman's remarks, one for each press of the vision button, which steady her nerves.
class GentlemanScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(AudioSource, MyAudio);
    /// The last is never chosen.
    Array<AudioClip> Clips;

    void Update() override;
};

/// A girl who is there only in photographs: the phone's shutter shows her for a frame.
class GhostScript : public Behaviour {
public:
    WIRED(Node, SmartphoneCamera);
    WIRED(Node, Neck);
    WIRED(Animation, MyAnimation);
    int Frame = 0;

    /// Turns her head to the phone.
    void Look();

    void Update() override;
};

/// A piece of cheese before a mouse hole, which fills her with resolve.
class CheeseScript : public Behaviour {
public:
    static constexpr std::string_view kLine =
        "Knowing the mouse might one day leave its hole and get the cheese...It fills you with determination.";

    WIRED(Node, GlowingEye);
    WIRED(PromptScript, Prompt);
    WIRED(Label, Subtitle);
    float Timer = 0;

    void Update() override;
};

/// An arm that rises out of the ground, slowly, all day.
class CreepyArmScript : public Behaviour {
public:
    void Update() override;
};

}  // namespace zv
