#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace zv {

/// One cross-section of a loft. What it leaves unset comes from the builder's brush.
struct LoftRing {
    std::vector<Vec3> Points;
    std::optional<Color> Tint{};
    std::optional<BoneWeights> Skin{};
    /// Its texture row, 0..1; by default the share of the way along the loft.
    std::optional<float> V{};

    /// A level ellipse with radii along x and z. It starts at the back (-z), so u = 0.5 is the front.
    static LoftRing Ellipse(Vec3 centre, Vec2 radii, int sides = 12);
    /// A circle around any axis.
    static LoftRing Around(Vec3 centre, Vec3 axis, float radius, int sides = 8);
};

/// Models a mesh from shapes. Each shape takes the current brush (paint, material, transform...), and calls chain:
///
///     MeshBuilder b;
///     b.Paint(palette::kWood).BevelBox({0, 0.75f, 0}, {1.2f, 0.04f, 0.6f}, 0.01f);
///     b.Paint(palette::kInk).MirrorX([&] { b.Cylinder({0.5f, 0, 0}, {0.5f, 0.73f, 0}, 0.02f); });
///     node.Add<MeshRenderer>(b.Build("Desk"));
///
/// Solids always face outwards, whichever way their points run. Colour lives in the vertices, so a mesh of many
/// colours is still one material.
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    // The brush.
    MeshBuilder& Paint(const Color& color);
    MeshBuilder& Paint(uint32_t hex) { return Paint(Color::Hex(hex)); }
    /// 1 for what shines by itself, 0 (the default) for what is lit.
    MeshBuilder& Glow(float glow = 1);
    /// Round shapes are smooth unless `Flat` makes them faceted. Boxes and extrusions are always flat.
    MeshBuilder& Flat(bool flat = true);
    MeshBuilder& Smooth() { return Flat(false); }
    /// Goes on in the slot that has this material, adding one if need be. `Use({})` returns to plain toon.
    MeshBuilder& Use(const Material& material);
    /// Goes on in the slot of that number, for meshes whose slots the logic knows.
    MeshBuilder& Slot(int slot);
    MeshBuilder& Slot(int slot, const Material& material);
    /// Each shape's texture coordinates span this part of the texture.
    MeshBuilder& UvRect(Vec2 min, Vec2 max);
    MeshBuilder& Skin(const BoneWeights& skin);
    MeshBuilder& Bone(int bone) { return Skin(BoneWeights::One(bone)); }

    // The transform. `Push` saves the whole brush and `Pop` brings it back.
    MeshBuilder& Push(Vec3 position = {}, Vec3 euler = {}, Vec3 scale = {1, 1, 1});
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Pop();
    MeshBuilder& At(Vec3 position, const Shapes& shapes) { return At(position, {}, shapes); }
    MeshBuilder& At(Vec3 position, Vec3 euler, const Shapes& shapes);
    /// Makes the shapes twice, the second time mirrored.
    MeshBuilder& MirrorX(const Shapes& shapes);
    MeshBuilder& MirrorZ(const Shapes& shapes);
    /// Makes the shapes `count` times, each a `step` farther, or turned evenly about y.
    MeshBuilder& Row(int count, Vec3 step, const Shapes& shapes);
    MeshBuilder& Radial(int count, const Shapes& shapes);

    // Faces, seen from the side on which their points run clockwise.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Bottom left, top left, top right, bottom right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Quad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);
    /// Any flat outline that does not cross itself.
    MeshBuilder& Polygon(const std::vector<Vec3>& outline);
    /// A rectangle facing `normal`, upright unless it lies flat (then its top is towards +z): pictures, signs, rugs.
    MeshBuilder& Panel(Vec3 centre, Vec2 size, Vec3 normal = {0, 0, -1});
    MeshBuilder& Disc(Vec3 centre, float radius, Vec3 normal = {0, 1, 0}, int sides = 16);
    /// A soft dark patch on the floor at `centre`, solid over about `size`: it keeps furniture from seeming to float.
    MeshBuilder& FloorShadow(Vec3 centre, Vec2 size, float strength = 0.22f);

    // Solids.
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// A box between two opposite corners.
    MeshBuilder& Block(Vec3 corner, Vec3 opposite);
    /// 44 triangles to a box's 12.
    MeshBuilder& BevelBox(Vec3 centre, Vec3 size, float bevel);
    /// A bar of rectangular section between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float from_radius, float to_radius = 0, int sides = 10);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 10) { return Ellipsoid(centre, Vec3(radius), sides); }
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A ring lying flat.
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, int sides = 16, int tube_sides = 6);
    /// Turns a profile of (radius, height) about the upright through `base`. Radius 0 closes an end, and sharp bends
    /// stay sharp.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 12);
    /// A closed tube along a path; `radii` are spread evenly along it, so {0.1f, 0} tapers to a point.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// An outline in x and y, given thickness along z.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float from_z, float to_z);
    /// A floor plan in x and z, given height.
    MeshBuilder& Prism(const std::vector<Vec2>& plan, float from_y, float to_y);
    /// A skin over rings of equally many points. Two rings in the same place make a sharp edge or change of colour.
    MeshBuilder& Loft(const std::vector<LoftRing>& rings, bool cap_start = true, bool cap_end = true);
    /// Another mesh, under the current transform, with its own colours and materials.
    MeshBuilder& Append(const Mesh& mesh);

    // Changing what has been made.
    /// Makes the shapes, then passes each of their vertices, in the mesh's space, to `change`.
    MeshBuilder& Modify(const Shapes& shapes, const std::function<void(Vertex&)>& change);
    /// Makes the shapes, multiplied by `bottom` at their lowest point and by `top` at their highest.
    MeshBuilder& Gradient(const Color& bottom, const Color& top, const Shapes& shapes);
    /// Makes the shapes inside out: domes, the inside of a tub.
    MeshBuilder& Inverted(const Shapes& shapes);
    std::span<Vertex> Vertices() { return mesh_.Vertices; }
    int TriangleCount() const { return mesh_.TriangleCount(); }

    /// Hands the mesh over and starts afresh.
    std::shared_ptr<Mesh> Build(std::string name = {});

private:
    struct Brush {
        Mat4 Transform{1};
        Mat3 NormalTransform{1};
        bool Mirrored = false;
        bool Inverted = false;
        Color Tint{1, 1, 1, 1};
        float Glow = 0;
        bool Flat = false;
        int Slot = -1;
        Vec2 UvMin{0, 0};
        Vec2 UvMax{1, 1};
        BoneWeights Skin{};
    };

    Vertex Brushed(Vec3 position, Vec3 normal, Vec2 uv) const;
    uint32_t Add(Vertex vertex);
    void Connect(uint32_t a, uint32_t b, uint32_t c);
    void Face(std::span<const Vertex> corners);
    void OutwardFace(std::vector<Vec3> corners, Vec3 inside);
    void Cap(const LoftRing& ring, float v, bool reversed);
    MeshBuilder& Twice(Vec3 mirror, const Shapes& shapes);

    Mesh mesh_;
    Brush brush_;
    std::vector<Brush> saved_;
};

/// A smooth curve through the points, with `steps` pieces between each two: a path for `Tube`.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps = 4);

}  // namespace zv
