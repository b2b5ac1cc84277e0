/*
 * Joins a scene's mesh and its crowd: it owns both, hands most calls to the mesh, and steps the
 * crowd by the frame's time in `Move`. `FindPath` does the most, locating both ends, searching for
 * the polygons between them and having Detour draw those into corners.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/diagnostics.h"
#include "engine/core/time.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"

namespace zv {

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < Corners.size(); ++i) length += Distance(Corners[i - 1], Corners[i]);
    return length;
}

// The crowd is built on the mesh, so `mesh_` must stay declared before `crowd_`: it is then made
// first and destroyed last.
Navigation::Navigation(Scene& scene)
    : mesh_(std::make_unique<NavMesh>(Physics::Of(scene))),
      crowd_(std::make_unique<Crowd>(*mesh_, Physics::Of(scene))) {}

// Defined here because the header only declares `Crowd` and `NavMesh`, and the owning pointers
// need the full types to delete them.
Navigation::~Navigation() = default;

Navigation& Navigation::Of(Scene& scene) {
    return scene.GetSystem<Navigation>();
}

Navigation& Navigation::Of(const Component& component) {
    return Of(component.GetScene());
}

void Navigation::Load(std::string_view baked) {
    mesh_->Load(baked);
}

void Navigation::LoadAsset(std::string_view path) {
    if (!Assets::Use(path, [&](std::string_view baked) { Load(baked); })) ReportMissing("navigation mesh", path);
}

bool Navigation::HasMesh() const {
    return mesh_->IsLoaded();
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const auto start = mesh_->Locate(from);
    const auto end = mesh_->Locate(to);
    if (!start || !end) return {};

    const NavRoute route = mesh_->Search(*start, *end);
    // Detour writes straight into the corners, so they get their full size first and are trimmed
    // to `count` afterwards.
    NavPath path{std::vector<Vec3>(NavMesh::kLongestRoute), route.Complete && start->Reachable && end->Reachable};
    int count = 0;
    mesh_->Query()->findStraightPath(&start->Point.x, &route.End.x, route.Polygons.data(), std::ssize(route.Polygons),
                                     &path.Corners[0].x, nullptr, nullptr, &count, NavMesh::kLongestRoute);
    path.Corners.resize(count);
    // An end that lies off the mesh becomes a corner of its own, unless it differs only in height.
    // The target is added only if the path really gets there.
    if (Flat(start->Point) != Flat(from)) path.Corners.insert(path.Corners.begin(), from);
    if (path.Complete && Flat(end->Point) != Flat(to)) path.Corners.push_back(to);
    return path;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point) {
    const auto place = mesh_->Locate(point);
    return place ? std::optional(place->Point) : std::nullopt;
}

std::vector<Vec3> Navigation::Triangles() const {
    return mesh_->Triangles();
}

void Navigation::Rescan() {
    mesh_->Invalidate();
}

void Navigation::Move() {
    crowd_->Step(Time::Delta());
}

}  // namespace zv
