#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The screen effects of sanity and alarm.
class CameraEffectsScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Vignette, Vignette);
    WIRED(Bloom, AlarmBloom);
    WIRED(Widget, Streaks);
    WIRED(Widget, MurderStreaks);
    AudioClip MurderNoticed, RavozaNoticed, Noticed;
    float EffectStrength = 0;
    /// The phone's picture is the only one drawn while she aims.
    bool OneCamera = false;

    /// Somebody has been alarmed by her.
    void Alarm();
    void MurderWitnessed();
    void DisableCamera() { OneCamera = !OneCamera; }

    void Update() override;

private:
    void Sound(const AudioClip& clip);
};

}  // namespace zv
