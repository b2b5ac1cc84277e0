/*
 * Puts props, colliders and named places below one node of the school, in that node's space. A
 * Site is just a pair of pointers, to the shared world and to a node, so copies are cheap but must
 * not outlive either. RoomSite adds the room's turn and half sizes, from which Against works out
 * where a prop's back meets a wall.
 */
#include "content/school/site.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"

namespace zv::school {

Site Site::Within(std::string_view name, At origin, float yaw) const {
    return On(root_->AddChild(name, origin, {0, yaw, 0}));
}

Node& Site::Put(const SetPiece& prop, At at, float yaw) {
    return PlaceProp(*root_, prop, at, yaw);
}

void Site::PutRow(const SetPiece& prop, At first, At step, int count, float yaw) {
    for (int i = 0; i < count; ++i) Put(prop, first + step * static_cast<float>(i), yaw);
}

Node& Site::PutSeats(std::string_view name, const SetPiece& prop, At at, float yaw) {
    Node& node = Put(prop, at, yaw);
    // The seats become siblings of the prop, not children, so its yaw is applied to their offsets
    // by hand. They would stay behind if the prop were moved later.
    for (const Vec3& seat : prop.Seats) Mark(name, at + Euler(0, yaw, 0) * seat, yaw);
    return node;
}

Node& Site::Draw(MeshBuilder& builder, std::string name, float seen_within) {
    return Put(Finish(builder, std::move(name)).Within(seen_within), kZero);
}

void Site::Solid(const Bounds& box) {
    root_->Add<BoxCollider>(box.Size(), box.Center());
}

void Site::Opaque(const Bounds& box) {
    Solid(box);
    root_->Add<Occluder>(box);
}

void Site::Ramp(Vec3 from, Vec3 to, float width) {
    constexpr float kThickness = 0.3f;
    Node& ramp = root_->AddChild("Ramp", (from + to) / 2.0f);
    ramp.SetLocalRotation(LookRotation(to - from));
    // The box hangs below the node's origin, so its top passes through both points. From {0, 0, 0}
    // to {0, 3, 4} it is 5 long, around {0, 1.5, 2}.
    On(ramp).Opaque(Bounds::Around({0, -kThickness / 2, 0}, {width, kThickness, Distance(from, to)}));
}

void Site::Zone(std::string_view name, const Bounds& box) {
    Name(name, root_->AddChild(name, box.Center())).Add<BoxCollider>(box.Size()).AsZone();
}

Node& Site::Mark(std::string_view name, At at, float yaw) {
    // The suffix keeps a search by name from finding the place instead of what stands on it.
    Node& node = Name(name, root_->AddChild(name, at, {0, yaw, 0}));
    node.SetName(std::string(name) + " Place");
    return node;
}

Node& Site::Reserve(std::string_view name, At at, float yaw, Vec3 size) {
    Node& node = Mark(name, at, yaw);
    // The box stands on the place rather than around it, and is stored in world space, unlike the
    // arguments.
    world_->Reserved.push_back(Bounds::Around(kUp * (size.y / 2), size).Transformed(node.WorldMatrix()));
    return node;
}

Node& Site::Name(std::string_view name, Node& node) {
    node.SetName(name);
    // The index that Place takes is the order of these calls, so moving a call renumbers the
    // places of that name.
    world_->NamedPlaces[std::string(name)].push_back(node);
    return node;
}

Node& Site::Route(std::string_view name, std::initializer_list<Vec4> points) {
    Node& route = Name(name, root_->AddChild(name));
    for (const Vec4& point : points) route.AddChild("Point", Vec3(point), {0, point.w, 0});
    return route;
}

RoomSite::RoomSite(const Site& parent, const RoomPlan& plan)
    : Site(parent.Within(plan.Name, plan.Ground.Middle(plan.Y()), YawOf(plan.Outward))),
      Plan(plan),
      Half(plan.Size() / 2.0f - kHalfWall) {}

Node& RoomSite::Against(Wall wall, const SetPiece& prop, float along, float y) {
    // How far the model reaches behind its origin. A model that starts in front of it counts as 0
    // and is not pushed into the wall.
    const float back = std::max(0.0f, -prop.Model->GetBounds().Min.z);
    // Relies on the order of the enum: Door 0, Left 90, Far 180, Right 270, so that the prop's
    // front faces the room.
    const float yaw = 90.0f * static_cast<int>(wall);
    switch (wall) {
        case Wall::Door:
            return Put(prop, {along, y, back - Half.y}, yaw);
        case Wall::Left:
            return Put(prop, {back - Half.x, y, along}, yaw);
        case Wall::Far:
            return Put(prop, {along, y, Half.y - back}, yaw);
        default:
            return Put(prop, {Half.x - back, y, along}, yaw);
    }
}

void RoomSite::Against(Wall wall, const SetPiece& prop, std::initializer_list<float> alongs, float y) {
    for (const float along : alongs) Against(wall, prop, along, y);
}

Site RoomSite::InWorld() const {
    Site site = Within("Fixtures");
    // Sets the pose in the world, which undoes the room's place and turn; the node still belongs
    // to the room.
    site.Root().SetPose({0, Plan.Y(), 0}, kNoRotation);
    return site;
}

}  // namespace zv::school
