/*
 * Grows a pool towards its target size, shrinks it as it is wiped, and provides the helpers that
 * lay and recognise pools.
 */
#include "crime/blood/blood_pool_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/charms.h"
#include "school/grounds.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr float kGrown = 0.99f;

}  // namespace

void BloodPoolScript::OnCreate() {
    const Vec3 at = GetNode().Position();
    if (std::abs(at.x) > kGroundsHalfWidth || at.z < kSouthEdgeZ || at.z > kNorthEdgeZ) GetNode().Destroy();
}

void BloodPoolScript::Start() {
    if (PlayerGlobals::CharmEquipped == kSmallPoolCharm) TargetSize /= 2;
}

void BloodPoolScript::Update() {
    if (!Grow) return;
    GetNode().EaseLocalScale(Vec3(TargetSize), 1);
    // Growth ends at 99% of the target, as easing need not reach it exactly: a target of 0.5 stops
    // just past 0.495.
    Grow = GetNode().LocalScale().x <= kGrown * TargetSize;
}

void BloodPoolScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Name() == "BloodSpawner") Grow = true;
}

void BloodPoolScript::Shrink(const Vec3& amount) {
    Grow = false;
    // Stopping at 0.05 keeps the scale positive, yet below the 0.1 at which the pool is removed.
    GetNode().SetLocalScale(glm::max(GetNode().LocalScale() - amount, kLeastPoolSize / 2));
    if (GetNode().LocalScale().x < kLeastPoolSize) GetNode().Destroy();
}

BloodPoolScript& LayPool(const Node& pool, const Vec3& position, const Ref<Node>& parent) {
    Node& copy = Instantiate(pool, position, Euler(90, Random::Range(0.0f, 360.0f), 0), parent);
    return *copy.Get<BloodPoolScript>();
}

bool IsBloodPool(const Collider& collider) {
    // Matches copies by their name, so renaming the template would break this test.
    return collider.GetNode().Name() == "BloodPool(Clone)";
}

}  // namespace zv
