/*
 * Runs the dumpster's lid and the disappearance of a body in it. The fall checker is active only
 * while the lid is open, a roof push is under way and the dumpster stands at the disposal spot; it
 * catches a ragdoll, guides it down and hands its node to the lid as Corpse. Garbage thrown on top
 * then sets Fill, and Cover raises the debris over several frames before it destroys the body and
 * clears it from the police records.
 */
#include "crime/disposal/dumpster_lid_script.h"

#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/hiding/hide_collider_script.h"
#include "crime/hiding/lid.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_rig.h"
#include "engine/physics/rigidbody.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/open_label.h"

namespace zv {
namespace {

constexpr float kOpenAngle = -115;
constexpr float kTolerance = 0.05f;
/// How far below the roof a body is inside the dumpster.
constexpr float kCaughtDepth = 10.5f;
constexpr float kFastestLanding = 5;

}  // namespace

void DumpsterLidScript::Start() {
    FallChecker->SetActive(false);
    Prompt->HideButton[kPromptY] = true;
}

bool DumpsterLidScript::IsUnderDisposalSpot() const {
    // With the spot at 10, a dumpster at 10.04 counts as in place and one at 10.06 does not.
    return std::abs(GetNode().Position().z - DisposalSpot) < kTolerance;
}

void DumpsterLidScript::Update() {
    if (Prompt->Fired(kPromptA)) {
        Open = !Open;
        Prompt->SetLabel(kPromptA, OpenLabel(Open));
        MyAudio->Play("dumpster_lid");
    }
    // This is a copy of the reference, so the garbage can still be reached and destroyed after
    // EmptyHands.
    const Ref<PickUpScript> held = Facet<ZelvireHands>(Zelvire).PickUp;
    // Fill is part of the test so that no second load is used up while the first is still rising.
    const bool can_cover = Open && Corpse && !Fill && held && held->Garbage;
    Prompt->HideButton[kPromptY] = !can_cover;
    if (Prompt->Fired(kPromptY) && can_cover) {
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        held->GetNode().Destroy();
        MyAudio->Play("garbage_tip");
        Fill = true;
    }
    FallChecker->SetActive(Open && Facet<ZelvireState>(Zelvire).RoofPush && IsUnderDisposalSpot());
    if (SwingLid(Rotation, Open ? kOpenAngle : 0)) Hinge->SetLocalEulerAngles({Rotation, 0, 0});
    if (Fill) Cover();
}

void DumpsterLidScript::Cover() {
    GarbageDebris->SetActive(true).EaseLocalY(1);
    // Easing slows down as it nears its goal, so 0.99 counts as arrived and the height is then set
    // to exactly 1.
    if (GarbageDebris->LocalPosition().y <= 0.99f) return;
    GarbageDebris->SetLocalY(1);
    Fill = false;
    if (!Corpse) return;
    RagdollScript& body = *Corpse->Get<RagdollScript>();
    PoliceScript& police = *Facet<ZelvireSchool>(Zelvire).Police;
    police.SuicideScene = police.Suicide = false;
    body.Remove();
    police.RemoveCorpse(body);
    // The node goes last, because the calls above still work on the body. Emptying Corpse in the
    // same step keeps the next frame from offering to cover it again.
    std::exchange(Corpse, nullptr)->Destroy();
}

void FallCheckerScript::OnTriggerEnter(Collider& other) {
    const Ref<RagdollScript> body = CorpseOf(other);
    // While one body is being guided, further entries are ignored, those of its own other limbs
    // included.
    if (Ragdoll || !body || body->Hidden) return;
    Ragdoll = body;
    body->Prompt->Withdraw();
    body->BloodPoolSpawner->SetEnabled(false);
    HideCorpse(*body, *MyCollider);
    Dumpster->Corpse = body->GetNode();
}

void FallCheckerScript::Update() {
    if (!Ragdoll) return;
    Node& hips = Ragdoll->AllRigidbodies[kRagdollHips]->GetNode();
    const float height = hips.Position().y;
    // With the ragdoll's own node at a height of 12, the body has landed once its hips are below
    // 1.5.
    const bool landed = height < Ragdoll->GetNode().Position().y - kCaughtDepth;
    // It lies on its back along the dumpster with its limbs drawn in, so that none catches on the rim.
    for (const Ref<Rigidbody>& bone : Ragdoll->AllRigidbodies) {
        const float speed = bone->Velocity().y;
        bone->GetNode().SetLocalRotation(kNoRotation);
        // Only the vertical speed is kept, so the body cannot drift sideways. In the landing frame
        // a bone falling at 8 is slowed to 5, while one falling at 3 keeps its speed.
        bone->SetVelocity(kUp * (landed ? std::max(speed, -kFastestLanding) : speed));
    }
    // The hips keep their own height but take x and z from the dumpster. This must follow the
    // loop, which has just reset their rotation along with that of the other bones.
    hips.SetPose(WithY(Dumpster->GetNode().Position(), height), Euler(-90, 0, 0));
    if (!landed) return;
    Dumpster->MyAudio->Play("dumpster_crash");
    Ragdoll = nullptr;
}

}  // namespace zv
