/*
 * Makes the flat-sided shapes, from single faces to boxes, bars and extrusions. They come down to
 * `Face`, which gives the corners one shared normal, adds them and cuts the outline into
 * triangles; `Quad` and `Polygon` first supply the brush's values and texture coordinates. Since
 * the winding of the points decides which way a face looks, solids either list them in a known
 * order or let `OutwardFace` turn them away from an inside point. Points stay in the brush's space
 * until `Add` transforms them.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/mesh_builder.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr std::array<Vec2, 4> kQuadUvs{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

/// Points to the side from which the outline runs clockwise.
template <class Points, class Position = std::identity>
Vec3 NormalOf(const Points& outline, Position position = {}) {
    const auto at = [&](size_t i) { return std::invoke(position, outline[i]) - std::invoke(position, outline[0]); };
    Vec3 area(0);
    // Summing a fan of triangles also works for hollow outlines, where the parts counted too much
    // cancel out. For (0,0,0), (0,1,0), (1,1,0) the sum is (0,0,-1): clockwise seen from -z.
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += glm::cross(at(i), at(i + 1));
    return Direction(area);
}

/// Whether the corner a-b-c of an outline can be cut off.
bool IsEar(std::span<const Vertex> corners, const std::vector<uint32_t>& left, std::array<uint32_t, 3> ear,
           Vec3 normal) {
    const Vec3 a = corners[ear[0]].Position, b = corners[ear[1]].Position, c = corners[ear[2]].Position;
    const auto turn = [&](Vec3 p, Vec3 q, Vec3 r) { return glm::dot(glm::cross(q - p, r - p), normal); };
    // The corner must bend outwards, and no remaining point may lie in the triangle or on its
    // edge, or the cut would cross the outline. Points in the same place as a corner do not count,
    // so an outline may touch itself there.
    return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
               const Vec3 p = corners[other].Position;
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

}  // namespace

void MeshBuilder::Face(std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const Vec3 normal = NormalOf(corners, &Vertex::Position);
    // An outline without area faces nowhere. Leaving before the first `Add` keeps stray vertices
    // out of the mesh.
    if (normal == Vec3(0)) return;

    const auto base = static_cast<uint32_t>(mesh_.Vertices.size());
    // Each face adds its own corners, even where faces meet, which is what keeps the edges between
    // them sharp.
    for (Vertex corner : corners) {
        corner.Normal = normal;
        Add(corner);
    }
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // Each cut removes the tip of an ear, so a quad 0-1-2-3 gives 0-1-2, then 0-2-3, and stops
    // with two corners left. `tries` counts failures in a row: once a whole round finds no ear,
    // the loop gives up instead of running for ever.
    for (size_t at = 0, tries = 0; left.size() >= 3 && tries < left.size();) {
        const size_t tip = (at + 1) % left.size();
        const std::array ear{left[at % left.size()], left[tip], left[(at + 2) % left.size()]};
        if (IsEar(corners, left, ear, normal)) {
            Connect(base + ear[0], base + ear[1], base + ear[2]);
            left.erase(left.begin() + tip);
            tries = 0;
        } else {
            ++at;
            ++tries;
        }
    }
}

void MeshBuilder::OutwardFace(std::vector<Vec3> corners, Vec3 inside) {
    // Any corner would do for this test, since they lie in one plane and so on the same side of
    // `inside`.
    if (glm::dot(NormalOf(corners), corners[0] - inside) < 0) std::ranges::reverse(corners);
    Polygon(corners);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Polygon({a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Quad({a, b, c, d}, {brush_.Tint, brush_.Tint, brush_.Tint, brush_.Tint});
}

MeshBuilder& MeshBuilder::Quad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors) {
    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = Brushed(corners[i], {}, kQuadUvs[i]);
        vertices[i].Tint = colors[i];
    }
    Face(vertices);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& outline) {
    if (outline.size() < 3) return *this;
    // These are the right and up of someone looking at the face from its front, so the texture is
    // not seen mirrored.
    const auto axes = AxesAcross(-NormalOf(outline));
    const auto flattened = [&](Vec3 point) { return Vec2(glm::dot(point, axes[0]), glm::dot(point, axes[1])); };
    Vec2 min = flattened(outline[0]), max = min;
    for (Vec3 point : outline) {
        min = glm::min(min, flattened(point));
        max = glm::max(max, flattened(point));
    }

    std::vector<Vertex> corners;
    corners.reserve(outline.size());
    for (Vec3 point : outline) {
        // The texture is stretched over the outline's bounding rectangle: between 1 and 5, a point
        // at 3 gets 0.5. The tiny floor prevents dividing by zero where there is no extent.
        corners.push_back(Brushed(point, {}, (flattened(point) - min) / glm::max(max - min, Vec2(1e-9f))));
    }
    Face(corners);
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 centre, Vec2 size, Vec3 normal) {
    const auto axes = AxesAcross(-normal);
    const Vec3 right = axes[0] * (size.x / 2), up = axes[1] * (size.y / 2);
    return Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, Vec3 normal, int sides) {
    // The point behind the disc makes it face `normal`, whichever way the ring runs.
    OutwardFace(LoftRing::Around(centre, normal, radius, sides).Points, centre - normal);
    return *this;
}

MeshBuilder& MeshBuilder::FloorShadow(Vec3 centre, Vec2 size, float strength) {
    constexpr float kLift = 0.015f, kWidestFade = 0.14f;
    // The fade is centred on the border of `size` and is at most half of it, so the inner
    // rectangle cannot turn inside out. A size of 1 by 0.6 is solid to 0.36 and 0.16 from the
    // centre, and gone at 0.64 and 0.44.
    const Vec3 half(size.x / 2, 0, size.y / 2), fade = Vec3(1, 0, 1) * std::min({kWidestFade, half.x, half.z});
    const Color dark = palette::kInk.WithAlpha(strength), clear = dark.WithAlpha(0);
    const std::array<Vec3, 4> ways{Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)};
    const auto inner = [&](size_t i) { return ways[i % 4] * (half - fade); };
    const auto outer = [&](size_t i) { return ways[i % 4] * (half + fade); };

    // `Push` comes first so that `Pop` also undoes the decal material and the dark paint.
    Push(centre + kUp * kLift).Use({.Shader = Shader::Decal}).Paint(dark).Quad(inner(0), inner(1), inner(2), inner(3));
    for (size_t i = 0; i < ways.size(); ++i)
        Quad({outer(i), outer(i + 1), inner(i + 1), inner(i)}, {clear, clear, dark, dark});
    return Pop();
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    // `Block` may pass negative sizes, as its corners come in any order.
    size = glm::abs(size);
    const auto face = [&](Vec3 normal, Vec2 extent) { Panel(centre + normal * size * 0.5f, extent, normal); };
    for (const float side : {-1.0f, 1.0f}) {
        face({side, 0, 0}, {size.z, size.y});
        face({0, side, 0}, {size.x, size.z});
        face({0, 0, side}, {size.x, size.y});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Block(Vec3 corner, Vec3 opposite) {
    return Box((corner + opposite) * 0.5f, opposite - corner);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // A bevel over half the shortest side would make opposite cuts cross.
    bevel = std::min({bevel, half.x, half.y, half.z});
    if (bevel <= 0) return Box(centre, size);

    // Each corner of the box is cut into three points, one on each face that meets there.
    const auto point = [&](int corner, int axis) {
        // With a half size of 1 and a bevel of 0.1, the point for x reaches 1 along x but 0.9
        // along y and z.
        Vec3 reach = half - bevel;
        reach[axis] = half[axis];
        return centre + CornerOf({-reach, reach}, corner);
    };
    for (int corner = 0; corner < 8; ++corner) {
        OutwardFace({point(corner, 0), point(corner, 1), point(corner, 2)}, centre);
        // The bits of `corner` say on which side it lies along each axis. An edge or a face is
        // made only from its corner with the bits clear, so none comes twice: 8 corners, 12 edges
        // and 6 faces, or 44 triangles.
        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3, third = (axis + 2) % 3;
            const int along = 1 << axis, u = 1 << second, v = 1 << third;
            if (!(corner & along)) {
                OutwardFace({point(corner, second), point(corner | along, second), point(corner | along, third),
                             point(corner, third)},
                            centre);
            }
            if (!(corner & (u | v))) {
                OutwardFace({point(corner, axis), point(corner | u, axis), point(corner | u | v, axis),
                             point(corner | v, axis)},
                            centre);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    const auto axes = AxesAcross(to - from);
    // The third column is the whole way between the ends, so a box of length 1 along z reaches
    // exactly from one to the other.
    Push(Mat4(Vec4(axes[0], 0), Vec4(axes[1], 0), Vec4(to - from, 0), Vec4((from + to) * 0.5f, 1)));
    return Box({}, {section, 1}).Pop();
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float from_z, float to_z) {
    std::vector<Vec3> front;
    front.reserve(outline.size());
    for (Vec2 point : outline) front.emplace_back(point, std::min(from_z, to_z));
    // The front lies at the lower z and must face -z. The walls and the reversed back rely on this
    // order to face outwards.
    if (NormalOf(front).z > 0) std::ranges::reverse(front);

    const Vec3 depth(0, 0, std::abs(to_z - from_z));
    std::vector<Vec3> back(front.rbegin(), front.rend());
    for (Vec3& point : back) point += depth;
    for (size_t i = 0; i < front.size(); ++i) {
        const Vec3 next = front[(i + 1) % front.size()];
        Quad(front[i], front[i] + depth, next + depth, next);
    }
    return Polygon(front).Polygon(back);
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& plan, float from_y, float to_y) {
    // A plan point (2, 3) with heights 0 to 1 becomes x = 2, z = 3, y = 0 to 1. Swapping two axes
    // also mirrors, which `Push` notes and `Connect` makes up for.
    const Mat4 swap_y_and_z(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
    return Push(swap_y_and_z).Extrude(plan, from_y, to_y).Pop();
}

}  // namespace zv
