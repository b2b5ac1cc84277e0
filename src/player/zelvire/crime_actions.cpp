// Her actions with bodies, and the fights that she does not start.

#include "crime/bodies/ragdoll_script.h"
#include "crime/disposal/incinerator_script.h"
#include "crime/disposal/wood_chipper_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/attacks/kill.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/busy_blocks.h"
#include "player/zelvire/crime_clips.h"
#include "player/zelvire/zelvire_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

/// She steps up to the spot for this long before a disposal's clip begins.
constexpr float kApproachSeconds = 1;
// The clip time at which she lets go on the roof; until then the body is held to her place.
constexpr float kDropReleaseTime = 4.5f;
/// How far ahead of her the saw's blade meets a body lying on the floor.
constexpr float kSawReach = 0.6f;

// Needs a body in Ragdoll, so the blocks below clear that pointer only after their last use of it.
RagdollScript& BodyOf(const ZelvireScript& zelvire) {
    return *zelvire.Ragdoll->Get<RagdollScript>();
}

// Any type other than the incinerator and the wood chipper leads to the case.
const Node& MachineOf(const ZelvireScript& zelvire, RagdollDumpType type) {
    if (type == RagdollDumpType::Incinerator) return zelvire.Incinerator->GetNode();
    return type == RagdollDumpType::WoodChipper ? zelvire.WoodChipper->GetNode() : zelvire.TranqCase->GetNode();
}

/// Tells whether she has had the time to reach her spot.
bool StepUp(ZelvireScript& zelvire, const Vec3& spot, const Vec3& facing) {
    zelvire.GetNode().EaseToFace(facing);
    zelvire.MoveTowardsTarget(spot);
    // A timer at zero marks the first frame, so this has to stand before TimerPassed. With a body
    // already on her shoulder, the clip starts at 2.5 and skips the part before. Each disposal
    // must put DumpTimer back to zero when it ends, or the next would begin without the walk and
    // without this skip.
    if (zelvire.DumpTimer == 0 && zelvire.Carrying)
        zelvire.CharacterAnimation->State(kDisposeClip).Time = kDisposeFromShoulder;
    return TimerPassed(zelvire.DumpTimer, kApproachSeconds);
}

/// Beside the middle of a body, on her side of it, clear of its legs and head.
Vec3 SawingSpot(const RagdollScript& body, const Vec3& her) {
    // Worked out at her own height, so that she is not drawn up or down towards the body.
    const Vec3 middle = WithY(body.Position(), her.y);
    const Vec3 along = Flat(body.Head->Position() - body.Position());
    // A quarter turn from the line between the body's position and its head. With the head towards
    // +z this gives +x. If she stands at x = -0.8 from the middle, the dot product below is
    // negative, the side flips to -x, and her spot is 0.6 out on that side.
    Vec3 side = Normalized(Vec3(along.z, 0, -along.x));
    // With the head straight above or below the middle, no flat direction is left, so the
    // direction towards her takes its place.
    if (side == kZero) side = Normalized(her - middle);
    if (glm::dot(side, her - middle) < 0) side = -side;
    return middle + side * kSawReach;
}

/// Puts the body into a machine or the case, and tells whether that is done.
bool Dispose(ZelvireScript& zelvire, bool& action, RagdollDumpType type, const Vec3& spot) {
    // Runs once a frame through three stages: the walk, the clip and the clearing up. False means
    // that it has to be called again; the callers set the state of their machine only on true.
    if (!StepUp(zelvire, spot, MachineOf(zelvire, type).Position())) return false;
    // This line is reached on each frame of the clip, so a body that is already dumped is not
    // handed over again.
    if (!BodyOf(zelvire).Dumped) zelvire.DumpRagdoll(type);
    if (!zelvire.CharacterAnimation->CrossFade(kDisposeClip).Finished()) return false;
    zelvire.EndAction(action);
    zelvire.Dragging = false;
    zelvire.Ragdoll = nullptr;
    zelvire.StopCarrying();
    zelvire.DumpTimer = 0;
    return true;
}

