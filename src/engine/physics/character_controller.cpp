#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/separation.h"
#include "engine/physics/spatial.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kLeastRadius = 0.005f;
constexpr float kNegligible = 1e-6f;
constexpr int kSlides = 4;
/// Long moves are taken in strides no longer than this, so that the feet follow the stairs.
constexpr float kLongestStride = 0.15f;
constexpr int kMostStrides = 200;
/// The most that one move pushes it out of a door that has shut on it, or off an edge that it has landed on.
constexpr float kNudge = 0.05f;
/// It stands on a ledge until its middle is this share of its radius past the edge.
constexpr float kFootprint = 0.7f;
/// The share of its height at which a controller that passes furniture feels for walls.
constexpr float kAboveFurniture = 0.8f;
constexpr float kWallGap = 0.05f;

struct Ground {
    float Height = 0;
    Vec3 Normal{0};
};

/// One move of a controller. The capsule floats a step's height above the feet and meets the walls, so nothing that
/// can be stepped over ever catches it; rays find the ground for the feet.
class Walk {
public:
    Walk(const CharacterController& controller, const Proxy& self, Vec3 motion)
        : self_(self), min_ground_normal_(std::cos(glm::radians(controller.SlopeLimit))) {
        Bounds bounds = self.Box;
        const float node_height = controller.GetNode().Position().y;
        Feet = {self.Volume.Center.x, std::min(node_height, bounds.Min.y), self.Volume.Center.z};
        const float height = bounds.Max.y - Feet.y;
        step_ = std::min(controller.StepOffset + kSkin, height / 2);
        const float half = (height - step_) / 2;
        const float radius = std::min(self.Volume.Half.x, half);
        body_ = Shape::Capsule(kUp * (step_ + half), radius, half - radius);
        bounds.Include(Feet);
        GatherObstacles(Swept(bounds, motion).Grown(step_ + Length(Flat(motion))));
    }

    Vec3 Feet;
    MoveContacts Contacts;
    std::optional<Contact> LastTouch;

    /// People who walk into it don't shove it; they only keep it from going further into them.
    void GetClear() {
        for (const Proxy* obstacle : obstacles_) {
            const Shape body = Body();
            if (obstacle->Character || !body.WorldBounds().Overlaps(obstacle->Box)) continue;
            const auto gap = Measure(body, obstacle->Volume);
            if (gap && gap->Distance < 0) Slide(Flat(gap->Normal) * std::min(kSkin - gap->Distance, kNudge));
        }
    }

    void Rise(float distance) {
        const auto hit = SweepBody(kUp, distance);
        Feet.y += hit ? hit->Distance : distance;
        Contacts.Above = hit.has_value();
    }

    void Cross(Vec3 motion, bool hug_ground) {
        const int strides = int(std::min(std::ceil(glm::length(motion) / kLongestStride), float(kMostStrides)));
        for (int i = 0; i < strides; ++i) Stride(motion / float(strides), hug_ground ? step_ : 0);
    }

    void Fall(float distance) {
        const auto ground = Support(distance);
        const float floor = ground ? ground->Height : Feet.y - distance;
        const auto edge = floor < Feet.y ? SweepBody(-kUp, Feet.y - floor) : std::nullopt;
        Contacts.Below = edge ? edge->Normal.y >= min_ground_normal_ : ground.has_value();
        Feet.y = edge ? Feet.y - edge->Distance : floor;
        if (edge) Slide(Normalized(Flat(edge->Normal)) * std::min(distance, kNudge));
    }

private:
    void GatherObstacles(const Bounds& reach) {
        obstacles_.clear();
        const Node& own = self_.Owner->GetNode();
        for (const Group group : {Group::Surroundings, Group::Things}) {
            self_.Set->ForEachNear(group, reach, [&](const Proxy& other) {
                if (other.IsSolid() && self_.Set->Meet(self_, other) && !other.Owner->GetNode().IsWithin(own)) {
                    obstacles_.push_back(&other);
                }
            });
        }
    }

    void Touch(const Proxy& obstacle, Vec3 point, Vec3 normal) {
        LastTouch.emplace(Contact{*obstacle.Owner, point, normal});
    }

    Shape Body() const {
        Shape body = body_;
        body.Center += Feet;
        return body;
    }

    std::optional<SurfaceHit> SweepBody(Vec3 direction, float distance) {
        const Shape body = Body();
        std::optional<SurfaceHit> first;
        for (const Proxy* obstacle : obstacles_) {
            if (obstacle->Character && direction.y != 0) continue;
            const auto hit = Sweep(body, direction, distance, obstacle->Volume);
            if (!hit || (first && first->Distance <= hit->Distance)) continue;
            first = hit;
            Touch(*obstacle, body.Center + direction * hit->Distance - hit->Normal * body.Half.x, hit->Normal);
        }
        return first;
    }

    static Vec3 Along(Vec3 motion, Vec3 normal) {
        const Vec3 wall = Normalized(Flat(normal));
        return motion - wall * glm::dot(motion, wall);
    }

    void Slide(const Vec3 motion) {
        Vec3 left = motion;
        for (int i = 0; i < kSlides && glm::dot(left, motion) > 0; ++i) {
            const float distance = glm::length(left);
            if (distance < kNegligible) return;
            const Vec3 direction = left / distance;
            const auto hit = SweepBody(direction, distance);
            if (!hit) {
                Feet += left;
                return;
            }
            Contacts.Sides = true;
            Feet += direction * hit->Distance;
            left = Along(direction * (distance - hit->Distance), hit->Normal);
        }
    }

