#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class SpinScript;

/// The cover of the roof's fan, which she unscrews while Rinaka waits beside it.
class FanCoverScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(SpinScript, Fan);
    WIRED(ParticleSystem, BloodEffects);
    WIRED(Projector, BloodProjector);
    WIRED(Node, MurderSpot);
    /// Where the victim stands for the clips to meet.
    WIRED(Node, VictimSpot);
    WIRED(Node, Explosion);
    WIRED(Node, Smoke);
    WIRED(AudioSource, FanSFX);
    WIRED(AudioSource, MyAudio);
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    Ref<StudentScript> Rival;
    Ref<Node> OfferHelp;
    AudioClip RivalReaction;
    /// The stains on the fan, from index 1.
    Array<TexturePtr> BloodTexture;
    /// What the fan sprays on her clothes, from index 1; hers from the moment of contact.
    Array<TexturePtr> ZelvireBloodTextures;
    bool Reacted = false;
    float Timer = 0;
    int Phase = 0;

    void Update() override;

private:
    void Offer();
    void Begin();
    void Push();
    void Grind();
    void Stain(int stage);
};

/// The shoes left at the roof's edge, beside which she can forge a note.
class ShoePairScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, Note);

    void Start() override;
    void Update() override;
};

}  // namespace zv
