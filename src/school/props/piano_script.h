#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Each press plays the next note of a tune.
class PianoScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    Array<Ref<AudioSource>> Notes;
    /// The next note.
    int ID = 0;

    void Update() override;
};

}  // namespace zv
