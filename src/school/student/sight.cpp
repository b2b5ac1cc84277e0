// What a student's eyes can reach. Reading its eyes poses the whole figure, so the distance is tested first.

#include <algorithm>

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

/// No pose takes the eyes farther than this from the feet.
constexpr float kEyesFromFeet = 2;
constexpr LayerMask kCorpseLayers = MaskOf(kBodyLayer, kBloodLayer);
/// The living don't hide the dead.
constexpr LayerMask kCorpseSightMask = kAllLayers & ~MaskOf(kStudentLayer, kProtagonistLayer, kPhotographLayer);

// The first test measures from the feet and can only rule points out. With a range of 10 and a
// scale of 1 the bound is 12, so a point 11.5 away goes on to the exact test from the eyes.
bool IsInView(const StudentScript& student, const Vec3& point) {
    const float range = student.VisionDistance;
    const float bound = range + kEyesFromFeet * student.GetNode().LocalScale().y;
    return SquaredLength(point - student.Position()) <= bound * bound && student.PointIsInFOV(point) &&
           SquaredLength(point - student.Eyes->Position()) <= range * range;
}

std::optional<CastHit> Look(const StudentScript& student, const Vec3& point, LayerMask mask) {
    return Physics::Of(student).Linecast(student.Eyes->Position(), point, mask, &student.GetNode());
}

bool SeesCorpseAt(const StudentScript& student, const Vec3& point) {
    if (!IsInView(student, point)) return false;
    const std::optional<CastHit> hit = Look(student, point, kCorpseSightMask);
    // The first thing hit must be a body or blood. A wall in between fails, and so does a line
    // that hits nothing.
    return hit && (MaskOf(hit->HitNode->Layer()) & kCorpseLayers);
}

}  // namespace

bool StudentScript::PointIsInFOV(const Vec3& point) const {
    // VisionFOV is the full angle, so 90 reaches 45 degrees to either side of where the head
    // points.
    return Angle(point - Eyes->Position(), Head->Forward()) <= VisionFOV / 2;
}

bool StudentScript::CanSeeObject(const Node& object, const Vec3& point) const {
    if (!IsInView(*this, point)) return false;
    const std::optional<CastHit> hit = Look(*this, point, kAllLayers);
    if (hit && hit->HitNode->IsWithin(object)) return true;
    // In a fight her collider has no width and her victim stands before her; neither hides what she is doing.
    if (&object != &Facet<Behaviour>(Zelvire).GetNode() ||
        !(Facet<ZelvireActions>(Zelvire).Attacking || Facet<ZelvireActions>(Zelvire).Struggling))
        return false;
    // For her in a fight, a line that meets nothing counts as seen, unlike for other objects.
    // TargetStudent may be empty and is tested before use.
    return !hit || (Facet<ZelvireHands>(Zelvire).TargetStudent &&
                    hit->HitNode->IsWithin(Facet<ZelvireHands>(Zelvire).TargetStudent->GetNode()));
}

void StudentScript::UpdateVisibleCorpses() {
    // The list is rebuilt on each call, but Corpse is not cleared: it keeps the last body seen,
    // and with two in view the later one in CorpseList wins.
    VisibleCorpses.Clear();
    for (const Ref<RagdollScript>& body : Police->CorpseList) {
        if (!body || body->Hidden) continue;
        const Vec3 position = PositionOf(*body);
        if (!SeesCorpseAt(*this, position)) continue;
        VisibleCorpses.Add(body->StudentID);
        Corpse = body;
        if (VolunteerToReport(*this)) MarkCorpseLocation(*this, position);
    }
}

void StudentScript::LookForZelvire() {
    if (!Facet<ZelvireState>(Zelvire).Chased && SeesZelvire(*this)) ++ReportPhase;
}

float StudentScript::GetPerceptionPercent(float distance) const {
    // Falls off with the square of the distance: 1 at the eyes, 0.75 at half of VisionDistance,
    // and 0 at its end or beyond, where the clamp holds it.
    const float reach = std::clamp(distance / VisionDistance, 0.0f, 1.0f);
    return 1 - reach * reach;
}

void StudentScript::UpdatePerception() {
    // The two reasons don't add up: with both, the value is still 0.5.
    Perception = ClubGlobals::Club == ClubType::Occult || PlayerGlobals::StealthBonus > 0 ? 0.5f : 1;
}

}  // namespace zv
