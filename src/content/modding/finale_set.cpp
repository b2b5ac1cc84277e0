#include "content/modding/finale_set.h"

#include "content/day/school_day.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

/// Far below the grounds, where nothing is seen until the finale moves it.
constexpr Vec3 kHell{0, -400, 0};
constexpr float kSeenWithin = 400;
constexpr float kSphereRadius = 3;

MeshPtr InvertedSphereMesh() {
    MeshBuilder b;
    // Lit from within, so that it shows through the finale's black fog; seen from outside, its inner face.
    b.Glow(1).Gradient(Color::Hex(0x23263A), Color::Hex(0xD9482B),
                       [&] { b.Paint(0xFFFFFF).Inverted([&] { b.Sphere(kZero, kSphereRadius, 18); }); });
    b.Glow(0.8f).Paint(0xF2B8C6).Torus(kZero, kSphereRadius * 1.02f, 0.08f, 24, 4);
    return b.Build("InvertedSphere");
}

}  // namespace

void AddFinaleSet(SchoolDay& day) {
    Scene& scene = day.GetScene();
    Node& hell = scene.NewNode("Hell", kHell);
    hell.AddChild("InvertedSphere").Add<MeshRenderer>(InvertedSphereMesh()).CullDistance = kSeenWithin;
}

}  // namespace zv
