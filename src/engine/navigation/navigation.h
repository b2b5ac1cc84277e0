#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/scene/system.h"

namespace zv {

class Component;
class Crowd;
class NavMesh;

struct NavPath {
    /// From the start to the end, with every turn between.
    std::vector<Vec3> Corners;
    /// False when the path only gets as near as it can.
    bool Complete = false;

    float Length() const;
};

/// A scene's navigation mesh and the movers that walk on it. With no mesh, movers walk in straight lines.
class Navigation : public System {
public:
    explicit Navigation(Scene& scene);
    ~Navigation() override;

    static Navigation& Of(Scene& scene);
    static Navigation& Of(const Component& component);

    /// Takes what `BakeNavMesh` made. Throws on damaged data.
    void Load(std::string_view baked);
    /// The same from the asset folder; a file that is not there is reported as missing.
    void LoadAsset(std::string_view path);
    bool HasMesh() const;

    /// The way a mover would take. Either end may lie up to a metre off the mesh, as seats do.
    NavPath FindPath(Vec3 from, Vec3 to);
    /// The closest place on the mesh, on the floor under `point` and on its side of any wall.
    std::optional<Vec3> NearestPoint(Vec3 point);
    /// Three corners for each triangle of the walkable ground, for plans and debugging.
    std::vector<Vec3> Triangles() const;

    /// Looks again at where the barriers stand, and has every mover plan anew.
    void Rescan();

    void Move() override;

    /// For the components of this folder.
    Crowd& Walkers() { return *crowd_; }
    NavMesh& Mesh() { return *mesh_; }

private:
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
};

}  // namespace zv
