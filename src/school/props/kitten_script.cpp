/*
 * Turns the kitten's head towards her through an eased target point, or straight at her while she
 * aims.
 */
#include "school/props/kitten_script.h"

#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kGazeRate = 5;
const Vec3 kRestPoint{0, 0.139854f, 1};

}  // namespace

void KittenScript::LateUpdate() {
    if (Facet<ZelvireState>(Zelvire).Aiming)
        return Head->LookAt(Facet<ZelvireMethods>(Zelvire).Position() + kUp * Head->Position().y);

    const Node& kitten = GetNode();
    const Vec3 her_head = Facet<ZelvireRig>(Zelvire).Head->Position();
    // Compares world x alone, so the test does not follow the kitten's own rotation. When it
    // fails, the gaze drifts back to a point ahead of the kitten.
    const bool in_front = her_head.x < kitten.Position().x;
    Target->EasePosition(in_front ? her_head : kitten.Position() + kitten.TransformDirection(kRestPoint), kGazeRate);
    Head->LookAt(Target->Position());
}

}  // namespace zv