    void Stride(Vec3 motion, float drop) {
        const Vec3 start = Feet;
        for (int attempt = 0; attempt < 2; ++attempt) {
            Slide(motion);
            const auto ground = GroundUnder(Feet, drop);
            const bool too_steep = ground && ground->Normal.y < min_ground_normal_ && ground->Height > Feet.y + 1e-4f;
            if (!too_steep) {
                if (ground && (ground->Height >= Feet.y || !SweepBody(-kUp, Feet.y - ground->Height))) {
                    Feet.y = ground->Height;
                }
                Contacts.Below = ground || (drop > 0 && Support(kSkin));
                return;
            }
            Contacts.Sides = true;
            Feet = start;
            motion = Along(motion, ground->Normal);
        }
    }

    /// The highest surface between a step above `feet` and `drop` below.
    std::optional<Ground> GroundUnder(Vec3 feet, float drop) {
        const Vec3 origin = feet + kUp * step_;
        float reach = step_ + drop + 1e-4f;
        std::optional<Ground> ground;
        for (const Proxy* obstacle : obstacles_) {
            const auto hit = obstacle->Character ? std::nullopt : obstacle->Volume.Raycast(origin, -kUp, reach);
            if (!hit) continue;
            reach = hit->Distance;
            ground = Ground{SettledHeight(origin.y - reach), hit->Normal};
            Touch(*obstacle, WithY(origin, ground->Height), hit->Normal);
        }
        return ground;
    }

    /// The ground under its middle, unless that is a gap or a drop whose edge is still under the soles.
    std::optional<Ground> Support(float drop) {
        std::optional<Ground> ground = GroundUnder(Feet, drop);
        if (ground && ground->Height > Feet.y - step_) return ground;
        const float least = ground ? ground->Height + step_ : -kUnlimited;
        for (const Vec3& side : {kForward, -kForward, kRight, -kRight}) {
            const auto edge = GroundUnder(Feet + side * (body_.Half.x * kFootprint), drop);
            if (!edge || edge->Height < least || edge->Height > Feet.y + kSkin) continue;
            if (!ground || edge->Height > ground->Height) ground = edge;
        }
        return ground;
    }

    static inline std::vector<const Proxy*> obstacles_;

    const Proxy& self_;
    float min_ground_normal_;
    float step_ = 0;
    /// Relative to the feet.
    Shape body_;
};

/// The light move: one ray for walls, above any furniture, and one for the floor.
Vec3 Glide(Physics& physics, Vec3 feet, Vec3 motion, float height, float step, MoveContacts& contacts,
           GlidingStructure& nearby) {
    Vec3 level = Flat(motion);
    const Vec3 chest = feet + kUp * (height * kAboveFurniture);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto wall = physics.LinecastStructure(chest, chest + level + Normalized(level) * kWallGap, nearby.Walls);
        if (!wall) break;
        contacts.Sides = true;
        const Vec3 normal = Normalized(Flat(wall->Normal));
        level = attempt == 0 ? level - normal * glm::dot(level, normal) : Vec3(0);
    }
    Vec3 end = feet + level + kUp * motion.y;
    if (motion.y >= 0) return end;
    if (const auto floor = physics.LinecastStructure(feet + level + kUp * step, end, nearby.Floor)) {
        contacts.Below = true;
        end.y = std::min(feet.y, SettledHeight(floor->Point.y));
    }
    return end;
}

}  // namespace

GlidingStructure::GlidingStructure() {
    // Room for the structure about a crowded corner, so that settling allocates nothing once under way.
    constexpr int kNearbyRoom = 32;
    Walls.Proxies.reserve(kNearbyRoom);
    Floor.Proxies.reserve(kNearbyRoom);
}

Shape CharacterController::WorldShape() const {
    const Node& node = GetNode();
    const Vec3 scale = glm::abs(node.WorldScale());
    const float radius = std::max(Radius() * std::max(scale.x, scale.z), kLeastRadius);
    return Shape::Capsule(node.TransformPoint(Center()), radius, std::max(Height() * scale.y / 2 - radius, 0.0f));
}

MoveContacts CharacterController::Move(Vec3 motion) {
    const Proxy* self = OwnProxy();
    if (!self) return {};
    Node& node = GetNode();
    const Vec3 start = node.Position();
    Vec3 end;
    std::optional<Contact> touch;
    if (PassesFurniture) {
        contacts_ = {};
        const float height = WorldBounds().Max.y - start.y;
        end = Glide(Physics::Of(*this), start, motion, height, StepOffset, contacts_, *gliding_);
    } else {
        self->Set->Update();
        Walk walk(*this, *self, motion);
        const Vec3 above_feet = start - walk.Feet;
        walk.Contacts.Below = contacts_.Below && motion.y == 0;
        walk.GetClear();
        if (motion.y > 0) walk.Rise(motion.y);
        walk.Cross(Flat(motion), contacts_.Below && motion.y <= 0);
        if (motion.y < 0) walk.Fall(-motion.y);
        contacts_ = walk.Contacts;
        end = walk.Feet + above_feet;
        if (contacts_.Any() && walk.LastTouch) touch.emplace(*walk.LastTouch);
    }
    velocity_ = Time::Delta() > 0 ? (end - start) / Time::Delta() : Vec3(0);
    if (end != start) node.SetPosition(end);
    if (touch) node.Notify(Call::ControllerHit, [&](Behaviour& behaviour) { behaviour.OnControllerHit(*touch); });
    return contacts_;
}

}  // namespace zv
