// The small corrections after each step and each frame. Touching a bone poses the figure, so they do that only when
// something has changed.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "school/grounds.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

// Applies small corrections to a student through two entry points. UpdateMisc deals with the
// body's place in the world and the flags that LateUpdate reads, while LateUpdate decides whether
// the figure is animated at all and then adjusts eyes, overlay clips, hair and neck. Several steps
// compare against what they stored last time, such as LastPosition, PreviousEyeShrink and
// HairResized, so those fields must be written in the same step that tests them.
constexpr float kOutOfSightY = -2;
constexpr float kNudge = 0.0001f;
constexpr float kAnimatedWithin = 7.5f;
constexpr float kPupilShift = 0.01f;
constexpr float kFarthestNeckTurn = 60;
/// Lower weights are taken as none, so that the clip need not be mixed in.
constexpr float kFaintestWeight = 0.001f;

// Inside the grounds a student at y = -0.3 is put back to 0. Beyond the south edge it may sink,
// and is destroyed once below -2; Ravoza is exempt from that.
void KeepOnGround(StudentScript& student) {
    const Vec3 position = student.Position();
    if (position.y >= 0) return;
    if (position.z >= kSouthEdgeZ) {
        student.GetNode().SetY(0);
    } else if (position.y < kOutOfSightY && student.StudentID != kRavozaID) {
        student.GetNode().Destroy();
    }
}

// The weight is written as 1 or 0 on each call, so a bathing phase other than the two walks
// switches the clip off again.
void Shiver(StudentScript& student) {
    const bool dripping = student.Wet && (student.BathePhase == kGoesToLocker || student.BathePhase == kGoesToSwitch);
    (*student.CharacterAnimation)[student.WetAnim].Weight =
        dripping && !student.Splashed && !student.Burning && !student.Dying;
}

// A student that is allowed to move yet stands at exactly last frame's position is pushed sideways
// by a hair. Only such a push sets StuckTimer back to zero.
void GetUnstuck(StudentScript& student) {
    const Vec3 position = student.Position();
    if (student.Pathfinding->CanMove && position == student.LastPosition && TimerPassed(student.StuckTimer, 1)) {
        student.MyController->Move(student.GetNode().Right() * Time::Scale() * kNudge);
        student.StuckTimer = 0;
    }
    // This is the position from before the push, so a push that took effect shows up as movement
    // on the next frame.
    student.LastPosition = position;
}

// An EyeShrink of 0.5 gives a size of 0.75 and a shift of 0.005. Both are worked out from the
// stored origins, not from the present pose, so repeated calls do not add up.
void ShrinkPupils(StudentScript& student) {
    const float size = 1 - 0.5f * student.EyeShrink, shift = kPupilShift * student.EyeShrink;
    student.LeftEye->SetLocalZ(student.LeftEyeOrigin.z - shift);
    student.RightEye->SetLocalZ(student.RightEyeOrigin.z + shift);
    for (Node* eye : {&*student.LeftEye, &*student.RightEye}) eye->SetLocalScale({size, size, eye->LocalScale().z});
}

// The cut to zero applies only while fading out. A rising weight may also start below the limit,
// and zeroing it would keep the clip from ever coming in.
void BlendOverlay(ClipState& overlay, bool wanted, float rate) {
    Ease(overlay.Weight, wanted ? 1 : 0, rate);
    if (!wanted && overlay.Weight < kFaintestWeight) overlay.Weight = 0;
}

void BlendOverlays(StudentScript& girl) {
    using enum StudentActionType;
    Animation& animation = *girl.CharacterAnimation;
    const StudentActionType action = girl.CurrentAction();
    if (girl.Shy) {
        // At lunch, a shy girl 3 away from her destination keeps the overlay; at 0.5 she has
        // arrived and it fades out.
        const bool busy_there =
            girl.Phase == kMorningBlock || girl.Phase == kLunchBlock || action == Clean || action == SitAndTakeNotes;
        BlendOverlay(animation[girl.ShyAnim], girl.Routine && !(busy_there && girl.DistanceToDestination < 1), 1);
    }
    const bool sitting = action == SitAndSocialize && girl.Routine && !girl.InEvent && !girl.Meeting &&
                         girl.DistanceToDestination < girl.TargetDistance;
    BlendOverlay(animation[girl.SocialSitAnim], sitting, kDefaultEaseRate);
}

void ResizeHair(StudentScript& girl) {
    girl.LeftHairLock->SetLocalScale(girl.HairVolume).SetName("LeftHairLockRENAMED");
    girl.RightHairLock->SetLocalScale(girl.HairVolume).SetName("RightHairLockRENAMED");
}

// The gaze follows a focus point that is eased along, so the head does not snap to a new target.
// The default target is taken at neck height to keep her looking level, and a target 90 degrees to
// the side turns the neck only 60 from the body.
void TurnNeck(StudentScript& follower) {
    Node& neck = *follower.Neck;
    Node& focus = *follower.StudentManager->FollowerLookAtTarget;
    const bool gushing = follower.Gush && follower.GushTarget;
    focus.EasePosition(
        gushing ? follower.GushTarget->Position() : WithY(follower.DefaultTarget->Position(), neck.Position().y),
        follower.LookSpeed);
    neck.SetRotation(RotateTowards(follower.GetNode().Rotation(), LookRotation(focus.Position() - neck.Position()),
                                   kFarthestNeckTurn));
}

}  // namespace

void StudentScript::UpdateMisc() {
    if (IgnoreTimer > 0) IgnoreTimer -= Time::Delta();
    if (!Fleeing) KeepOnGround(*this);
    if (!Male && (Wet || BathePhase != 0)) Shiver(*this);
    // LateUpdate would otherwise switch off the animation of a distant student in the middle of
    // its death.
    if (Dying) CharacterAnimation->AlwaysAnimate = true;
    GetUnstuck(*this);
}

void StudentScript::LateUpdate() {
    Animation& animation = *CharacterAnimation;
    animation.SetEnabled(animation.AlwaysAnimate || !StudentManager->DisableFarAnims ||
                         DistanceToPlayer <= kAnimatedWithin);

    // Fright keeps adding to EyeShrink. Capped before the comparison, it settles at 1 and the
    // pupils are then left alone.
    EyeShrink = std::min(EyeShrink, 1.0f);
    if (std::exchange(PreviousEyeShrink, EyeShrink) != EyeShrink) ShrinkPupils(*this);
    if (!Male) {
        BlendOverlays(*this);
        // Done once per girl, so a later change of HairVolume is not picked up here.
        if (!std::exchange(HairResized, true)) ResizeHair(*this);
        if (Following) TurnNeck(*this);
    }
    if (DK) {
        for (const Ref<Node>& limb : {Arm[0], Arm[1], Head}) limb->SetLocalScale(2);
    }
}

}  // namespace zv