void WinStruggle(ZelvireScript& zelvire, StudentScript& loser) {
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade(
        Facet<StudentIdentity>(loser).Teacher ? "f02_teacherStruggleWinA_00" : "f02_struggleWinA_00");
    Node& weapon = zelvire.EquippedWeapon()->GetNode();
    // The weapon turns back to its resting pose: against a teacher from the start of the clip,
    // against a student only in the last second and more than three times as fast.
    if (Facet<StudentIdentity>(loser).Teacher || clip.Time > clip.Length() - 1)
        weapon.SetLocalRotation(Slerp(weapon.LocalRotation(), kNoRotation,
                                      Clamp01(Time::Delta() * (Facet<StudentIdentity>(loser).Teacher ? 1 : 3.33333f))));

    constexpr float kTeacherBlows[] = {0.8f, 1.3f, 2.1f}, kStudentBlows[] = {1.3f};
    const auto blows = Facet<StudentIdentity>(loser).Teacher ? std::span<const float>(kTeacherBlows) : kStudentBlows;
    // StrugglePhase counts the blows landed and so points at the next one. Against a teacher, at
    // 1.0 second the blow at 0.8 has landed and phase 1 waits for 1.3; after the third, the size
    // test stops it. Only the first blow makes her bloody and costs her sanity.
    if (zelvire.StrugglePhase < std::ssize(blows) && clip.Time > blows[zelvire.StrugglePhase]) {
        Instantiate(*Facet<StudentBody>(loser).StabBloodEffect, Facet<StudentIdentity>(loser).Teacher
                                                                    ? weapon.Position()
                                                                    : Facet<StudentBody>(loser).Head->Position());
        if (zelvire.StrugglePhase++ == 0) {
            GetBloody(zelvire);
            LoseSanity(zelvire);
        }
    }
    if (clip.Time <= clip.Length()) return;

    zelvire.MyController->SetRadius(kHerRadius);
    zelvire.CharacterAnimation->CrossFade(zelvire.IdleAnim);
    zelvire.ShoulderCamera->Struggle = zelvire.Struggling = false;
    zelvire.StrugglePhase = 0;
    // The chase is called off only if the loser was the one chasing her; any other pursuer stays
    // set.
    if (zelvire.Pursuer == Facet<Behaviour>(loser)) {
        zelvire.Pursuer = nullptr;
        zelvire.Chased = false;
    }
    Facet<StudentMethods>(loser).BecomeRagdoll();
    Facet<StudentFate>(loser).DeathType = DeathType::Weapon;
}

}  // namespace

