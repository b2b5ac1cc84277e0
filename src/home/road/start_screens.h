#pragma once

#include <string>
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Shows the content warning line by line, until a key is held.
class WarningScript : public Behaviour {
public:
    Array<float> Triggers;
    Array<std::string> Text;
    WIRED(Label, WarningLabel);
    WIRED(Label, Label);
    WIRED(Sprite, Darkness);
    bool FadeOut = false;
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;
};

/// The first screen. It erases a game saved by another version, and waits for a key.
class WelcomeScript : public Behaviour {
public:
    WIRED(Node, WelcomePanel);
    WIRED(Node, WarningPanel);
    WIRED(Label, FlashingLabel);
    WIRED(Label, BeginLabel);
    WIRED(Sprite, Darkness);
    WIRED(AudioSource, Music);
    bool Continue = false;
    bool FlashRed = false;
    float VersionNumber = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;

private:
    void AwaitKey();
    void Flash();
};

/// Shows the slides of thanks one after another.
class SponsorScript : public Behaviour {
public:
    Array<Ref<Node>> Set;
    WIRED(Sprite, Darkness);
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;

private:
    void ShowSlide();
};

}  // namespace zv
