/*
 * Turns footfalls into bloody prints and splashes. Both scripts pass their foot to a FootFall on
 * every LateUpdate and act only when it reports a landing. Touching a blood pool prepares them:
 * the print script hands the pool to the player's StepInto, while the splash script raises a flag
 * for its next landing to spend.
 */
#include "crime/blood/footprint_spawner_script.h"

#include "crime/blood/blood_pool_script.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

bool IsBarefoot(const ZelvireScript& z) {
    return Facet<ZelvireMotion>(z).Schoolwear == SchoolwearType::Robe ||
           Facet<ZelvireMotion>(z).Schoolwear == SchoolwearType::Swimsuit ||
           (Facet<ZelvireState>(z).ClubAttire && ClubGlobals::Club == ClubType::MartialArts);
}

}  // namespace

bool FootFall::Lands(const Node& foot, const Node& walker) {
    const float lift = foot.Position().y - walker.Position().y;
    // Two thresholds stop a hovering foot from landing repeatedly: with 0.02 and 0.1, a lift of
    // 0.05 leaves a raised foot up and a lowered one down.
    const bool was_up = std::exchange(FootUp, FootUp ? lift >= DownThreshold : lift > UpThreshold);
    return was_up && !FootUp;
}

void FootprintSpawnerScript::LateUpdate() {
    // Asked before the blood checks, because FootUp goes stale if a frame is skipped.
    if (!Fall.Lands(GetNode(), Facet<Behaviour>(Zelvire).GetNode())) return;
    const Vec3 foot = GetNode().Position();
    if (Bloodiness <= 0 || Bloodless.Contains(foot)) return;
    const float floor = StoreyUnder(foot.y + 1) * kStoreyHeight;
    // A foot a metre or more off that floor keeps the last print's height.
    if (std::abs(foot.y - floor) < 1) Height = floor;
    // The ankle may be pitched any way as it lands, so the heading is hers.
    Instantiate(IsBarefoot(*Zelvire) ? *BareFootprint : *BloodyFootprint, WithY(foot, Height + kDecalLift),
                Euler(0, Facet<Behaviour>(Zelvire).GetNode().EulerAngles().y, 0), BloodParent);
    --Bloodiness;
}

void FootprintSpawnerScript::OnTriggerEnter(Collider& other) {
    if (IsBloodPool(other)) Facet<ZelvireMethods>(Zelvire).StepInto(other.GetNode());
}

void SplashSpawnerScript::LateUpdate() {
    // The flag is read only on a landing, so it waits while the foot is in the air.
    if (Fall.Lands(GetNode(), *Zelvire) && std::exchange(Bloody, false))
        Instantiate(*BloodSplash, WithY(GetNode().Position(), Zelvire->Position().y));
}

void SplashSpawnerScript::OnTriggerEnter(Collider& other) {
    if (IsBloodPool(other)) Bloody = true;
}

}  // namespace zv
