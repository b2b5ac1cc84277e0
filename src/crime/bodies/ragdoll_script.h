#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class BloodPoolSpawnerScript;

enum class RagdollDumpType { None, Incinerator, TranqCase, WoodChipper };

/// A student's body, dead or asleep. It is disabled while the student is up and about; `BecomeRagdoll` hands it the
/// student's state and enables it.
class RagdollScript : public Behaviour {
public:
    /// After she has moved, so that a carried body never trails behind her.
    static constexpr int kOrder = 50;

    // Set on the student's template.
    Ref<StudentScript> Student;
    /// The body's own prompt, at its hips.
    Ref<PromptScript> Prompt;
    Ref<BloodPoolSpawnerScript> BloodPoolSpawner;
    Ref<Collider> BloodSpawnerCollider;
    Ref<SkinnedMeshRenderer> MyRenderer;
    Ref<Animation> CharacterAnimation;
    /// Paired, by `RagdollPart`.
    Array<Ref<Rigidbody>> AllRigidbodies;
    Array<Ref<Collider>> AllColliders;
    /// The four limbs that it can be dragged by.
    Array<Ref<Rigidbody>> Rigidbodies;
    Array<Ref<Node>> Limb;
    Array<Vec3> LimbAnchor;
    /// By `BodyPartType`.
    Array<Ref<Node>> SpawnPoints, BodyParts;
    Ref<Node> RightEye, LeftEye, Head, Character, Zs;
    /// The bone that holds the hips, which no clip moves.
    Ref<Node> PelvisRoot;
    /// The room that walkers leave round it while it lies on the ground, so that nobody runs across it.
    Ref<NavObstacle> Obstacle;
    /// Lets the hair fall as the head hangs, while it is carried.
    Ref<HangingChains> Hair;
    std::string DumpedAnim, LiftAnim, IdleAnim, WalkAnim, RunAnim;

    // Handed over by the student.
    Ref<ZelvireScript> Zelvire;
    Ref<PoliceScript> Police;
    Ref<DetectionMarkerScript> DetectionMarker;
    Vec3 RightEyeOrigin{0}, LeftEyeOrigin{0};
    float EyeShrink = 0;
    int StudentID = 0;
    bool Male = false, Nemesis = false;

    // How it came to lie here.
    bool Tranquil = false, Poisoned = false, Drowned = false, Electrocuted = false, Pushed = false, Suicide = false;
    bool MurderSuicide = false, Decapitated = false, Burning = false, Burned = false, Sacrifice = false;
    /// It was entered in the ledger while the student still stood.
    bool Disturbing = false;

    // What has been done with it.
    Ref<IncineratorScript> Incinerator;
    Ref<WoodChipperScript> WoodChipper;
    Ref<TranqCaseScript> TranqCase;
    /// The hiding volume that it lies in.
    Ref<Collider> HideCollider;
    Ref<Node> NearestLimb;
    RagdollDumpType DumpType = RagdollDumpType::None;
    int LimbID = 0;
    /// It is one of her `NearBodies`.
    bool AddingToCount = false;
    /// It is one of the ledger's `HiddenCorpses`.
    bool Hidden = false;
    bool Carried = false, Dragged = false, Falling = false, Settled = false, Dumped = false, Dismembered = false;
    bool Cauterizable = false, Cauterized = false, StopAnimation = true;
    float SettleTimer = 0, DumpTimer = 0, FallTimer = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void PickNearestLimb();
    void StopDragging();
    /// Lets it drop from her arms.
    void Fall();
    /// Starts it on its way into what `DumpType` names.
    void Dump();
    /// Takes a body that has been disposed of out of the scene. It stays in the ledger until `RemoveCorpse`.
    void Remove();
    /// Replaces it with six parts.
    void Dismember();

    /// Takes the bones back from physics, for clips to move; they glide from where they lie.
    void TakeUp();
    /// Its hips; the node itself stays where the student fell.
    Vec3 Position() const;
    /// Stops it counting among her `NearBodies`, if it does.
    void LeaveNearBodies();
    /// Stops it counting among the ledger's `HiddenCorpses`, if it does.
    void Unhide();

private:
    void SetLimp(bool limp);
    void GlideIntoPose();
    void FollowCarrier();
    void LetGoOfJoints();
    void UpdateLying();
    void UpdateDumping();
    void UpdateBurning();
    void ThudOnLanding();
    void AnswerPrompt();
    void Cauterize();
    void BeginDismembering();
    void BeginDragging();
    void BeginLifting();
    void OfferCarrying();
    bool IsBleeding() const;

    struct BonePose {
        Vec3 Rest;
        Quat Lying;
    };
    /// By `RagdollPart`. The hips' rotation is in the world.
    Array<BonePose> bones_;
    Vec3 lying_hips_{0};
    /// How far a body that was taken up has got into its clip's pose.
    float glide_ = 1;
    bool plunging_ = false;
};

}  // namespace zv
