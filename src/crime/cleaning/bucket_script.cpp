/*
 * Runs a bucket through filling, mixing, carrying dumbbells, tripping and spilling. Update first
 * works out whether the bucket is within her reach, then offers its buttons, eases the look of its
 * contents and advances a flight. Full, Gasoline, Bleached and Bloodiness describe the liquid, and
 * whatever changes them has to raise UpdateAppearance for the surfaces to follow. A trip only sets
 * Fly; the liquid leaves in the first moving frame of Tumble, through Spill, which ends by calling
 * Empty.
 */
#include "crime/cleaning/bucket_script.h"

#include "crime/cleaning/washing.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/audio_clip_player.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

const Vec3 kFullScale{0.285f, 1, 0.17f}, kEmptyScale{0.235f, 1, 0.14f};
const Vec3 kThrow{0, 250, 150};
constexpr float kFullHeight = 0.2f, kFillRate = 5, kSettleSeconds = 2;
constexpr float kDipDistance = 0.55f, kSameFloor = 0.1f;
/// By `Use`.
constexpr const char* kUseLabels[] = {"", "     Pour Gasoline", "     Pour Bleach", "     Place Dumbbell",
                                      "     Remove Dumbbell"};

void EaseSurface(Renderer& surface, bool full, float speed) {
    surface.GetNode().EaseLocalScale(full ? kFullScale : kEmptyScale, kFillRate * speed);
    surface.GetNode().EaseLocalY(full ? kFullHeight : 0, kFillRate * speed);
    Ease(surface.GetMaterial().Tint.a, full ? 0.5f : 0, kFillRate);
}

}  // namespace

void BucketScript::Start() {
    for (const Ref<Renderer>& surface : {Water, Blood, Gas}) {
        surface->GetNode().SetLocalScale(kEmptyScale);
        surface->GetMaterial().Tint.a = 0;
    }
    // Makes slots 0 to 4 up front, since they are filled by index. The number in use is Dumbbells,
    // not the size of the array.
    Dumbbell.Resize(kMostDumbbells);
}

// Leaves Gasoline, Bleached and Bloodiness as they are, so a caller that pours something other
// than water sets its flag itself. Zeroing Timer gives the surfaces a full settling time.
void BucketScript::Fill() {
    Full = UpdateAppearance = true;
    Timer = 0;
}

void BucketScript::Empty() {
    // Gasoline goes with the rest: left set, water from the sink would pour as gasoline and never take bleach.
    Full = Bleached = Gasoline = false;
    UpdateAppearance = true;
    Bloodiness = Timer = 0;
    Sparkles->Stop();
}

void BucketScript::Update() {
    ZelvireScript& z = *Zelvire;
    UpdateAtHand();
    // During a dip the bucket slides to 0.55 in front of her and turns to face her, wherever it
    // stood.
    if (Facet<ZelvireActions>(z).Dipping && Facet<ZelvireHands>(z).Bucket == this) {
        GetNode().EasePosition(Facet<ZelvireMethods>(z).Position() +
                               Facet<Behaviour>(z).GetNode().Forward() * kDipDistance);
        GetNode().EaseToFace(Facet<ZelvireMethods>(z).Position());
    }
    UpdateButtons();
    if (Facet<ZelvireHands>(z).PickUp == PickUp) TripIfAsked();
    if (UpdateAppearance) ShowContents();
    // The flight waits until she holds no pick-up at all, not just until this bucket has left her
    // hands.
    if (!Facet<ZelvireHands>(z).PickUp && Fly) Tumble();
    // Its collider is off in her hand, and while a machine holds it.
    OfferIf(*Prompt, !Trap && PickUp->MyCollider->IsEnabled());
}

// Claims her Bucket slot when it is free and gives it up only if this bucket holds it. Of two
// buckets in reach, the first to claim it therefore keeps it until she moves away.
void BucketScript::UpdateAtHand() {
    ZelvireScript& z = *Zelvire;
    const Vec3 at = GetNode().Position(), her = Facet<ZelvireMethods>(z).Position();
    bool at_hand = Distance(at, her) < 1 && std::abs(at.y - her.y) < kSameFloor;
    // Looks for a wall between them, from just above the bucket's base to a point above her feet,
    // and only once the distance and height tests have passed.
    if (at_hand) at_hand = !Physics::Of(*this).LinecastStructure(at + kUp * kSameFloor, her + kUp);
    if (at_hand && !Facet<ZelvireHands>(z).Bucket) Facet<ZelvireHands>(z).Bucket = this;
    if (!at_hand && Facet<ZelvireHands>(z).Bucket == this) Facet<ZelvireHands>(z).Bucket = nullptr;
}

