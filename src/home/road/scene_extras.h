#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// A title card whose letters slam in one after another, once A is pressed, and tremble.
class DontLetRavozaNoticeYouScript : public Behaviour {
public:
    Array<Ref<Label>> Letters;
    Array<Vec3> Origins;
    AudioClip Slam;
    bool Proceed = false;
    int ID = 0;

    void Start() override;
    void Update() override;
};

/// Hides what is too cheerful for the love-sick mode.
class MemeManagerScript : public Behaviour {
public:
    Array<Ref<Node>> Memes;

    void Start() override;
};

/// Plays its node's sound once, after a second.
class DelayedSoundScript : public Behaviour {
public:
    float Timer = 0;

    void Update() override;
};

}  // namespace zv
