/*
 * Holds three short-lived behaviours, each of which destroys its own node when its work is done.
 */
#include "crime/blood/blood_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"

namespace zv {

void BloodSprayColliderScript::OnTriggerEnter(Collider& other) {
    const Ref<ZelvireScript> zelvire = other.GetNode().Get<ZelvireScript>();
    // Other colliders leave the spray in place for her to walk into later.
    if (!zelvire) return;
    Facet<ZelvireMethods>(zelvire).SetBloodiness(100);
    GetNode().Destroy();
}

void BloodyScreamScript::Start() {
    GetNode().Get<AudioSource>()->Play(Random::Pick(Screams));
}

void BloodyScreamScript::LateUpdate() {
    const Ref<ParticleSystem> spray = GetNode().Get<ParticleSystem>();
    // The spray is optional; without one, the end of the scream alone decides.
    if (GetNode().Get<AudioSource>()->IsPlaying() || (spray && spray->ParticleCount() > 0)) return;
    GetNode().Destroy();
}

void ParticleDeathScript::LateUpdate() {
    // An effect that is not playing is kept, even with no particles.
    if (Particles->IsPlaying() && Particles->ParticleCount() == 0) GetNode().Destroy();
}

}  // namespace zv
