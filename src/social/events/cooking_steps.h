#pragma once

#include <string_view>

#include "engine/animation/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "player/fwd.h"

namespace zv {

/// The cooking club's counter and what lies on it, as the morning's cook and the protagonist both use them.
struct CookingSet {
    /// With the door's "FridgeOpen".
    Node& Refrigerator;
    Node& Octodog;
    Node& Sausage;
    /// The frame in which the counter's places are given.
    Node& CookingClub;
    Node& JarLid;
    WeaponScript& Knife;
    Node& Jar;
    const Array<Ref<Node>>& Octodogs;
};

/// Who cooks: her clips, her hands and her prints on the knife.
struct Cook {
    Animation& Clips;
    Node& RightHand;
    Node& LeftHand;
    int Fingerprint;
    /// The student cuts one sausage for each plate place; the protagonist lays them all out at once.
    bool OnePerPass;
    /// Where, in the club's frame, step 10 lays the knife back; the two cooks' places differ by a hair.
    Vec3 KnifeRest;
};

/// One frame of the steps that the two share, from the first clip to the door shut again (1 to 13); the step after.
/// `loop` counts the passes of cutting done and `rotation` is the sausage's turning angle.
int CookingStep(const CookingSet& set, const Cook& cook, int phase, int& loop, float& rotation);
/// Step 0 without the phone: the clip begins and the sausages go into her right hand.
void BeginCooking(const CookingSet& set, const Cook& cook);
/// Step 14's wait: the preparing clip, played backwards, has come back to its start.
bool CookingDone(const Cook& cook);
/// Lets the knife be picked up again, unless the protagonist has it.
void FreeKnife(WeaponScript& knife);
/// Lays a thing back on the counter, at a place and turn of the club's frame.
void LayOnCounter(Node& thing, const Node& club, const Vec3& at, const Vec3& euler);

inline constexpr std::string_view kPrepareFood = "f02_prepareFood_00", kCutFood = "f02_cutFood_00";
inline constexpr std::string_view kFridgeOpen = "FridgeOpen";
/// The step that lays the knife back on the counter, still not free to be picked up.
inline constexpr int kKnifeBackStep = 10;
/// The step whose clip runs back to 0, after which the cook puts things away.
inline constexpr int kLastSharedStep = 14;

}  // namespace zv
