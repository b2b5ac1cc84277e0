/*
 * Turns models written around the standing figure into skinned meshes with three levels of detail,
 * and gives those models their shared tools. BuildSkinned runs the model once per level and then
 * rewrites positions and bone numbers to suit the mesh. The weight functions decide which bones a
 * vertex follows, and a Profile gives rings and surface points of one and the same rounded form,
 * so that parts can be laid on a body built from it.
 */
#include "content/figures/sculpt.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// A negative base with a fractional exponent would give NaN, so the power is taken of the size and
// the sign put back: -0.25 to the power 0.5 gives -0.5.
float SignedPower(float value, float exponent) {
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

}  // namespace

MeshPtr BuildSkinned(std::string name, std::span<const Bone> bones, Vec3 origin,
                     const std::function<void(MeshBuilder&, Detail)>& model) {
    // Maps a bone's index to its place in `bones`, which is how the finished mesh numbers them.
    // Bones outside the list read as place 0, so a model must weight its vertices to listed bones
    // only.
    std::array<uint8_t, kBoneCount> places{};
    std::vector<Mat4> bind_poses;
    for (const Bone bone : bones) {
        places[Index(bone)] = static_cast<uint8_t>(bind_poses.size());
        Mat4 rest = RestMatrix(bone);
        // The bind pose and the vertices must move by the same origin, or the mesh would sit off
        // its bones.
        rest[3] -= Vec4(origin, 0);
        bind_poses.push_back(glm::inverse(rest));
    }

    const auto build = [&](Detail detail) {
        MeshBuilder b;
        model(b, detail);
        for (Vertex& vertex : b.Vertices()) {
            vertex.Position -= origin;
            for (uint8_t& bone : vertex.Skin.Bones) bone = places[bone];
        }
        std::shared_ptr<Mesh> mesh = b.Build(name);
        mesh->BindPoses = bind_poses;
        return mesh;
    };
    std::shared_ptr<Mesh> mesh = build(Detail::Near);
    mesh->AddLod(kMiddleDistance, build(Detail::Middle));
    mesh->AddLod(kFarDistance, build(Detail::Far));
    return mesh;
}

std::span<const Bone> AllBones() {
    // Static, because the returned span points into this array.
    static const auto bones = [] {
        std::array<Bone, kBoneCount> all;
        for (int i = 0; i < kBoneCount; ++i) all[i] = static_cast<Bone>(i);
        return all;
    }();
    return bones;
}

// Below the first key and past the last one, the end bone takes the full weight. Between keys at
// 0.2 and 0.6, a value of 0.3 gives the later bone 0.25. There must be at least one key.
BoneWeights WeightsAlong(float at, std::initializer_list<BoneKey> keys) {
    const BoneKey* before = keys.begin();
    for (const BoneKey& key : keys) {
        if (at < key.At) {
            if (key.Bone == before->Bone) break;
            return BoneWeights::Two(Index(before->Bone), Index(key.Bone), (at - before->At) / (key.At - before->At));
        }
        before = &key;
    }
    return BoneWeights::One(Index(before->Bone));
}

BoneWeights Mix(const BoneWeights& first, const BoneWeights& second, float share) {
    std::array<std::pair<float, uint8_t>, 8> parts{};
    size_t count = 0;
    const auto add = [&](const BoneWeights& from, float scale) {
        for (int i = 0; i < 4; ++i) {
            if (from.Weights[i] * scale <= 0) continue;
            // A bone found in both inputs gets one slot with the summed weight, so it cannot use
            // up two of the four places.
            size_t slot = 0;
            while (slot < count && parts[slot].second != from.Bones[i]) ++slot;
            parts[slot] = {parts[slot].first + from.Weights[i] * scale, from.Bones[i]};
            count = std::max(count, slot + 1);
        }
    };
    add(first, 1 - share);
    add(second, share);
    std::ranges::sort(parts, std::greater());

    // Dropping the weaker bones loses weight, so the four that stay are scaled to add up to 1
    // again.
    const float total = parts[0].first + parts[1].first + parts[2].first + parts[3].first;
    BoneWeights mixed;
    for (int i = 0; i < 4; ++i) {
        mixed.Weights[i] = parts[i].first / total;
        mixed.Bones[i] = parts[i].second;
    }
    return mixed;
}

Section Profile::At(float y) const {
    // Needs two sections of different heights. A y outside the form uses the pair at that end.
    size_t above = 1;
    while (above + 1 < Sections.size() && Sections[above].Y < y) ++above;
    const Section &low = Sections[above - 1], &high = Sections[above];
    const float t = (y - low.Y) / (high.Y - low.Y);
    return {y, Lerp(low.HalfWidth, high.HalfWidth, t), Lerp(low.Front, high.Front, t), Lerp(low.Back, high.Back, t)};
}

LoftRing Profile::Ring(float y, int sides, float swell) const {
    const Section section = At(y);
    const float middle = (section.Front + section.Back) / 2;
    LoftRing ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        const float forward = -std::cos(angle);
        // Only the front half is made boxier: with a Squareness of 4 the power is 0.5, which
        // pushes a point at 45 degrees from 0.71 to 0.84 of the half width.
        const float power = forward > 0 ? 2 / Squareness : 1;
        ring.Points.emplace_back((section.HalfWidth + swell) * SignedPower(std::sin(angle), power), y,
                                 middle + (section.Front - middle + swell) * SignedPower(forward, power));
    }
    return ring;
}

// Solves the curve of Ring for depth. With a Squareness of 2, an x at 0.6 of the half width lies
// 0.8 of the way from the middle to the front. The clamp holds an x beyond the side at the side.
Vec3 Profile::Surface(float x, float y, bool back) const {
    const Section section = At(y);
    const float middle = (section.Front + section.Back) / 2;
    const float power = back ? 2 : Squareness;
    const float depth = std::pow(1 - std::pow(Clamp01(std::abs(x) / section.HalfWidth), power), 1 / power);
    return {x, y, Lerp(middle, back ? section.Back : section.Front, depth)};
}

// Each triangle is wound to face `outward` by itself, so the two edges may come in either order.
// Triangles without area, as at a pointed end, or edge-on to `outward` are left out.
void Strip(MeshBuilder& b, const std::vector<Vec3>& edge, const std::vector<Vec3>& other, Vec3 outward) {
    const auto triangle = [&](Vec3 p, Vec3 q, Vec3 r) {
        const float facing = glm::dot(glm::cross(q - p, r - p), outward);
        if (facing > 1e-9f) b.Triangle(p, q, r);
        if (facing < -1e-9f) b.Triangle(p, r, q);
    };
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        triangle(edge[i], other[i], other[i + 1]);
        triangle(edge[i], other[i + 1], edge[i + 1]);
    }
}

}  // namespace zv
