/*
 * Makes the round shapes, each as a list of rings that `Loft` covers with a skin. `Loft` first
 * finds out whether the rings run inwards and what the smooth normals are, then joins neighbouring
 * rings, through shared vertices or, with a flat brush, through separate faces, and closes the
 * ends with `Cap`. The shapes therefore only have to place rings of equally many points in order
 * along the body. A ring may shrink to a point, which closes an end, or be repeated, which makes a
 * sharp edge.
 */
#include <algorithm>

#include "engine/core/diagnostics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr float kSamePlace = 1e-6f;
// The cosine of about 53 degrees; a profile that bends more gets an edge.
constexpr float kSharpBendCosine = 0.6f;

Vec2 OnCircle(float turns) {
    return {std::cos(turns * kFullTurn), std::sin(turns * kFullTurn)};
}

LoftRing RingOn(Vec3 centre, Vec3 first_axis, Vec3 second_axis, int sides) {
    LoftRing ring;
    ring.Points.reserve(std::max(sides, 0));
    // The ring does not repeat its first point: four sides give 0, 0.25, 0.5 and 0.75 of a turn.
    // With no sides it stays empty, and `Loft` refuses it.
    for (int i = 0; i < sides; ++i) {
        const Vec2 at = OnCircle(static_cast<float>(i) / sides);
        ring.Points.push_back(centre + first_axis * at.x + second_axis * at.y);
    }
    return ring;
}

Vec3 CentreOf(const LoftRing& ring) {
    Vec3 sum(0);
    for (Vec3 point : ring.Points) sum += point;
    return sum / static_cast<float>(ring.Points.size());
}

bool IsPoint(const LoftRing& ring) {
    return std::ranges::all_of(ring.Points, [&](Vec3 p) { return glm::distance(p, ring.Points[0]) < kSamePlace; });
}

/// The corners of the patch after point `i` of ring `r`, in the order that is clockwise on an outward loft.
std::array<Vec3, 4> PatchOf(const std::vector<LoftRing>& rings, size_t r, size_t i) {
    const size_t next = (i + 1) % rings[r].Points.size();
    return {rings[r].Points[i], rings[r + 1].Points[i], rings[r + 1].Points[next], rings[r].Points[next]};
}

Vec3 AreaOf(const std::array<Vec3, 4>& patch) {
    // The cross product of the diagonals is as long as twice the area of a flat patch. It still
    // gives a direction where one side has shrunk to a point, as at the tip of a cone.
    return glm::cross(patch[2] - patch[0], patch[3] - patch[1]);
}

/// Whether the patches, as they run, face the loft's own axis.
bool FacesInwards(const std::vector<LoftRing>& rings) {
    float outwards = 0;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Vec3 axis = (CentreOf(rings[r]) + CentreOf(rings[r + 1])) * 0.5f;
        for (size_t i = 0; i < rings[r].Points.size(); ++i) {
            const auto patch = PatchOf(rings, r, i);
            // Each patch votes by its area and by how far it looks away from the middle of its two
            // rings, so a few odd patches do not decide. Taking the middle anew for each pair lets
            // this work on bent tubes and rings too.
            outwards += glm::dot(AreaOf(patch), (patch[0] + patch[1] + patch[2] + patch[3]) * 0.25f - axis);
        }
    }
    return outwards < 0;
}

std::vector<Vec3> SmoothNormals(const std::vector<LoftRing>& rings) {
    const size_t sides = rings[0].Points.size();
    std::vector<Vec3> normals(rings.size() * sides, Vec3(0));
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (size_t i = 0; i < sides; ++i) {
            // Between two rings in the same place the patch has no area and adds nothing. Each of
            // the two then keeps the normals of its own side, and the edge looks sharp.
            const Vec3 normal = Direction(AreaOf(PatchOf(rings, r, i)));
            for (const size_t ring : {r, r + 1}) {
                normals[ring * sides + i] += normal;
                normals[ring * sides + (i + 1) % sides] += normal;
            }
        }
    }
    return normals;
}

