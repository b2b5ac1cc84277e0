#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A place where she can plant one of the broker's bugs, for which the broker pays once.
class BugScript : public Behaviour {
public:
    static constexpr int kReward = 5;

    WIRED(PromptScript, Prompt);
    /// The planted bug, unseen until then.
    WIRED(Renderer, MyRenderer);
    WIRED(AudioSource, MyAudio);
    Array<AudioClip> Praise;

    void Start() override;
    void Update() override;
};

}  // namespace zv
