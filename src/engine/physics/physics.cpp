/*
 * Answers casts against a scene's colliders and runs its physics step. A cast brings the collider
 * set up to date, takes candidate proxies from it and tests their exact shapes, keeping the
 * nearest hit. Rays and lines share a probe whose reach shrinks with each hit, while the ball
 * relies on `Sweep`. The step updates the colliders before and after the bodies move, settles the
 * trigger pairs, and only then sends the calls to game code.
 */
#include "engine/physics/physics.h"

#include "engine/physics/structure_nearby.h"

#include "engine/core/time.h"
#include "engine/physics/cast_hull.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/separation.h"
#include "engine/physics/spatial.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

/// Keeps the nearest hit of a ray as colliders are offered to it.
struct RayProbe {
    RayProbe(Vec3 origin, Vec3 direction, float reach)
        : Origin(origin), Direction(Normalized(direction)), Reach(reach) {}

    bool HasDirection() const { return Direction != Vec3(0); }

    // A hit cuts `Reach` to its own distance, so later shapes count only if met within that. A hit
    // on an ignored node returns before the cut, and so hides nothing behind it.
    void Offer(Collider& collider, const Shape& shape, const Node* ignore = nullptr) {
        const auto hit = shape.Raycast(Origin, Direction, Reach);
        if (!hit || (ignore && collider.GetNode().IsWithin(*ignore))) return;
        Reach = hit->Distance;
        Nearest = CastHit{&collider, &collider.GetNode(), Origin + Direction * Reach, hit->Normal, Reach};
    }

    // The hull is only a gate. Its riders are tested when the ray starts inside it or meets it
    // within reach, each against the mask by its own layer, and the hull itself is not reported.
    void OfferRiders(const Proxy& hull, LayerMask mask, const Node* ignore) {
        if (ignore && hull.Hull->GetNode().IsWithin(*ignore)) return;
        if (!hull.Volume.Contains(Origin) && !hull.Volume.Raycast(Origin, Direction, Reach)) return;
        for (const Ref<Collider>& rider : hull.Hull->Riders) {
            if (rider && rider->IsRunning() && (mask & MaskOf(rider->GetNode().Layer()))) {
                Offer(*rider, rider->WorldShape(), ignore);
            }
        }
    }

    Vec3 Origin;
    Vec3 Direction;
    float Reach;
    std::optional<CastHit> Nearest;
};

}  // namespace

// `triggers_` is built from the set made just before it, so `colliders_` must stay declared first.
Physics::Physics()
    : colliders_(std::make_unique<ColliderSet>()),
      triggers_(std::make_unique<TriggerPairs>(*colliders_)),
      dynamics_(std::make_unique<Dynamics>(*this)) {}

Physics::~Physics() = default;

Physics& Physics::Of(Scene& scene) {
    return scene.GetSystem<Physics>();
}

Physics& Physics::Of(const Component& component) {
    return Of(component.GetScene());
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                                        const Node* ignore) {
    RayProbe ray(origin, direction, max_distance);
    if (!ray.HasDirection()) return std::nullopt;
    colliders_->Update();
    for (const Group group : {Group::Surroundings, Group::Things}) {
        // The second group is searched with the reach that the first has left: a wall met at 3 of
        // 10 units leaves 3 in which to look for things.
        colliders_->ForEachAlong(group, origin, ray.Direction, ray.Reach, [&](const Proxy& proxy) {
            if (proxy.Hull) {
                ray.OfferRiders(proxy, mask, ignore);
            } else if (mask & MaskOf(proxy.Layer)) {
                ray.Offer(*proxy.Owner, proxy.Volume, ignore);
            }
        });
    }
    return ray.Nearest;
}

std::optional<CastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, const Node* ignore) {
    return Raycast(from, to - from, Distance(from, to), mask, ignore);
}