/// A value that runs through the list as `share` goes from 0 to 1.
float Along(const std::vector<float>& values, float share) {
    // For {0.1, 0} and a share of 0.5 this is 0.05. At a share of 1 `before` is already the last
    // value, so the next one is held inside the list. The list must not be empty.
    const float place = share * static_cast<float>(values.size() - 1);
    const auto before = static_cast<size_t>(place);
    return glm::mix(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

}  // namespace

LoftRing LoftRing::Ellipse(Vec3 centre, Vec2 radii, int sides) {
    // Starts at -z and passes +x a quarter turn later.
    return RingOn(centre, {0, 0, -radii.y}, {radii.x, 0, 0}, sides);
}

LoftRing LoftRing::Around(Vec3 centre, Vec3 axis, float radius, int sides) {
    const auto axes = AxesAcross(axis);
    // Which way the ring runs does not matter for a solid, as `Loft` checks it.
    return RingOn(centre, axes[1] * radius, axes[0] * -radius, sides);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<LoftRing>& rings, bool cap_start, bool cap_end) {
    const size_t sides = rings.empty() ? 0 : rings[0].Points.size();
    if (rings.size() < 2 || sides < 3 ||
        std::ranges::any_of(rings, [&](auto& r) { return r.Points.size() != sides; })) {
        // Thrown before anything is added, so the mesh is unchanged.
        throw Error("A loft needs two or more rings of equally many points, three at least");
    }
    const bool reversed = FacesInwards(rings);
    const std::vector<Vec3> normals = SmoothNormals(rings);
    const auto row = [&](size_t r) { return rings[r].V.value_or(static_cast<float>(r) / (rings.size() - 1)); };
    // The first point of a ring comes again at its end, where the texture wraps.
    const auto vertex = [&](size_t r, size_t i) {
        // The extra point at the end has the normal of the first, so the light shows no seam where
        // the texture wraps.
        const Vec3 normal = normals[r * sides + i % sides];
        Vertex made =
            Brushed(rings[r].Points[i % sides], reversed ? -normal : normal, {static_cast<float>(i) / sides, row(r)});
        made.Tint = rings[r].Tint.value_or(made.Tint);
        made.Skin = rings[r].Skin.value_or(made.Skin);
        return made;
    };

    // Must be read before the vertices go in, as `index` counts from it. A ring takes `sides` + 1
    // places: with 12 sides, point 3 of ring 2 is `base` + 29.
    const auto base = static_cast<uint32_t>(mesh_.Vertices.size());
    for (size_t r = 0; r < rings.size() && !brush_.Flat; ++r) {
        for (size_t i = 0; i <= sides; ++i) Add(vertex(r, i));
    }
    using Corner = std::pair<size_t, size_t>;
    const auto triangle = [&](Corner a, Corner b, Corner c) {
        // This goes with the negated normals in `vertex`: both must turn, or the light would not
        // match the visible side.
        if (reversed) std::swap(b, c);
        const auto apart = [&](Corner p, Corner q) {
            return glm::distance(rings[p.first].Points[p.second % sides], rings[q.first].Points[q.second % sides]) >=
                   kSamePlace;
        };
        // Where a ring is a single point, one triangle of the patch has two corners in one place
        // and is left out.
        if (!apart(a, b) || !apart(b, c) || !apart(c, a)) return;
        const auto made = [&](Corner p) { return vertex(p.first, p.second); };
        const auto index = [&](Corner p) { return base + static_cast<uint32_t>(p.first * (sides + 1) + p.second); };
        if (brush_.Flat) {
            // `Face` adds corners of its own and replaces their smooth normals by that of the
            // triangle, so a flat loft needs none of the shared vertices.
            Face(std::array{made(a), made(b), made(c)});
        } else {
            Connect(index(a), index(b), index(c));
        }
    };
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (size_t i = 0; i < sides; ++i) {
            triangle({r, i}, {r + 1, i}, {r + 1, i + 1});
            triangle({r, i}, {r + 1, i + 1}, {r, i + 1});
        }
    }
    if (cap_start) Cap(rings.front(), row(0), reversed);
    // The two ends look in opposite directions, so their caps run in opposite orders.
    if (cap_end) Cap(rings.back(), row(rings.size() - 1), !reversed);
    return *this;
}

