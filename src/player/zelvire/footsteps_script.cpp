/*
 * Makes footstep and cloth sounds from how the player's body moves. Every LateUpdate compares each
 * foot's forward reach with the frame before, and a foot that has stopped gaining reach counts as
 * landed. PlayStep then chooses the clip, a wet one while the soles are bloody.
 */
#include "player/zelvire/footsteps_script.h"

#include "crime/blood/footprint_spawner_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kSlowestStep = 0.3f;

}  // namespace

void FootstepsScript::LateUpdate() {
    const ZelvireScript& zelvire = *Zelvire;
    // In a frozen frame the feet do not move, which would read as a landing.
    if (Time::Delta() == 0 || !Facet<ZelvireActions>(zelvire).CanMove) return;
    const bool stands = Facet<ZelvireMotion>(zelvire).Stance.Current() == StanceType::Standing;
    // Stores and compares in one step, so a change rustles once. Going from crouching to crawling
    // makes no sound, as neither is standing.
    if (std::exchange(stood_, stands) != stands) Sound->PlayOneShot(Rustle);

    const float speed = Length(Flat(Facet<ZelvireRig>(zelvire).MyController->Velocity()));
    const bool runs = stands && !Facet<ZelvireState>(zelvire).NearRavoza && Input::Held(Button::LB);
    for (int foot = 0; foot < 2; ++foot) {
        // A heel lands as its foot stops swinging forward.
        const float reach = Facet<Behaviour>(zelvire)
                                .GetNode()
                                .InverseTransformPoint(Facet<ZelvireRig>(zelvire).Foot[foot]->Position())
                                .z;
        // Reaches of 0.2, 0.3 and 0.28 in turn give one step, on the third frame.
        const Swing before = std::exchange(swings_[foot], {reach, reach > swings_[foot].Reach});
        if (before.Forward && !swings_[foot].Forward && speed > kSlowestStep && runs) PlayStep(foot);
    }
}

void FootstepsScript::PlayStep(int foot) {
    const Ref<FootprintSpawnerScript>& soles = Facet<ZelvireRig>(Zelvire).RightFootprintSpawner;
    const bool bloody = soles && soles->Bloodiness > 0;
    Sound->PlayOneShot(bloody ? Wet : Running[foot]);
}

}  // namespace zv
