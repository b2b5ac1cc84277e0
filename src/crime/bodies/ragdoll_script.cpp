/*
 * Runs a body from the time it is enabled until it is removed. Start gives the bones to physics;
 * each Update handles settling, falling and burning and goes through either UpdateDumping or
 * UpdateLying, and LateUpdate then poses a carried body. StopAnimation tells who owns the bones:
 * while it is set they are limp, and TakeUp clears it, records how they lie and lets GlideIntoPose
 * blend them into the clip. Shared counts are paired with a flag on the body, so that each is
 * taken back once.
 */
#include "crime/bodies/ragdoll_script.h"

#include <algorithm>

#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/disposal/incinerator_script.h"
#include "crime/disposal/wood_chipper_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/animation/hanging_chains.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_rig.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widget.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/crime_clips.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/layers.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_school.h"

namespace zv {
namespace {

constexpr float kSettleSeconds = 5;
constexpr float kFallSeconds = 2;
/// A student who is pushed off the roof bleeds only after landing.
constexpr float kPushedBleedDelay = 5;
constexpr float kPlungeSpeed = 1.5f, kLandedSpeed = 0.3f;
constexpr float kGlideSeconds = 0.6f;
constexpr Color kCharred{0.1f, 0.1f, 0.1f, 1};
constexpr float kCharringSpeed = 0.1f;
constexpr float kSacrificeReach = 1.5f;

constexpr int kCharredMaterials = 3;

// Moves the tint one step towards the charred colour and returns true once it is there. The step
// is made on a copy, which is then written back.
bool Char(Material& material) {
    Vec4 colour = material.Tint.Rgba();
    const bool charred = Approach(colour, kCharred.Rgba(), kCharringSpeed);
    material.Tint = {colour.r, colour.g, colour.b, colour.a};
    return charred;
}

}  // namespace

void RagdollScript::Start() {
    Physics::Of(*this).IgnoreLayerCollision(kBodyLayer, kProtagonistLayer);
    Zs->SetActive(Tranquil);
    if (!Tranquil && !Poisoned && !Drowned && !Electrocuted && !Burning) {
        BloodPoolSpawner->GetNode().SetActive(true);
        if (Pushed) BloodPoolSpawner->Timer = kPushedBleedDelay;
    }
    // Rest positions are taken before the body goes limp, because physics may stretch the joints
    // from then on. TakeUp restores them.
    for (const Ref<Rigidbody>& bone : AllRigidbodies) bones_.Add({bone->GetNode().LocalPosition(), kNoRotation});
    if (StopAnimation) CharacterAnimation->Stop();
    SetLimp(true);
    Prompt->GetNode().SetActive(true);
    Prompt->SetEnabled(true);
    OfferCarrying();
}

Vec3 RagdollScript::Position() const {
    return AllRigidbodies[kRagdollHips]->GetNode().Position();
}

void RagdollScript::Update() {
    const bool left_alone = !Dragged && !Carried && !Settled && !Facet<ZelvireEggs>(Zelvire).PK &&
                            !Facet<StudentSchool>(Student).StudentManager->NoGravity;
    if (Obstacle) Obstacle->SetEnabled(!Dragged && !Carried && !Dumped && !Dismembered);
    // Only a body over her shoulder hangs; on the ground the hair would sink into the floor.
    if (Hair) Hair->SetEnabled(Carried);
    // The timer advances only while the body is left alone; otherwise it pauses without being
    // reset. Once it passes, the bones turn kinematic and lose their colliders until something
    // makes the body limp again.
    if (left_alone && TimerPassed(SettleTimer, kSettleSeconds)) {
        SetLimp(false);
        Settled = true;
    }
    if (!Settled) ThudOnLanding();
    // The reference is dropped when the fade is complete, so the marker is not touched afterwards.
    if (DetectionMarker && DetectionMarker->Tex->FadeTo(0, 10)) DetectionMarker = nullptr;

    Dumped ? UpdateDumping() : UpdateLying();

    // The volume it lay in is gone, so it no longer counts as hidden.
    if (Hidden && !HideCollider) Unhide();
    if (Falling && TimerPassed(FallTimer, kFallSeconds)) {
        BloodSpawnerCollider->SetEnabled(true);
        Falling = false;
        FallTimer = 0;
    }
    if (Burning) UpdateBurning();
    if (Burned)
        Sacrifice =
            Facet<StudentSchool>(Student).StudentManager->SacrificeSpot->DistanceTo(Position()) < kSacrificeReach;
}

void RagdollScript::ThudOnLanding() {
    const float speed = -AllRigidbodies[kRagdollHips]->Velocity().y;
    // Two speeds make one thud per fall: going down at 4, then 1, then 0.2, it sounds at 0.2. A
    // body that never falls faster than 1.5 makes none.
    if (speed > kPlungeSpeed) plunging_ = true;
    if (speed < kLandedSpeed && std::exchange(plunging_, false)) AudioClipPlayer::Play("body_lands", Position(), 2, 20);
}

void RagdollScript::UpdateBurning() {
    // Limits the loop to the materials there are: with two, only slot 1 is charred here. Slot 0 is
    // left for the end, as its result decides when the burning is over.
    const int charred = std::min(MyRenderer->Materials.Size(), kCharredMaterials);
    for (int slot = 1; slot < charred; ++slot) Char(MyRenderer->GetMaterial(slot));
    if (const Ref<Renderer> hair = Facet<StudentBody>(Student).Cosmetic->HairRenderer) Char(hair->GetMaterial());
    if (!Char(MyRenderer->GetMaterial())) return;
    Burning = false;
    Burned = true;
}

void RagdollScript::OnDisable() {
    // Update sets both of these each frame but no longer runs once the body is disabled, so they
    // would stay as they were.
    if (Obstacle) Obstacle->SetEnabled(false);
    if (Hair) Hair->SetEnabled(false);
}

void RagdollScript::LateUpdate() {
    if (!Male) {
        for (const auto& [eye, origin] : {std::pair(RightEye, RightEyeOrigin), std::pair(LeftEye, LeftEyeOrigin)}) {
            // Worked out from the stored origin, so the shift does not add up over frames. An
            // EyeShrink of 1 halves the eye's width and height and moves it by 0.01, the two eyes
            // in opposite directions.
            eye->SetLocalZ(origin.z + (eye == RightEye ? 0.01f : -0.01f) * EyeShrink);
            eye->SetLocalScale({1 - 0.5f * EyeShrink, 1 - 0.5f * EyeShrink, 1});
        }
    }
    if (Decapitated) Head->SetLocalScale(0);
    if (Facet<ZelvireHands>(Zelvire).Ragdoll == GetNode() && Facet<ZelvireMotion>(Zelvire).DumpTimer < 1 && Carried)
        FollowCarrier();
    // Comes last, as it blends towards the pose that the carrier and the clips have given the
    // bones this frame.
    if (glide_ < 1) GlideIntoPose();
}

void RagdollScript::FollowCarrier() {
    GetNode().PlaceAt(Facet<Behaviour>(Zelvire).GetNode());
    Animation& hers = *Facet<ZelvireRig>(Zelvire).CharacterAnimation;
    if (Facet<ZelvireActions>(Zelvire).Lifting) {
        // Copying the time of her clip keeps the body in step with her hands; left to itself it
        // could drift.
        CharacterAnimation->State(LiftAnim).Time = hers[kLiftClip].Time;
        return;
    }
    const bool moving = Facet<ZelvireActions>(Zelvire).CanMove &&
                        (Facet<ZelvireMotion>(Zelvire).v != 0 || Facet<ZelvireMotion>(Zelvire).h != 0);
    CharacterAnimation->CrossFade(!moving ? IdleAnim : Input::Held(Button::LB) ? RunAnim : WalkAnim);
    // All three clips are timed, not just the one chosen, so a cross-fade mixes poses that each
    // match hers.
    CharacterAnimation->State(IdleAnim).Time = hers[Facet<ZelvireAnims>(Zelvire).CarryIdleAnim].Time;
    CharacterAnimation->State(WalkAnim).Time = hers[Facet<ZelvireAnims>(Zelvire).CarryWalkAnim].Time;
    CharacterAnimation->State(RunAnim).Time = hers[Facet<ZelvireAnims>(Zelvire).CarryRunAnim].Time;
}

// Limp bones are moved by physics and collide; otherwise they are kinematic and their colliders
// are off. Both lists are read with one index, so they must be equally long.
void RagdollScript::SetLimp(bool limp) {
    for (int part = 0; part < AllRigidbodies.Size(); ++part) {
        AllRigidbodies[part]->SetKinematic(!limp);
        AllRigidbodies[part]->UseGravity = !Facet<StudentSchool>(Student).StudentManager->NoGravity;
        AllColliders[part]->SetEnabled(limp);
    }
}

void RagdollScript::TakeUp() {
    // A body already taken up is left alone, so Dump can call this on a carried one without
    // restarting the glide.
    if (!std::exchange(StopAnimation, false)) return;
    SetLimp(false);
    for (int part = 0; part < bones_.Size(); ++part) {
        Node& bone = AllRigidbodies[part]->GetNode();
        // The hips are kept in world space because the node above them jumps to the carrier; the
        // other bones are kept relative to their parents.
        bones_[part].Lying = part == kRagdollHips ? bone.Rotation() : bone.LocalRotation();
        // Joints give a little under strain, and clips only turn the limbs.
        if (part != kRagdollHips) bone.SetLocalPosition(bones_[part].Rest);
    }
    lying_hips_ = Position();
    glide_ = 0;
}

void RagdollScript::GlideIntoPose() {
    // Advances even when the pose is not applied, so a glide cut short by a fall runs out unseen.
    // After 0.3 of the 0.6 seconds it stands at 0.5, halfway between lying and clip.
    Approach(glide_, 1, 1 / kGlideSeconds);
    if (StopAnimation) return;
    const float share = SmoothStep(glide_);
    for (int part = 0; part < bones_.Size(); ++part) {
        Node& bone = AllRigidbodies[part]->GetNode();
        if (part == kRagdollHips) {
            bone.SetPose(Lerp(lying_hips_, bone.Position(), share), Slerp(bones_[part].Lying, bone.Rotation(), share));
        } else {
            bone.SetLocalRotation(Slerp(bones_[part].Lying, bone.LocalRotation(), share));
        }
    }
}

void RagdollScript::Dump() {
    if (DumpType == RagdollDumpType::WoodChipper) WoodChipper = Facet<ZelvireSchool>(Zelvire).WoodChipper;
    if (DumpType == RagdollDumpType::TranqCase) TranqCase = Facet<ZelvireSchool>(Zelvire).TranqCase;
    if (DumpType == RagdollDumpType::Incinerator) {
        Incinerator = Facet<ZelvireSchool>(Zelvire).Incinerator;
        // Only the incinerator stops the spawner here; the other two destinations leave it as it
        // is.
        BloodPoolSpawner->SetEnabled(false);
    }
    Prompt->Withdraw();
    LetGoOfJoints();
    TakeUp();
    // Sends the following updates to UpdateDumping, so the prompt is no longer answered.
    Dumped = true;
}

void RagdollScript::UpdateDumping() {
    ClipState& clip = CharacterAnimation->CrossFade(DumpedAnim);
    // True only before the timer has advanced, so the clip skips ahead once and is not set back on
    // later frames.
    if (DumpTimer == 0 && Facet<ZelvireState>(Zelvire).Carrying) clip.Time = kDisposeFromShoulder;
    DumpTimer += Time::Delta();
    if (!clip.Finished()) return;

    if (DumpType == RagdollDumpType::TranqCase) {
        TranqCase->Open = false;
        // The sleeper stays active in the case, so this is reached on every later frame too;
        // LeaveNearBodies does nothing after the first time.
        return LeaveNearBodies();
    }
    if (DumpType == RagdollDumpType::WoodChipper) {
        WoodChipper->VictimID = StudentID;
    } else {
        // Whatever is neither case nor chipper is taken for the incinerator, so DumpType must be
        // set before Dump. Remove switches the node off straight after, which keeps the corpse
        // from being counted twice.
        ++Incinerator->Corpses;
        Incinerator->CorpseList.Add(StudentID);
    }
    Remove();
}

void RagdollScript::Remove() {
    LeaveNearBodies();
    Unhide();
    if (Poisoned) Police->PoisonScene = false;
    GetNode().SetActive(false);
}

void RagdollScript::LeaveNearBodies() {
    // The flag is cleared along with the count, so repeated calls from distance, dumping and
    // removal subtract only once.
    if (std::exchange(AddingToCount, false)) --Facet<ZelvireMotion>(Zelvire).NearBodies;
}

void RagdollScript::Unhide() {
    if (std::exchange(Hidden, false)) --Police->HiddenCorpses;
}

}  // namespace zv