std::optional<CastHit> Physics::LinecastStructure(Vec3 from, Vec3 to) {
    RayProbe ray(from, to - from, Distance(from, to));
    if (!ray.HasDirection()) return std::nullopt;
    colliders_->Update();
    colliders_->ForEachAlong(Group::Surroundings, from, ray.Direction, ray.Reach, [&](const Proxy& proxy) {
        if (proxy.Structure) ray.Offer(*proxy.Owner, proxy.Volume);
    });
    return ray.Nearest;
}

std::optional<CastHit> Physics::LinecastStructure(Vec3 from, Vec3 to, StructureNearby& nearby) {
    // A walker steps a few centimetres, so this lets some tens of steps share one search.
    constexpr float kNearbyReach = 0.5f;
    RayProbe ray(from, to - from, Distance(from, to));
    if (!ray.HasDirection()) return std::nullopt;
    colliders_->Update();
    const Bounds line{glm::min(from, to), glm::max(from, to)};
    // The gathered proxies serve again only while the line is inside their box and the structure
    // there is unchanged since the stored revision. A line from x = 0 to 0.1 gathers from -0.5 to
    // 0.6, so a next one from 0.1 to 0.2 needs no new search.
    if (!nearby.Around.Encloses(line) || !colliders_->StructureKeptWithin(nearby.Revision, nearby.Around)) {
        nearby.Around = line.Grown(kNearbyReach);
        nearby.Proxies.clear();
        colliders_->ForEachNear(Group::Surroundings, nearby.Around, [&](const Proxy& proxy) {
            // Only what lies in the box itself: what changes outside it leaves the gathering alone.
            if (proxy.Structure && proxy.Box.Overlaps(nearby.Around)) nearby.Proxies.push_back(&proxy);
        });
    }
    // Set on reuse too, so that the next call asks only about changes made after this one.
    nearby.Revision = colliders_->StructureRevision();
    // Most of the structure nearby lies beside the line; its box says so more cheaply than its shape. The margin
    // covers the rounding of a turned box's bounds.
    constexpr float kBoxMargin = 1e-3f;
    const Bounds reached = line.Grown(kBoxMargin);
    for (const Proxy* proxy : nearby.Proxies) {
        if (proxy->Box.Overlaps(reached)) ray.Offer(*proxy->Owner, proxy->Volume);
    }
    return ray.Nearest;
}

std::optional<CastHit> Physics::SweepBall(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    const Shape ball = Shape::Capsule(from, radius);
    const Vec3 direction = Normalized(to - from);
    // Grown by the skin because `Sweep` already counts a hit at that gap.
    const Bounds reach = Swept(ball.WorldBounds(), to - from).Grown(kSkin);
    std::optional<CastHit> nearest;
    colliders_->Update();
    colliders_->ForEachNear(Group::Surroundings, reach, [&](const Proxy& proxy) {
        if (!(mask & MaskOf(proxy.Layer)) || proxy.Volume.Contains(from)) return;
        const auto hit = Sweep(ball, direction, Distance(from, to), proxy.Volume);
        if (!hit || (nearest && nearest->Distance <= hit->Distance)) return;
        // One radius back against the normal from the ball's centre is the point of its surface
        // that faces the obstacle.
        const Vec3 point = from + direction * hit->Distance - hit->Normal * radius;
        nearest = CastHit{proxy.Owner, &proxy.Owner->GetNode(), point, hit->Normal, hit->Distance};
    });
    return nearest;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    colliders_->IgnoreLayers(a, b, ignore);
}

void Physics::Simulate() {
    colliders_->Update();
    dynamics_->Step(Time::Delta());
    // The bodies have moved, so the set is updated again before the trigger pairs are worked out
    // from it.
    colliders_->Update();
    triggers_->Update();
    colliders_->EndStep();

    // Game code runs only now, when it is free to change anything.
    triggers_->SendCalls();
    dynamics_->SendCalls();
}

}  // namespace zv
