#include "engine/render/gl/sky_painter.h"

#include <random>

#include "engine/core/time.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr int kClouds = 56;
constexpr float kDriftDegreesPerSecond = 0.12f;
constexpr float kGoldenAngle = 137.508f;
/// The sky is as foggy as a thing this far away.
constexpr float kFogDistance = 40;
constexpr Color kCloudUnderside = Color::Hex(0xD5DEF2);

void AddDome(MeshBuilder& b) {
    std::vector<LoftRing> rings;
    for (const float degrees : {-90, -30, -10, 0, 3, 7, 12, 18, 26, 36, 50, 68, 90}) {
        const float angle = degrees * kDegToRad;
        rings.push_back(LoftRing::Ellipse({0, std::sin(angle), 0}, Vec2(std::cos(angle)), 16));
    }
    b.Slot(0).UvRect({0, 0}, {0, 0}).Loft(rings, false, false);
}

/// Round puffs on a flat base, cut from two sheets of paper: a shaded one, and a bright one a little higher.
void AddCloud(MeshBuilder& b, std::minstd_rand& numbers) {
    const auto pick = [&](float low, float high) {
        return Lerp(low, high, static_cast<float>(numbers() % 1000) / 1000);
    };
    const int puffs = static_cast<int>(pick(4, 7));
    std::vector<Vec3> circles;
    for (int i = 0; i < puffs; ++i) {
        const float along = (i + 0.5f) / puffs;
        const float radius = (0.13f + 0.27f * std::sin(along * kPi)) * pick(0.75f, 1.2f);
        circles.emplace_back((along - 0.5f) * 0.36f * puffs, radius * 0.55f, radius);
    }
    for (const bool bright : {false, true}) {
        b.Paint(bright ? kWhite : kCloudUnderside);
        for (const Vec3& circle : circles) {
            std::vector<Vec3> outline;
            constexpr int kSides = 14;
            for (int i = 0; i < kSides; ++i) {
                const float angle = -kFullTurn * i / kSides;
                const Vec2 point =
                    Vec2(circle) + Vec2(std::cos(angle), std::sin(angle)) * circle.z * (bright ? 0.93f : 1);
                outline.emplace_back(
                    bright ? glm::max(point + Vec2(-0.02f, 0.05f), {-9, 0.07f}) : glm::max(point, {-9, 0}), 0);
            }
            b.Polygon(outline);
        }
    }
}

MeshPtr BuildSky() {
    MeshBuilder b;
    AddDome(b);
    std::minstd_rand numbers;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        // Low clouds are far away, and so smaller and more crowded.
        const float height = std::pow(Repeat(cloud * 0.4142f, 1), 2.0f);
        const Quat bearing = Euler(-Lerp(5, 38, height), cloud * kGoldenAngle, 0);
        b.Push(Compose(bearing * kForward, bearing, Vec3(1, 0.85f, 1) * Lerp(0.08f, 0.19f, height)));
        b.Slot(cloud + 1).UvRect({1, 0}, {1, 0});
        AddCloud(b, numbers);
        b.Pop();
    }
    return b.Build("Sky");
}

}  // namespace

SkyPainter::SkyPainter() : mesh_(BuildSky()) {
    const GpuMesh& mesh = GpuMesh::Of(*mesh_);
    for (const GpuMesh::Slot& slot : std::span(mesh.Slots).subspan(1)) {
        Bounds& box = cloud_boxes_.emplace_back();
        for (const PackedVertex& vertex : std::span(mesh.Vertices).subspan(slot.FirstVertex, slot.VertexCount))
            box.Include(vertex.Position);
    }
    shown_.reserve(mesh.Indices.size());
}

void SkyPainter::ChooseClouds(const Mat4& to_clip, Vec2 drift, int clouds) {
    // A cloud is left out only if every corner of its box lies beyond one edge of the view, with room for rounding.
    constexpr float kRoom = 1e-3f;
    const GpuMesh& mesh = GpuMesh::Of(*mesh_);
    const auto add = [&](const GpuMesh::Slot& slot) {
        const auto indices = std::span(mesh.Indices).subspan(slot.FirstIndex, slot.IndexCount);
        shown_.insert(shown_.end(), indices.begin(), indices.end());
    };
    shown_.clear();
    add(mesh.Slots[0]);
    for (int cloud = 0; cloud < clouds; ++cloud) {
        int beyond = ~0;
        for (int corner = 0; corner < 8; ++corner) {
            const Bounds& box = cloud_boxes_[cloud];
            const Vec3 at(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                          corner & 4 ? box.Max.z : box.Min.z);
            // As the shader turns it, and with no depth, which it does not use.
            const Vec4 clip = to_clip * Vec4(drift.x * at.x - drift.y * at.z, at.y, drift.y * at.x + drift.x * at.z, 0);
            const float room = kRoom * (std::abs(clip.x) + std::abs(clip.y) + std::abs(clip.w));
            beyond &= (clip.x > clip.w + room) | (clip.x < -clip.w - room) << 1 | (clip.y > clip.w + room) << 2 |
                      (clip.y < -clip.w - room) << 3 | (clip.w < -room) << 4;
        }
        if (!beyond) add(mesh.Slots[cloud + 1]);
    }
}

void SkyPainter::Draw(const Sky& sky, const View& view, const Lighting& lighting) {
    const float drift = Time::Now() * kDriftDegreesPerSecond * kDegToRad;
    // A flat view has no directions, so it gets the sky of an ordinary lens.
    const Mat4 ordinary = glm::transpose(Mat4(Vec4(view.Right * (2 * view.PixelSize.y / view.PixelSize.x), 0),
                                              Vec4(view.Up * 2.0f, 0), Vec4(0), Vec4(view.Forward, 0)));
    program_.Use();
    const Mat4& to_clip = view.Orthographic ? ordinary : view.WorldToClip;
    const Vec2 turn(std::cos(drift), std::sin(drift));
    program_.Set("u_worldToClip", to_clip);
    program_.Set("u_drift", turn);
    program_.Set("u_zenith", sky.Zenith.Rgb());
    program_.Set("u_horizon", sky.Horizon.Rgb());
    program_.Set("u_ground", sky.Ground.Rgb());
    program_.Set("u_cloud", sky.Cloud.Rgb());
    program_.Set("u_veil", Vec4(lighting.FogColor, 1 - std::exp2(-lighting.FogRates.x * kFogDistance)));

    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthRangef(1, 1);
    ChooseClouds(to_clip, turn, static_cast<int>(std::lround(Clamp01(sky.CloudCover) * kClouds)));
    GpuMesh::Of(*mesh_).Bind();
    // The sky's vertex array draws from its own list of what the view shows.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shown_indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(shown_).size_bytes(), shown_.data(), GL_STREAM_DRAW);
    DrawIndexed(0, shown_.size());
    glDepthRangef(0, 1);
}

}  // namespace zv
