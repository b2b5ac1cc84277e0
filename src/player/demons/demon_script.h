#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// A demon of the realm, who says its few lines to whoever comes to commune with it.
class DemonScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Label, DemonSubtitle);
    WIRED(Sprite, Darkness);
    WIRED(Sprite, Button);
    WIRED(AudioSource, MyAudio);
    /// One per line; an empty one leaves its line silent.
    Array<AudioClip> Clips;
    Array<std::string> Lines;
    bool Communing = false;
    float Intensity = 1;
    Color MyColor{1, 1, 1, 1};
    int DemonID = 0, Phase = 1, ID = 0;

    void Update() override;

private:
    void Say();
};

/// The way out of the realm, and back into the school's sound.
class DemonPortalScript : public Behaviour {
public:
    static constexpr float kRealmHeight = 1000;

    WIRED(ZelvireScript, Zelvire);
    WIRED(JukeboxScript, Jukebox);
    WIRED(PromptScript, Prompt);
    WIRED(ClockScript, Clock);
    WIRED(AudioSource, DemonRealmAudio);
    Ref<Node> HeartbeatCamera;
    /// A template.
    WIRED(Node, DarkAura);
    Ref<Node> FPS;
    WIRED(Node, HUD);
    WIRED(Sprite, Darkness);
    float Timer = 0;

    void Update() override;

private:
    void LeaveRealm();
    void SettleInSchool();
};

}  // namespace zv
