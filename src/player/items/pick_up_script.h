#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class BloodCleanerScript;
class BodyPartScript;

/// Something that she can carry, one at a time. `AddCarried` builds one.
class PickUpScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    Array<Ref<OutlineScript>> Outline;
    Ref<ZelvireScript> Zelvire;
    Ref<ClockScript> Clock;

    // What it is.
    Ref<BloodCleanerScript> BloodCleaner;
    Ref<BodyPartScript> BodyPart;
    Ref<BucketScript> Bucket;
    bool Blowtorch = false, Clothing = false, JerryCan = false, Garbage = false, Bleach = false;
    /// Suspicious, except at cleaning time.
    bool CleaningProduct = false;
    bool Suspicious = false, Evidence = false;
    /// A jerry can that has been poured out.
    bool Empty = false;
    /// Portions left.
    int Food = 0;
    Array<Ref<Node>> FoodPieces;

    // How she holds it.
    Vec3 HoldPosition{0}, HoldRotation{0};
    int CarryAnimID = 0;
    bool LeftHand = false;
    /// It is heavy, and she lifts it with both hands.
    bool Weight = false;
    /// Its prompt stays while she holds it.
    bool Usable = false;

    // How it lies.
    Freeze OriginalConstraints = Freeze::None;
    Vec3 OriginalScale{1};
    Color EvidenceColor, OriginalColor;
    /// It is put down upright.
    bool LockRotation = false;
    /// It is in her way.
    bool CanCollide = false;

    bool BeingLifted = false, Dumped = false;
    float KinematicTimer = 0, DumpTimer = 0;

    void BePickedUp();
    /// A `Dumped` one falls into the incinerator.
    void Drop();
    /// Gives its outline the colour of a thing that lies about.
    void ShowOutline();

    void OnCreate() override;
    void LateUpdate() override;

private:
    void StartLifting();
    void UpdateLifting();
    void Burn();
};

}  // namespace zv
