#pragma once

#include "engine/audio/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Fills and empties buckets, and empties the robot.
class SinkScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);

    void Update() override;
};

/// Where she washes the blood off, in her robe.
class ShowerStoolScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, StoolSpot);
    WIRED(ParticleSystem, Water);
    WIRED(AudioSource, Sound);

    void Update() override;
};

/// A uniform lying about. She can put a clean one on in the changing room, once she has washed.
class FoldedUniformScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, SteamCloud);
    bool InPosition = true, Clean = false;
    float Timer = 0;
    int Type = 0;

    void Update() override;

private:
    bool changing_ = false;
};

/// Offers a prompt or withdraws it, and does nothing if it is so already.
void OfferIf(PromptScript& prompt, bool offered);

}  // namespace zv