// What she holds decides. A pick-up allows pouring at most, a weapon can only be placed, and free
// hands can only take a dumbbell out. Bleach needs a full bucket with neither gasoline nor bleach
// in it.
BucketScript::Use BucketScript::OfferedUse() const {
    ZelvireScript& z = *Zelvire;
    if (Facet<ZelvireHands>(z).PickUp) {
        if (Facet<ZelvireHands>(z).PickUp->JerryCan && !Facet<ZelvireHands>(z).PickUp->Empty) return Use::PourGasoline;
        return Facet<ZelvireHands>(z).PickUp->Bleach && Full && !Gasoline && !Bleached ? Use::PourBleach : Use::None;
    }
    if (!Facet<ZelvireMethods>(z).Armed()) return Dumbbells > 0 ? Use::RemoveDumbbell : Use::None;
    // A full bucket takes no dumbbells, and neither does one that already has five.
    const bool fits = !Full && Dumbbells < kMostDumbbells;
    return fits && Facet<ZelvireMethods>(z).EquippedWeapon()->WeaponID == kDumbbellID ? Use::PlaceDumbbell : Use::None;
}

void BucketScript::UpdateButtons() {
    // Grade and bonus must both add up to 0 for the weight to stop her; a single dumbbell is then
    // enough.
    const bool too_heavy = Dumbbells > 0 && ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus == 0;
    Prompt->SetLabel(kPromptY, too_heavy ? "     Physical Stat Too Low" : "     Carry");
    if (too_heavy) Prompt->Refill(kPromptY);

    // Worked out once, so the label shown and the action taken agree. Its value also indexes
    // kUseLabels, so the two must keep the same order: PourBleach is 2, the third label.
    const Use use = OfferedUse();
    Prompt->HideButton[kPromptA] = use == Use::None;
    Prompt->SetLabel(kPromptA, kUseLabels[static_cast<int>(use)]);
    if (!Prompt->Fired()) return;
    switch (use) {
        case Use::PourGasoline:
            // Empties the can and marks the liquid before Fill, which doesn't touch Gasoline.
            Facet<ZelvireHands>(Zelvire).PickUp->Empty = Gasoline = true;
            Fill();
            return PlaySound("bottle_glug");
        case Use::PourBleach:
            Sparkles->Play();
            Bleached = true;
            return PlaySound("bottle_glug");
        case Use::PlaceDumbbell:
            return PlaceDumbbell();
        case Use::RemoveDumbbell:
            Facet<ZelvireMethods>(Zelvire).EmptyHands();
            // The release has to come first, because it switches the dumbbell's own prompt back on
            // before that prompt's fill is set.
            return ReleaseDumbbell().Prompt->SetFill(kPromptY, 0);
        case Use::None:
            return;
    }
}

void BucketScript::PlaceDumbbell() {
    // Fetched before EmptyHands, while it is still her equipped weapon.
    WeaponScript& weight = *Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    weight.SetEnabled(false);
    weight.Prompt->Withdraw();
    weight.MyCollider->SetEnabled(false);
    weight.MyRigidbody->Hold();
    // The old count is the free seat: with two inside, the third goes to Positions[2] and
    // Dumbbell[2], and the count becomes 3. Positions needs a node for each of the five.
    weight.GetNode().AttachTo(*Positions[Dumbbells], kZero, {90, 0, 0});
    Dumbbell[Dumbbells++] = weight;
    PlaySound("drop_metal");
}