void MeshBuilder::Cap(const LoftRing& ring, float v, bool reversed) {
    if (IsPoint(ring)) return;
    std::vector<Vertex> corners;
    for (Vec3 point : ring.Points) {
        // The cap has its own vertices, so its rim stays sharp. With u at 0 throughout, it takes
        // one spot of the texture.
        Vertex& corner = corners.emplace_back(Brushed(point, {}, {0, v}));
        corner.Tint = ring.Tint.value_or(corner.Tint);
        corner.Skin = ring.Skin.value_or(corner.Skin);
    }
    if (reversed) std::ranges::reverse(corners);
    Face(corners);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides) {
    return Loft(
        {LoftRing::Around(from, to - from, from_radius, sides), LoftRing::Around(to, to - from, to_radius, sides)});
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    // Ten sides make 5 bands, so 6 rings.
    const int bands = std::max(3, (sides + 1) / 2);
    std::vector<LoftRing> rings;
    for (int band = 0; band <= bands; ++band) {
        // Half a turn leads from the bottom, where `at.x` is 1, to the top, where it is -1.
        const Vec2 at = OnCircle(0.5f * band / bands);
        // The sine of half a turn is not quite 0 in floats; setting it makes both ends true
        // points, which need no cap.
        const float width = band % bands == 0 ? 0 : at.y;
        rings.push_back(LoftRing::Ellipse(centre - Vec3(0, at.x * radii.y, 0), Vec2(radii.x, radii.z) * width, sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    // With both ends in one place there is no direction to take, and the capsule becomes an
    // upright sphere.
    const Vec3 axis = from == to ? Vec3(0, 1, 0) : Direction(to - from);
    const int bands = std::max(2, sides / 4);
    std::vector<LoftRing> rings;
    for (int band = 0; band <= bands; ++band) {
        const Vec2 at = OnCircle(0.25f * band / bands) * radius;
        // Each pair goes between those already there: after two rounds the order is from 0, from
        // 1, to 1, to 0. The list thus runs from one tip to the other, as `Loft` needs.
        rings.insert(rings.begin() + band, {LoftRing::Around(from - axis * at.x, axis, at.y, sides),
                                            LoftRing::Around(to + axis * at.x, axis, at.y, sides)});
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, int sides, int tube_sides) {
    std::vector<LoftRing> rings;
    // The last ring repeats the first, exactly because of `i % sides`. The skin closes, and the
    // texture row can run from 0 to 1.
    for (int i = 0; i <= sides; ++i) {
        const Vec2 at = OnCircle(static_cast<float>(i % sides) / sides);
        const Vec3 out(at.x, 0, at.y);
        rings.push_back(RingOn(centre + out * radius, out * thickness, {0, thickness, 0}, tube_sides));
    }
    return Loft(rings, false, false);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    std::vector<LoftRing> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const LoftRing ring = LoftRing::Ellipse(base + Vec3(0, profile[i].y, 0), Vec2(profile[i].x), sides);
        const auto heading = [&](size_t to) { return Direction(Vec3(profile[to] - profile[to - 1], 0)); };
        // The headings are those of the pieces before and after point `i`, so the first and last
        // points have no bend. A right angle has a cosine of 0 and doubles the ring.
        const bool sharp = i > 0 && i + 1 < profile.size() && glm::dot(heading(i), heading(i + 1)) < kSharpBendCosine;
        rings.insert(rings.end(), sharp ? 2 : 1, ring);
    }
    // No caps, so a profile that does not end at radius 0 stays open there.
    return Loft(rings, false, false);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Tube(path, std::vector{radius}, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    if (path.size() < 2 || radii.empty()) throw Error("A tube needs two or more points and a radius");
    const size_t last = path.size() - 1;
    std::vector<LoftRing> rings;
    Vec3 up = AxesAcross(path[1] - path[0])[1];
    for (size_t i = 0; i <= last; ++i) {
        // The mean of the directions in and out tilts the ring halfway into the bend. At either
        // end one of them is zero, and the other decides.
        const Vec3 heading =
            Direction(Direction(path[std::min(i + 1, last)] - path[i]) + Direction(path[i] - path[i > 0 ? i - 1 : 0]));
        // Carrying the last ring's axis along keeps the tube from twisting.
        up = Direction(up - heading * glm::dot(up, heading));
        // The spread goes by point number, not length: five points with {0.1, 0} get 0.1, 0.075,
        // 0.05, 0.025 and 0.
        const float radius = Along(radii, static_cast<float>(i) / last);
        rings.push_back(RingOn(path[i], up * radius, glm::cross(heading, up) * radius, sides));
    }
    return Loft(rings);
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    const size_t last = points.size() - 1;
    std::vector<Vec3> path;
    for (size_t i = 0; i < last; ++i) {
        // A piece from `b` to `c` also looks at the points on either side; at the ends of the path
        // the end point stands in for the one lacking.
        const Vec3 a = points[i > 0 ? i - 1 : 0], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A Catmull-Rom curve: it gives `b` at `t` = 0 and would reach `c` at 1, so it passes
            // through the given points. `t` stops short of 1 because the next piece starts with
            // `c`, which would otherwise come twice.
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // No later piece adds the last point. Four points with 4 steps give 3 x 4 + 1 = 13.
    path.push_back(points.back());
    return path;
}

}  // namespace zv
