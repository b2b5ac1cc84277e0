/*
 * Builds each prop mesh from painted primitives: a function starts its own MeshBuilder, appends
 * shapes and returns the result under a name. The functions share only the colours and BoneKnobs,
 * so each can change alone, except where meshes are modelled to fit together in one frame. The
 * skull, jaw and eyes are such a set, and so are the arm and its mound.
 */
#include "content/player/power_models.h"

#include <cmath>

#include "engine/render/mesh_builder.h"

namespace zv::power_models {
namespace {

using namespace palette;
const Color kBoneWhite = Color::Hex(0xF4EEDC), kBoneShade = Color::Hex(0xD8CFB6), kIce = Color::Hex(0x8FD3E8),
            kFrost = Color::Hex(0xDDF4FA), kFlame = Color::Hex(0xFF7A2E), kFlare = Color::Hex(0xFFE08A),
            kWind = Color::Hex(0xC9E6D9), kCheese = Color::Hex(0xF2C14E), kEarth = Color::Hex(0x6B4F36),
            kSleeve = Color::Hex(0x5B5F73), kPale = Color::Hex(0xCFD3C6), kSteel = Color::Hex(0xB9C2CF);

void BoneKnobs(MeshBuilder& b, float y) {
    b.MirrorX([&] { b.Sphere({0.07f, y, 0}, 0.085f, 8); });
}

}  // namespace

// The cranium alone gives the 0.6 m, with a radius of 0.3 to each side; the horn tips reach out to
// x = 0.46.
MeshPtr BlasterSkull() {
    MeshBuilder b;
    b.Paint(kBoneWhite).Ellipsoid({0, 0.05f, 0}, {0.3f, 0.26f, 0.34f}, 12);
    b.Paint(kBoneWhite).Ellipsoid({0, -0.06f, 0.2f}, {0.2f, 0.12f, 0.2f}, 10);
    // Horns sweeping back, and the dark sockets.
    b.Paint(kBoneShade).MirrorX([&] {
        b.Tube({{0.2f, 0.2f, -0.05f}, {0.38f, 0.34f, -0.2f}, {0.46f, 0.5f, -0.42f}}, {0.07f, 0.045f, 0.01f}, 6);
    });
    b.Paint(kInk).MirrorX([&] { b.Ellipsoid({0.12f, 0.1f, 0.27f}, {0.08f, 0.07f, 0.05f}, 8); });
    b.Paint(kInk).Box({0, -0.02f, 0.37f}, {0.04f, 0.05f, 0.02f});
    return b.Build("BlasterSkull");
}

// Modelled about the skull's origin, so it fits with no offset, and turning its node swings it
// about that point. The five teeth start at x = -0.12 and step by 0.06, ending at 0.12, which
// centres them.
MeshPtr BlasterJaw() {
    MeshBuilder b;
    b.Paint(kBoneWhite).Ellipsoid({0, -0.04f, 0.18f}, {0.18f, 0.06f, 0.2f}, 10);
    b.Paint(kBoneShade).Row(5, {0.06f, 0, 0}, [&] {
        b.Cone({-0.12f, -0.01f, 0.32f}, {-0.12f, 0.05f, 0.32f}, 0.02f, 0, 4);
    });
    return b.Build("BlasterJaw");
}

// Each eye shares its socket's centre in x and y. The socket ends at z = 0.27 + 0.05 = 0.32 and
// the eye at 0.3 + 0.03 = 0.33, so a glint stands 0.01 proud of the dark. Moving the sockets means
// moving these too.
MeshPtr BlasterEyes() {
    MeshBuilder b;
    b.Paint(kWhite).Glow().MirrorX([&] { b.Sphere({0.12f, 0.1f, 0.3f}, 0.03f, 6); });
    return b.Build("BlasterEyes");
}

MeshPtr Beam() {
    MeshBuilder b;
    b.Paint(kWhite).Glow().Cylinder({0, 0, 0}, {1, 0, 0}, 0.24f, 12);
    // Rings of blue light down its length, which stretch with it.
    b.Paint(kSky).Glow().Row(10, {0.1f, 0, 0}, [&] {
        // The quarter turn about z lays each ring across the beam. Rings stand at x = 0.02, 0.12
        // and so on to 0.92, so stretching the beam to 5 m spaces them 0.5 m apart. Their inner
        // radius, 0.3 - 0.035 = 0.265, clears the 0.24 core.
        b.Push({0.02f, 0, 0}, {0, 0, 90}).Torus({}, 0.3f, 0.035f, 14, 4).Pop();
    });
    return b.Build("Beam");
}

// The shaft ends at the knobs' centres, so the knobs add their radius at both ends: the bone runs
// from y = 0.015 to 1.785.
MeshPtr BoneSpike() {
    MeshBuilder b;
    b.Paint(kBoneWhite).Cylinder({0, 0.1f, 0}, {0, 1.7f, 0}, 0.055f, 8);
    BoneKnobs(b, 0.1f);
    BoneKnobs(b, 1.7f);
    b.Paint(kBoneShade).Torus({0, 0.9f, 0}, 0.058f, 0.01f, 8, 3);
    return b.Build("Bone");
}

MeshPtr IceShard() {
    MeshBuilder b;
    // Both cones share a base at z = -0.05 with the same radius, so they close into one crystal
    // with a long point ahead and a short one behind. Change the two bases together.
    b.Paint(kFrost).Glow(0.3f).Cone({0, 0, -0.05f}, {0, 0, 0.45f}, 0.09f, 0, 6);
    b.Paint(kIce).Cone({0, 0, -0.05f}, {0, 0, -0.2f}, 0.09f, 0, 6);
    return b.Build("IceShard");
}

MeshPtr Tornado() {
    MeshBuilder b;
    constexpr int kRings = 6;
    for (int ring = 0; ring < kRings; ++ring) {
        // Rings climb from y = 0.15 to 2.25 while their radius grows from 0.25 to 1.1. They stay
        // outside the inner cone, which is about 0.85 wide in radius at the top ring.
        const float y = 0.15f + ring * 0.42f, radius = 0.25f + ring * 0.17f;
        b.Paint(ring % 2 ? kWind : kPaper).Torus({std::sin(ring * 1.3f) * 0.08f, y, 0}, radius, 0.05f, 14, 4);
    }
    b.Paint(kWind).Cone({0, 0, 0}, {0, 2.4f, 0}, 0.12f, 0.9f, 12);
    return b.Build("Tornado");
}

MeshPtr Fireball() {
    MeshBuilder b;
    b.Paint(kFlare).Glow().Sphere({}, 0.12f, 8);
    b.Paint(kFlame).Glow(0.8f).Cone({0, 0, -0.05f}, {0, 0, -0.45f}, 0.18f, 0, 8);
    b.Paint(kFlame).Glow(0.6f).Sphere({}, 0.18f, 10);
    return b.Build("PowerFireball");
}

// The flag changes only the outer colour and the mesh's name; the shape is the same.
MeshPtr PunchFlare(bool flame) {
    MeshBuilder b;
    const Color outer = flame ? kFlame : kGold;
    b.Paint(kFlare).Glow().Sphere({0, 0, 0.1f}, 0.16f, 8);
    b.Paint(outer).Glow(0.7f).Radial(8, [&] { b.Cone({0, 0, 0.05f}, {0.3f, 0, 0.35f}, 0.06f, 0, 4); });
    return b.Build(flame ? "FalconFlare" : "PunchFlare");
}

// The remainder by 4 picks the shape and the comparison with 4 the collar's colour, so 0 to 7 give
// eight looks. Kind 5, for instance, is a hammer with a teal collar. Each shape starts at z = 0.1,
// where the grip ends, and the collar covers the joint.
MeshPtr StandWeapon(int kind) {
    MeshBuilder b;
    b.Paint(kWood).Cylinder({0, 0, -0.12f}, {0, 0, 0.1f}, 0.018f, 6);
    switch (kind % 4) {
        case 0:  // a short blade
            b.Paint(kSteel).Beam({0, 0, 0.1f}, {0, 0, 0.45f}, {0.012f, 0.05f});
            break;
        case 1:  // a hammer
            b.Paint(kSteel)
                .Box({0, 0, 0.32f}, {0.12f, 0.07f, 0.07f})
                .Paint(kWood)
                .Cylinder({0, 0, 0.1f}, {0, 0, 0.3f}, 0.016f, 6);
            break;
        case 2:  // a fan
            b.Paint(kVermilion).Radial(5, [&] { b.Beam({0, 0, 0.1f}, {0.06f, 0, 0.36f}, {0.05f, 0.005f}); });
            break;
        default:  // a spearhead on a staff
            b.Paint(kWood).Cylinder({0, 0, 0.1f}, {0, 0, 0.5f}, 0.016f, 6);
            b.Paint(kGold).Cone({0, 0, 0.5f}, {0, 0, 0.64f}, 0.04f, 0, 5);
            break;
    }
    b.Paint(kind < 4 ? kGold : kTeal).Torus({0, 0, 0.1f}, 0.03f, 0.01f, 8, 3);
    return b.Build("StandWeapon" + std::to_string(kind));
}

// One sphere about the origin, so each eye needs a node of its own, whereas GlowingEye holds a
// pair in one mesh.
MeshPtr SansEye() {
    MeshBuilder b;
    b.Paint(kSky).Glow().Sphere({}, 0.011f, 6);
    return b.Build("SansEye");
}

MeshPtr Cheese() {
    MeshBuilder b;
    b.Paint(kCheese).Prism({{-0.06f, -0.05f}, {0.08f, 0}, {-0.06f, 0.05f}}, 0, 0.06f);
    // Lifted 0.001 above the top face at 0.06, so that the two surfaces don't share a plane and
    // flicker.
    b.Paint(Color::Hex(0xD9A53C)).MirrorX([&] { b.Disc({0.0f, 0.061f, 0.015f}, 0.012f, kUp, 6); });
    return b.Build("Cheese");
}

MeshPtr MouseHole() {
    MeshBuilder b;
    b.Paint(kInk).Polygon({{-0.07f, 0, 0},
                           {0.07f, 0, 0},
                           {0.07f, 0.06f, 0},
                           {0.05f, 0.1f, 0},
                           {0, 0.115f, 0},
                           {-0.05f, 0.1f, 0},
                           {-0.07f, 0.06f, 0}});
    return b.Build("MouseHole");
}

MeshPtr GlowingEye() {
    MeshBuilder b;
    b.Paint(kVermilion).Glow().MirrorX([&] { b.Sphere({0.02f, 0, 0}, 0.008f, 5); });
    return b.Build("MouseEyes");
}

MeshPtr Mound() {
    MeshBuilder b;
    // Centred on the origin, so the lower half lies under the ground and only 0.07 shows above it.
    b.Paint(kEarth).Ellipsoid({0, 0, 0}, {0.4f, 0.07f, 0.34f}, 10);
    b.Paint(kEarth.Shaded(0.8f)).Row(3, {0.18f, 0, 0}, [&] { b.Sphere({-0.18f, 0.05f, 0.22f}, 0.05f, 5); });
    return b.Build("Mound");
}

MeshPtr CreepyArm() {
    MeshBuilder b;
    // A grey sleeve to the wrist, a cuff, and a pale hand with its fingers spread.
    b.Paint(kSleeve).Tube({{0, -0.3f, 0}, {0.02f, 0.3f, 0.02f}, {0.05f, 0.7f, 0.06f}}, {0.06f, 0.055f, 0.045f}, 8);
    b.Paint(kPaper).Torus({0.05f, 0.7f, 0.06f}, 0.045f, 0.012f, 8, 3);
    b.Paint(kPale).Ellipsoid({0.055f, 0.78f, 0.065f}, {0.04f, 0.055f, 0.022f}, 8);
    // The finger bases run from x = 0.022 to 0.088, centred on the palm's 0.055.
    b.Paint(kPale).Row(4, {0.022f, 0, 0}, [&] {
        b.Capsule({0.022f, 0.82f, 0.065f}, {0.018f, 0.9f, 0.07f}, 0.009f, 4);
    });
    b.Paint(kPale).Capsule({0.09f, 0.77f, 0.06f}, {0.12f, 0.82f, 0.06f}, 0.01f, 4);
    return b.Build("CreepyArm");
}

// Modelled at head height with the origin at her feet, so a node placed at the head would lift it
// by another 1.6. The band is 0.002 wider than the crown, which keeps it visible.
MeshPtr TopHat() {
    MeshBuilder b;
    b.Paint(kInk).Cylinder({0, 1.6f, -0.01f}, {0, 1.82f, -0.01f}, 0.11f, 14);
    b.Paint(kInk).Cylinder({0, 1.6f, -0.01f}, {0, 1.612f, -0.01f}, 0.19f, 16);
    b.Paint(kVermilion).Cylinder({0, 1.615f, -0.01f}, {0, 1.65f, -0.01f}, 0.112f, 14);
    return b.Build("TopHat");
}

}  // namespace zv::power_models
