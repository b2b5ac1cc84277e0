#pragma once

#include <string>
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The narrated prologue. Its picture and subtitles follow the narration's clock; holding X skips it.
class IntroScript : public Behaviour {
public:
    WIRED(Sprite, FadeOutDarkness);
    WIRED(Sprite, Darkness);
    WIRED(Picture, LoveSickLogo);
    WIRED(Picture, Logo);
    WIRED(Panel, SkipPanel);
    WIRED(Sprite, Circle);
    WIRED(Label, Label);
    WIRED(AudioSource, Narration);
    Array<std::string> Lines;
    Array<float> Cue;
    /// The voice of each line; the narration itself is the music that keeps their time.
    Array<AudioClip> Voices;

    bool Narrating = false;
    bool FadeOut = false;
    float SkipTimer = 0;
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;

private:
    void UpdateSkipGauge();
    void UpdatePicture(float time);
};

/// A circle that counts down each chapter of the prologue, with its caption.
class IntroCircleScript : public Behaviour {
public:
    WIRED(Sprite, Sprite);
    WIRED(Label, Label);
    Array<float> StartTime, Duration;
    Array<std::string> Text;

    float CurrentTime = 0;
    float LastTime = 0;
    float Timer = 0;
    int ID = 0;

    void Update() override;
};

/// Bends the prologue's figure forward by `X` degrees at every joint from the feet to the head.
class IntroZelvireScript : public Behaviour {
public:
    /// The hips, the four spine bones, the neck and the head.
    Array<Ref<Node>> Trunk;
    /// Both upper legs, lower legs and feet.
    Array<Ref<Node>> Legs;
    float X = 0;

    void LateUpdate() override;
};

}  // namespace zv
