#pragma once

#include <memory>
#include <string>

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class Mesh;
class SkullScript;
class Texture;

/// The ritual circle. Ten sacrificed arms laid in it call the arm demon; five burned sacrifices on the ledger call the
/// flame demon.
class ArmDetectorScript : public Behaviour {
public:
    using MeshPtr = std::shared_ptr<const Mesh>;
    using TexturePtr = std::shared_ptr<Texture>;
    static constexpr int kArmsNeeded = 10, kSacrificesNeeded = 5;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(SkullScript, Skull);
    WIRED(Label, DemonSubtitle);
    WIRED(Sprite, Darkness);
    WIRED(AudioSource, MyAudio);
    Array<Ref<Node>> SpawnPoints;
    /// Index 0 is not used.
    Array<Ref<Node>> ArmArray = Array<Ref<Node>>(kArmsNeeded + 1);
    WIRED(Node, RiggedAccessory);
    WIRED(Node, DemonDress);
    WIRED(Node, RightFlame);
    WIRED(Node, LeftFlame);
    WIRED(Node, BloodProjector);
    /// Templates.
    WIRED(Node, SmallDarkAura);
    WIRED(Node, DemonArm);
    MeshPtr FlameDemonMesh;
    TexturePtr FaceTexture, CostumeTexture;
    AudioClip FlameDemonLine, FlameActivate, DemonMusic, DemonLine;

    bool SummonFlameDemon = false, SummonDemon = false;
    int CorpsesCounted = 0, Sacrifices = 0, ArmsSpawned = 0, Phase = 1, Arms = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Running() const { return SummonDemon || SummonFlameDemon; }
    int ArmIndex(const Node& arm) const;
    /// Takes the arm out of the count and the circle; each arm leaves once.
    void RemoveArm(int index);
    void CountSacrifices();
    bool IsOffering(const RagdollScript& body) const;
    void BeginRitual(bool& flag);
    void ArmRitual();
    void FlameRitual();
    void PlaceForSpeech();
    void SilenceSkull();
    void SpawnArms();
    void ReleaseAsDemon();
};

}  // namespace zv
