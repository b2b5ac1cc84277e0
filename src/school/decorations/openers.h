#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"

namespace zv {

// Behaviours that do one thing when they start.

/// Gives its camera bars above and below on a screen that is taller than 16:9.
class Letterboxing : public Behaviour {
public:
    static constexpr float kKeepAspect = 1.7777778f;

    void Start() override;
};

/// Lets the protagonist walk through its collider.
class TrailScript : public Behaviour {
public:
    void Start() override;
};

/// Plays one of its clips, never the first.
class RandomSoundScript : public Behaviour {
public:
    Array<AudioClip> Clips;

    void Start() override;
};

/// Plays one of its clips.
class RandomStabScript : public Behaviour {
public:
    Array<AudioClip> Stabs;

    void Start() override;
};

/// Seats somebody on itself. Its node is at the height of the seat.
class FoldingChairScript : public Behaviour {
public:
    /// Templates.
    Array<Ref<Node>> Student;

    void Start() override;
};

/// Hides a figure.
class HatredScript : public Behaviour {
public:
    WIRED(Node, Character);

    void Start() override;
};

}  // namespace zv
