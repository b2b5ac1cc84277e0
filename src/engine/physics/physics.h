#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/system.h"

namespace zv {

class ColliderSet;
class Component;
class Dynamics;
class Node;
class TriggerPairs;
struct StructureNearby;

inline const Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The first thing that a cast met. The pointers are good until the end of the frame.
struct CastHit {
    Collider* HitCollider = nullptr;
    Node* HitNode = nullptr;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

/// A scene's colliders, triggers and rigid bodies. Casts hit triggers as they hit solids, but never zones, and skip
/// colliders that contain their origin and those on or under the node `ignore`.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    static Physics& Of(Scene& scene);
    static Physics& Of(const Component& component);

    std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float max_distance = kUnlimited,
                                   LayerMask mask = kAllLayers, const Node* ignore = nullptr);
    std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers, const Node* ignore = nullptr);

    /// Sweeps a ball against the surroundings only: solids that are neither characters nor rigid bodies.
    /// `Distance` is how far its centre gets.
    std::optional<CastHit> SweepBall(Vec3 from, Vec3 to, float radius, LayerMask mask = kAllLayers);
    /// A line against what the navigation mesh is made from: the surroundings without passable colliders.
    std::optional<CastHit> LinecastStructure(Vec3 from, Vec3 to);
    /// The same, gathering the structure about the line into `nearby` only when it has changed or the line has
    /// left it. The answer is the same as above.
    std::optional<CastHit> LinecastStructure(Vec3 from, Vec3 to, StructureNearby& nearby);

    /// Stops (or resumes) contacts, blocking and trigger calls between two layers, until the scene ends.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);

    void Simulate() override;

    /// For the components of this folder.
    ColliderSet& Colliders() { return *colliders_; }
    Dynamics& Bodies() { return *dynamics_; }

private:
    std::unique_ptr<ColliderSet> colliders_;
    std::unique_ptr<TriggerPairs> triggers_;
    std::unique_ptr<Dynamics> dynamics_;
};

}  // namespace zv
