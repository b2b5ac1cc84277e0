#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The ritual skull on the occult club's altar. It takes the ritual knife back: a heated one it sets alight, a bloody
/// one opens the way to the demon realm.
class SkullScript : public Behaviour {
public:
    static constexpr float kRealmHeight = 1000;

    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(ClockScript, Clock);
    WIRED(AudioSource, MyAudio);
    AudioClip FlameDemonVoice, FlameActivation;
    Ref<Node> HeartbeatCamera;
    WIRED(WeaponScript, RitualKnife);
    Ref<Node> DebugMenu;
    /// A template.
    WIRED(Node, DarkAura);
    Ref<Node> FPS;
    WIRED(Node, HUD);
    Vec3 OriginalPosition{0}, OriginalRotation{0};
    WIRED(Sprite, Darkness);
    float FlameTimer = 0, Timer = 0;

    void Start() override;
    void Update() override;

private:
    bool HoldsRitualKnife() const;
    void TakeKnife();
    void Ignite();
    void Descend();
    void Arrive();
};

}  // namespace zv