// Undoes PlaceDumbbell for the one put in last. Dumbbells must be above 0, or the index would be
// -1. With three inside, it clears slot 2 and leaves two.
WeaponScript& BucketScript::ReleaseDumbbell() {
    WeaponScript& weight = *std::exchange(Dumbbell[--Dumbbells], nullptr);
    weight.GetNode().SetParent(nullptr);
    weight.SetEnabled(true);
    weight.Prompt->SetEnabled(true);
    weight.MyCollider->SetEnabled(true);
    weight.MyRigidbody->SetConstraints(Freeze::None);
    weight.MyRigidbody->Release();
    return weight;
}

void BucketScript::TripIfAsked() {
    ZelvireScript& z = *Zelvire;
    const bool moving = Input::Value(Axis::Horizontal) != 0 || Input::Value(Axis::Vertical) != 0;
    if (!Full || !moving || !Facet<ZelvireActions>(z).CanMove || !Input::Pressed(Button::RB)) return;
    Facet<ZelvireMethods>(z).EmptyHands();
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_bucketTrip_00");
    // Full goes now, but Gasoline and Bloodiness stay, because Spill still needs them to choose
    // its effect.
    Facet<ZelvireActions>(z).CanMove = Full = false;
    Facet<ZelvireActions>(z).Tripping = UpdateAppearance = Fly = true;
}

void BucketScript::ShowContents() {
    const float speed = Full ? FillSpeed : 1;
    EaseSurface(*Water, Full && !Gasoline, speed);
    EaseSurface(*Gas, Full && Gasoline, speed);
    // Bloodiness runs to 100, so 40 gives an alpha of 0.4. Blood tints a full bucket slowly and
    // fades faster from an empty one.
    Ease(Blood->GetMaterial().Tint.a, Bloodiness / 100, Full ? 1 : kFillRate);
    Blood->GetNode().SetLocalScale(Water->GetNode().LocalScale());
    // A hair above the water, so that the two surfaces don't flicker through each other.
    Blood->GetNode().SetLocalY(Water->GetNode().LocalPosition().y + 0.001f);
    // Easing goes on until Timer reaches 2, then stops until something raises UpdateAppearance
    // again.
    if (!Approach(Timer, kSettleSeconds)) return;
    UpdateAppearance = false;
    Timer = 0;
}

void BucketScript::Spill() {
    Node& node = GetNode();
    node.SetRotation(Facet<Behaviour>(Zelvire).GetNode().Rotation());
    // Must be chosen before Empty clears these fields. Blood comes before gasoline, so gasoline
    // with a Bloodiness of 50 spills as blood.
    const Node& liquid = Bloodiness >= kBloodyWater ? *BloodSpillEffect : Gasoline ? *GasSpillEffect : *SpillEffect;
    // From a door the liquid is pitched 90 degrees, and the bucket gets no throw of its own.
    Instantiate(liquid, node.Position() + (node.Forward() + kUp) * 0.5f, Trap ? Euler(90, 0, 0) : node.Rotation());
    Empty();
    if (Trap) return;
    PickUp->MyRigidbody->AddRelativeForce(kThrow);
    node.Translate(kForward * 0.5f);
}

void BucketScript::Tumble() {
    // With no time passing, Rotate would stay 0 and the liquid would spill again each frame.
    if (Time::Delta() == 0) return;
    // Zero marks the first frame of a flight, which is why Rotate is reset at the end.
    if (Rotate == 0) Spill();
    const float before = Rotate;
    const bool upright = Approach(Rotate, 360, 360);
    // Rotate holds the total, so the node turns by the difference: 7 degrees when it goes from 90
    // to 97.
    GetNode().Rotate({Rotate - before, 0, 0});
    if (!upright) return;
    Rotate = 0;
    Trap = Fly = false;
}

void BucketScript::OnCollisionEnter(const Contact& contact) {
    const Ref<StudentScript> student = Dropped ? contact.Other.GetNode().Get<StudentScript>() : nullptr;
    if (!student || contact.Other.GetNode().Layer() != kStudentLayer) return;
    AudioClipPlayer::Play("bucket_clang", GetNode().Position(), 5, 20);
    while (Dumbbells > 0) ReleaseDumbbell();
    // One drop strikes one student; later contacts find no student and return.
    Dropped = false;
    Facet<StudentFate>(student).DeathType = DeathType::Weapon;
    Facet<StudentMethods>(student).BecomeRagdoll();
}

}  // namespace zv
