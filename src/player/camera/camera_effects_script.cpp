/*
 * Flashes the screen and plays a sound when she is noticed or a murder is seen, then fades the
 * flashes each frame. Update also strengthens the vignette as her sanity falls.
 */
#include "player/camera/camera_effects_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widget.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"

namespace zv {

void CameraEffectsScript::Alarm() {
    AlarmBloom->Intensity = 1;
    AlarmBloom->SetEnabled(true);
    Streaks->SetAlpha(1);
    Sound(Noticed);
}

void CameraEffectsScript::MurderWitnessed() {
    MurderStreaks->SetAlpha(1);
    Sound(Facet<ZelvireState>(Zelvire).Noticed ? RavozaNoticed : MurderNoticed);
}

void CameraEffectsScript::Sound(const AudioClip& clip) {
    Facet<ZelvireSchool>(Zelvire).Jukebox->SFX->PlayOneShot(clip);
}

void CameraEffectsScript::Update() {
    Approach(AlarmBloom->Intensity, 0);
    // The bloom stays on until the streaks have faded, then is switched off.
    if (Streaks->FadeTo(0)) AlarmBloom->SetEnabled(false);
    MurderStreaks->FadeTo(0);

    // At a sanity of 30 the strength is 0.7, and the vignette eases towards 3.5.
    EffectStrength = 1 - Facet<ZelvireMethods>(Zelvire).Sanity() * 0.01f;
    Ease(Vignette->Intensity, 5 * EffectStrength, 1);
    Ease(Vignette->Blur, EffectStrength, 1);
    Ease(Vignette->ChromaticAberration, 5 * EffectStrength, 1);
}

}  // namespace zv