namespace busy {

void FeedIncinerator(ZelvireScript& zelvire) {
    IncineratorScript& incinerator = *zelvire.Incinerator;
    // The offset follows the world's axes and not the incinerator's own, so it suits only the way
    // the machine is placed now. FillCase does the same with its spot.
    const Vec3 spot = incinerator.GetNode().Position() - kRight * 2.0f;
    if (!Dispose(zelvire, zelvire.Dumping, RagdollDumpType::Incinerator, spot)) return;
    incinerator.Prompt->SetEnabled(true);
    incinerator.Ready = true;
    incinerator.Open = false;
}

void FeedChipper(ZelvireScript& zelvire) {
    WoodChipperScript& chipper = *zelvire.WoodChipper;
    if (!Dispose(zelvire, zelvire.Chipping, RagdollDumpType::WoodChipper, chipper.DumpPoint->Position())) return;
    // Only now, with a body inside, does the prompt trade its Y button for A.
    chipper.Prompt->HideButton[kPromptA] = false;
    chipper.Prompt->HideButton[kPromptY] = true;
    chipper.Occupied = true;
    chipper.Open = false;
}

void FillCase(ZelvireScript& zelvire) {
    const Vec3 spot = zelvire.TranqCase->GetNode().Position() + kRight * 1.4f;
    // Dispose ends TranquilHiding alone; Dumping is a separate flag and has to be cleared here.
    if (Dispose(zelvire, zelvire.TranquilHiding, RagdollDumpType::TranqCase, spot)) zelvire.Dumping = false;
}

void DropFromRoof(ZelvireScript& zelvire) {
    // CurrentRagdoll keeps hold of the body, so that the frames after the release can still reach
    // it when Ragdoll is empty.
    if (zelvire.Ragdoll) zelvire.CurrentRagdoll = BodyOf(zelvire);
    RagdollScript& body = *zelvire.CurrentRagdoll;
    if (!StepUp(zelvire, zelvire.DropSpot->Position(), zelvire.DropSpot->TransformPoint(kForward))) return;

    if (zelvire.Ragdoll && body.PelvisRoot) {
        Node& root = *body.PelvisRoot;
        root.SetLocalEulerAngles(WithY(root.LocalEulerAngles(), 0));
        root.SetLocalZ(0);
    }
    WatchHips(zelvire);
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade(kDisposeClip);
    // Up to the mark, the body takes over her clip's time and her place on every frame, which
    // keeps the two figures in step. Past it, StopCarrying is called on each frame until the clip
    // ends, so it has to bear being repeated.
    if (clip.Time >= kDropReleaseTime) {
        zelvire.StopCarrying();
    } else {
        body.TakeUp();
        body.CharacterAnimation->CrossFade(body.DumpedAnim).Time = clip.Time;
        body.GetNode().PlaceAt(zelvire.GetNode());
    }
    if (!clip.Finished()) return;
    StopWatchingHips(zelvire);
    zelvire.EndAction(zelvire.Dropping);
    zelvire.DumpTimer = 0;
}

void Lift(ZelvireScript& zelvire) {
    Animation& animation = *zelvire.CharacterAnimation;
    if (!animation.Finished(zelvire.HeavyWeight ? "f02_heavyWeightLift_00" : kLiftClip)) return;
    if (zelvire.HeavyWeight) animation[zelvire.CarryAnims[0]].Weight = 1;
    zelvire.IdleAnim = zelvire.HeavyWeight ? zelvire.HeavyIdleAnim : zelvire.CarryIdleAnim;
    zelvire.WalkAnim = zelvire.HeavyWeight ? zelvire.HeavyWalkAnim : zelvire.CarryWalkAnim;
    zelvire.RunAnim = zelvire.CarryRunAnim;
    // A heavy body does not count as carried, so StepUp plays the disposal clip from where it
    // stands and does not jump to the shoulder.
    zelvire.Carrying = !zelvire.HeavyWeight;
    zelvire.EndAction(zelvire.Lifting);
}

void Dismember(ZelvireScript& zelvire) {
    // The prompt reaches further than the saw, so she kneels at the body's side.
    const Vec3 middle = WithY(BodyOf(zelvire).Position(), zelvire.Position().y);
    zelvire.MoveTowardsTarget(SawingSpot(BodyOf(zelvire), zelvire.Position()));
    zelvire.GetNode().EaseToFace(middle);
    // Held here on every frame of the sawing; OrbitCamera is enabled again once the clip is done.
    zelvire.MainCamera->GetNode().PlaceAt(*zelvire.DismemberSpot);
    if (!zelvire.CharacterAnimation->Finished(kDismemberClip)) return;
    BodyOf(zelvire).Dismember();
    zelvire.OrbitCamera->SetEnabled(true);
    zelvire.TargetStudent = nullptr;
    zelvire.Ragdoll = nullptr;
    zelvire.EndAction(zelvire.Dismembering);
}

void Struggle(ZelvireScript& zelvire) {
    StudentScript& opponent = *zelvire.TargetStudent;
    // Of the three courses, only a win ends the struggle from here. A loss just keeps its clip
    // going, and while neither is decided she goes on turning to her opponent.
    if (zelvire.Won) return WinStruggle(zelvire, opponent);
    if (zelvire.Lost) {
        zelvire.CharacterAnimation->CrossFade(Facet<StudentIdentity>(opponent).Teacher ? "f02_teacherStruggleLoseA_00"
                                                                                       : "f02_struggleLoseA_00");
    } else {
        zelvire.CharacterAnimation->CrossFade(Facet<StudentIdentity>(opponent).Teacher ? "f02_teacherStruggleA_00"
                                                                                       : "f02_struggleA_00");
        zelvire.GetNode().EaseToFace(Facet<StudentMethods>(opponent).Position());
    }
}

void Stagger(ZelvireScript& zelvire) {
    if (!zelvire.CharacterAnimation->Finished("f02_shoveA_00")) return WatchHips(zelvire);
    // Through her controller, so that a wall behind her stops her.
    zelvire.MyController->Move(Flat(zelvire.Hips->Position() - zelvire.Position()));
    StopWatchingHips(zelvire);
    // The shove has carried her hips away from her node. The move above brings the node to them,
    // so idle starts at once: a blend would mix the shove's offset into the new place.
    zelvire.CharacterAnimation->Play(zelvire.IdleAnim);
    zelvire.EndAction(zelvire.Shoved);
}

void LieStruckDown(ZelvireScript& zelvire) {
    if (!zelvire.CharacterAnimation->Finished("f02_swingB_00")) return;
    zelvire.ShoulderCamera->HeartbrokenCamera->SetActive(true);
    // Her own script goes off without ending the action, so control is not handed back to her
    // here.
    zelvire.SetEnabled(false);
}

void SquirmWhenCaught(ZelvireScript& zelvire) {
    // Noticed is tested first, so once she is noticed the timer stands still and she is not let
    // go.
    if (zelvire.Noticed || !TimerPassed(zelvire.CaughtTimer, 1)) return;
    zelvire.CaughtTimer = 0;
    zelvire.Caught = false;
    zelvire.EndAction(zelvire.Pickpocketing);
}

}  // namespace busy

void ZelvireScript::DumpRagdoll(RagdollDumpType type) {
    RagdollScript& body = BodyOf(*this);
    // Set before Dump, so that the body already knows its destination when it is dumped.
    body.DumpType = type;
    // It notes where it lies before its node is moved.
    body.Dump();
    Ragdoll->SetPosition(Position());
    Ragdoll->Face(MachineOf(*this, type).Position());
}

}  // namespace zv
