/*
 * Lays pools under a bleeding body, one at a time while no other pool is near. Triggers count the
 * pools in reach in NearbyBlood, and Update calls Bleed when that count and the timer have both
 * run out. SpawnPool and SpawnBigPool lay pools on request, outside the count and the limit.
 */
#include "crime/blood/blood_pool_spawner_script.h"

#include <algorithm>

#include "crime/blood/blood_pool_script.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kLyingHeight = 0.33333334f;
constexpr float kBleedInterval = 0.1f;
constexpr int kFullPools = 10, kMostPools = 20;
const Vec3 kBigPoolOffsets[] = {
    {0, 0, 0}, {0.5f, kDecalLift, 0}, {-0.5f, kDecalLift, 0}, {0, kDecalLift, 0.5f}, {0, kDecalLift, -0.5f}};

}  // namespace

bool BloodlessGround::Contains(const Vec3& point) const {
    return std::ranges::any_of(Areas, [&](const Bounds& area) { return area.Contains(point); });
}

void BloodPoolSpawnerScript::SetHeight() {
    // Rounds down to the floor below: a y of 5.2 gives 4.
    Height = StoreyUnder(GetNode().Position().y) * kStoreyHeight;
}

void BloodPoolSpawnerScript::SpawnPool(const Node& location) {
    LayPool(*BloodPool, location.Position() + location.Forward() + kUp * kDecalLift, BloodParent).Grow = true;
}

void BloodPoolSpawnerScript::SpawnBigPool() {
    SetHeight();
    const Vec3 middle = WithY(Hips->Position(), Height + kDecalLift);
    // The outer four lie one lift above the middle one, so that they do not share its plane where
    // they overlap.
    for (const Vec3& offset : kBigPoolOffsets) LayPool(*BloodPool, middle + offset, BloodParent).Grow = true;
}

void BloodPoolSpawnerScript::Update() {
    if (!MyCollider->IsEnabled()) return;
    if (Timer > 0) Timer -= Time::Delta();
    SetHeight();
    const Vec3 at = GetNode().Position();
    // Bleeding waits until the body is within a third of a unit of its floor.
    if (Bloodless.Contains(at) || at.y >= Height + kLyingHeight) return;
    // A pool that was mopped away never says that it has left.
    if (NearbyBlood > 0 && !LastBloodPool) --NearbyBlood;
    if (NearbyBlood <= 0 && Timer <= 0) Bleed();
}

void BloodPoolSpawnerScript::Bleed() {
    Timer = kBleedInterval;
    if (PoolsSpawned >= kMostPools) return;
    BloodPoolScript& pool = LayPool(*BloodPool, WithY(GetNode().Position(), Height + kDecalLift), BloodParent);
    // The first ten keep their full size; the 11th gets 0.9 and the 15th 0.5.
    if (++PoolsSpawned > kFullPools) pool.TargetSize = 1 - 0.1f * (PoolsSpawned - kFullPools);
    // The last pool switches the spawner's own node off.
    if (PoolsSpawned == kMostPools) GetNode().SetActive(false);
}

void BloodPoolSpawnerScript::OnTriggerEnter(Collider& other) {
    if (!IsBloodPool(other)) return;
    LastBloodPool = other.GetNode();
    ++NearbyBlood;
}

void BloodPoolSpawnerScript::OnTriggerExit(Collider& other) {
    // Update may have counted this pool out already, so the count is held at 0 or above.
    if (IsBloodPool(other)) NearbyBlood = std::max(NearbyBlood - 1, 0);
}

}  // namespace zv
