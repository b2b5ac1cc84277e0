#pragma once

#include <initializer_list>
#include <span>

#include "content/figures/skeleton.h"
#include "engine/render/mesh_builder.h"

// What the models of bodies, faces and hair share.
namespace zv {

/// Each model is made three times over, with fewer triangles for each step away.
enum class Detail { Near, Middle, Far };

inline constexpr float kMiddleDistance = 9;
inline constexpr float kFarDistance = 22;
/// Bare skin lights itself a little, so that a face and the hands below it keep one tone in the shade.
inline constexpr float kSkinGlow = 0.38f;

template <class T>
T ByDetail(Detail detail, T near, T middle, T far) {
    return detail == Detail::Near ? near : detail == Detail::Middle ? middle : far;
}

/// Makes the model at every detail and binds it to `bones`. Its vertices name their bones by `Index(bone)`, and are
/// modelled around the standing figure; the mesh's origin is moved to `origin`.
MeshPtr BuildSkinned(std::string name, std::span<const Bone> bones, Vec3 origin,
                     const std::function<void(MeshBuilder&, Detail)>& model);

/// In the order of `Bone`.
std::span<const Bone> AllBones();

struct BoneKey {
    float At;
    zv::Bone Bone;
};

/// Blends from each bone to the next as `at` passes from key to key, in rising order.
BoneWeights WeightsAlong(float at, std::initializer_list<BoneKey> keys);
/// `share` of the second and the rest of the first, keeping the four strongest bones.
BoneWeights Mix(const BoneWeights& first, const BoneWeights& second, float share);
/// The right-hand bone, or its twin for a point on the left.
inline Bone OnSide(Bone right, float x) {
    return x < 0 ? Opposite(right) : right;
}

/// A level cross-section of the trunk or head: an ellipse, made boxier in front by a `Squareness` above 2.
struct Section {
    float Y, HalfWidth, Front, Back;
};

/// A smooth upright form given by its sections, lowest first.
struct Profile {
    std::span<const Section> Sections;
    float Squareness = 2;

    Section At(float y) const;
    /// Starts at the back, like `LoftRing::Ellipse`.
    LoftRing Ring(float y, int sides, float swell = 0) const;
    /// The point of the front (or back) surface at that x and y.
    Vec3 Surface(float x, float y, bool back = false) const;
};

/// A ribbon of quads between two edges of equally many points, facing `outward`.
void Strip(MeshBuilder& b, const std::vector<Vec3>& edge, const std::vector<Vec3>& other, Vec3 outward = kForward);

inline float SmoothStep(float from, float to, float value) {
    return SmoothStep(InverseLerp(from, to, value));
}

inline Color Grey(float level) {
    return {level, level, level, 1};
}

}  // namespace zv
