/*
 * Makes templates for short effects: the plain one carries a behaviour that destroys its node
 * after a set time, and the burst one builds on it with particles and an optional sound.
 */
#include "content/castle/castle_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"

namespace zv {
namespace {

/// Takes its copy away once its moment has passed.
class RemoveAfter : public Behaviour {
public:
    float Seconds = 1;

    // `Seconds` is read once here, so changing it later does not move the removal.
    void Start() override { GetNode().Destroy(Seconds); }
};

}  // namespace

Node& AddEffectTemplate(Scene& scene, std::string_view name, float seconds) {
    Node& effect = scene.NewTemplate(name);
    effect.Add<RemoveAfter>().Seconds = seconds;
    return effect;
}

Node& AddBurstTemplate(Scene& scene, std::string_view name, const ParticleSettings& particles, float seconds,
                       const char* sound) {
    Node& effect = AddEffectTemplate(scene, name, seconds);
    effect.Add<ParticleSystem>(particles);
    if (sound) effect.Add<AudioSource>(sound).Playing();
    return effect;
}

}  // namespace zv
