#include "content/player/egg_pieces.h"

#include "engine/render/mesh_builder.h"

// Each piece is modelled around the standing figure: the neck ring at 1.315 m, the eyes at 1.459 m, the crown at 1.656
// m.
namespace zv {
namespace {

using namespace palette;
const Color kOlive = Color::Hex(0x5E6B45), kBrass = Color::Hex(0xC99A3B), kFrost = Color::Hex(0xCFEFF7),
            kIce = Color::Hex(0x8FD3E8), kPlum = Color::Hex(0x4A3768), kMoth = Color::Hex(0x8C7A5B),
            kSteel = Color::Hex(0xB9C2CF), kCloud = Color::Hex(0xFBF8F2), kJet = Color::Hex(0x1B1D2B);

void Headband(MeshBuilder& b, Color color, float y) {
    b.Paint(color).Loft({LoftRing::Ellipse({0, y, -0.006f}, {0.141f, 0.146f}),
                         LoftRing::Ellipse({0, y + 0.028f, -0.006f}, {0.137f, 0.142f})});
}

/// Two tails that hang from a knot at the back of the head.
void Tails(MeshBuilder& b, Color color, float y, float length) {
    b.Paint(color).MirrorX([&] {
        b.Tube({{0, y, -0.142f}, {0.03f, y - 0.05f, -0.17f}, {0.045f, y - length, -0.16f}}, {0.01f, 0.018f, 0.004f}, 4);
    });
}

void NeckScarf(MeshBuilder& b, Color color, float tail) {
    b.Paint(color).Torus({0, 1.315f, -0.004f}, 0.062f, 0.03f, 10, 5);
    b.Paint(color.Shaded(0.82f)).Beam({0.03f, 1.3f, -0.07f}, {0.07f, 1.3f - tail, -0.13f}, {0.06f, 0.014f});
}

void Wing(MeshBuilder& b, Color color, Vec3 root, float size, float tilt) {
    b.Paint(color).At(root, {0, -28, tilt}, [&] {
        b.Ellipsoid({size * 0.5f, 0, 0}, Vec3(0.5f, 0.36f, 0.035f) * size, 8);
    });
}

void Crystal(MeshBuilder& b, Vec3 at, float size, Vec3 euler) {
    b.At(at, euler, [&] {
        b.Cone({0, -size * 0.4f, 0}, {0, size, 0}, size * 0.28f, 0, 5)
            .Cone({0, -size * 0.4f, 0}, {0, -size, 0}, size * 0.28f, 0, 5);
    });
}

/// A cap of hair over the crown and down the back, for the looks whose hair is a piece of their own.
void HairCap(MeshBuilder& b, Color color, float back_y) {
    // Set back, so that it frames the face and never covers it.
    b.Paint(color).Ellipsoid({0, 1.565f, -0.04f}, {0.15f, 0.125f, 0.14f}, 12);
    b.Paint(color).Loft({LoftRing::Ellipse({0, 1.5f, -0.05f}, {0.15f, 0.12f}),
                         LoftRing::Ellipse({0, (1.5f + back_y) / 2, -0.09f}, {0.15f, 0.08f}),
                         LoftRing::Ellipse({0, back_y, -0.11f}, {0.12f, 0.04f})});
}

// The old soldier: a field headband and a brass forearm guard.
void SoldierBand(MeshBuilder& b) {
    Headband(b, kOlive, 1.53f);
    Tails(b, kOlive, 1.54f, 0.22f);
}
void SoldierScarf(MeshBuilder& b) {
    NeckScarf(b, kVermilion, 0.32f);
}
void SoldierGuard(MeshBuilder& b) {
    const Vec3 hand = RestOf(Bone::RightHand).Position, elbow = RestOf(Bone::RightForeArm).Position;
    b.Paint(kBrass).Cylinder(Lerp(elbow, hand, 0.25f), Lerp(elbow, hand, 0.95f), 0.042f, 8);
    b.Paint(kInk).Torus(Lerp(elbow, hand, 0.6f), 0.043f, 0.008f, 8, 3);
}
void SoldierPatch(MeshBuilder& b, float side) {
    b.Paint(kJet).Ellipsoid({side * 0.047f, 1.459f, 0.117f}, {0.032f, 0.026f, 0.008f}, 8);
    b.Paint(kJet).Tube({{side * 0.02f, 1.47f, 0.12f}, {side * 0.12f, 1.5f, 0.03f}, {0, 1.56f, -0.14f}}, 0.004f, 3);
}

// The back-alley captain: a long wooden practice sword across the back and a headband with a knot.
void CaptainPieces(MeshBuilder& b) {
    Headband(b, kVermilion, 1.53f);
    Tails(b, kVermilion, 1.54f, 0.3f);
    b.Paint(kWood).Cylinder({-0.2f, 0.95f, -0.16f}, {0.22f, 1.55f, -0.16f}, 0.018f, 6);
    b.Paint(kInk).Cylinder({-0.2f, 0.95f, -0.16f}, {-0.12f, 1.06f, -0.16f}, 0.021f, 6);
}

// The frost sprite: paper-snowflake wings and a crown of ice.
// Each wing is a piece of its own, so that the two can beat.
void FrostWingRight(MeshBuilder& b) {
    Wing(b, kFrost, {0.05f, 1.22f, -0.15f}, 0.34f, 30);
    Wing(b, kIce, {0.05f, 1.12f, -0.14f}, 0.24f, -20);
}
void FrostWingLeft(MeshBuilder& b) {
    b.Push({}, {}, {-1, 1, 1});
    FrostWingRight(b);
    b.Pop();
}
void FrostCrown(MeshBuilder& b) {
    HairCap(b, Color::Hex(0x9CC9E8), 1.36f);
    b.Paint(kIce).Glow(0.3f);
    for (int i = -2; i <= 2; ++i)
        Crystal(b, {i * 0.05f, 1.66f - std::abs(i) * 0.02f, 0.02f}, 0.035f, {0, 0, -i * 14.0f});
    b.Glow(0);
}

// The blaze brigade: a flame collar and shoulder straps.
void BlazeCollar(MeshBuilder& b) {
    b.Paint(kVermilion).Radial(9, [&] { b.Cone({0, 1.3f, 0.075f}, {0, 1.43f, 0.1f}, 0.03f, 0, 5); });
    b.Paint(kGold).Torus({0, 1.305f, -0.004f}, 0.075f, 0.016f, 10, 4);
}
void BlazeStraps(MeshBuilder& b) {
    b.Paint(kGold).MirrorX([&] { b.Beam({0.1f, 1.3f, 0.1f}, {0.09f, 0.92f, 0.12f}, {0.035f, 0.01f}); });
}

// The racer: helmet, shoulder pad, studs, buckle and a signal horn at the hip.
void RacerHelmet(MeshBuilder& b) {
    b.Paint(kTeal).Ellipsoid({0, 1.55f, -0.01f}, {0.165f, 0.155f, 0.17f}, 12);
    b.Paint(kGold).Beam({0, 1.72f, 0.05f}, {0, 1.6f, 0.17f}, {0.03f, 0.012f});
    b.Paint(kInk).Beam({-0.1f, 1.49f, 0.16f}, {0.1f, 1.49f, 0.16f}, {0.025f, 0.012f});
}
void RacerPad(MeshBuilder& b) {
    b.Paint(kGold).Ellipsoid({-0.17f, 1.31f, 0}, {0.08f, 0.035f, 0.08f}, 8);
}
void RacerStud(MeshBuilder& b, float side) {
    b.Paint(kCloud).Sphere({side * 0.16f, 1.34f, 0.05f}, 0.016f, 6);
}
void RacerBuckle(MeshBuilder& b) {
    b.Paint(kGold).BevelBox({0, 0.95f, 0.125f}, {0.09f, 0.06f, 0.02f}, 0.008f);
}
void RacerHorn(MeshBuilder& b) {
    b.Paint(kBrass).Cone({0.17f, 0.9f, 0.03f}, {0.17f, 0.78f, 0.09f}, 0.012f, 0.045f, 8);
}

// The one-eyed girl: a patch and the gleam of the eye beneath it.
void OneEyePatch(MeshBuilder& b) {
    SoldierPatch(b, 1);
}
void OneEyeSclera(MeshBuilder& b) {
    b.Paint(kCloud).Ellipsoid({-0.047f, 1.459f, 0.112f}, {0.026f, 0.018f, 0.006f}, 8);
}
void OneEyeGleam(MeshBuilder& b) {
    b.Paint(kGold).Glow(0.8f).Sphere({-0.047f, 1.459f, 0.118f}, 0.009f, 6).Glow(0);
}

// The plain hero's cape.
void HeroCape(MeshBuilder& b) {
    b.Paint(kVermilion)
        .Loft({LoftRing::Ellipse({0, 1.31f, -0.02f}, {0.16f, 0.11f}),
               LoftRing::Ellipse({0, 0.95f, -0.08f}, {0.22f, 0.11f}),
               LoftRing::Ellipse({0, 0.5f, -0.13f}, {0.26f, 0.1f})},
              false, true);
    b.Paint(kGold).MirrorX([&] { b.Sphere({0.09f, 1.3f, 0.07f}, 0.02f, 6); });
}

// The steel shinobi: a glowing blade on the back, a visor, and shoulder plates.
void ShinobiBlade(MeshBuilder& b) {
    b.Paint(kInk).Cylinder({-0.18f, 0.98f, -0.17f}, {-0.1f, 1.1f, -0.17f}, 0.02f, 6);
    b.Paint(kSky).Glow(0.9f).Beam({-0.1f, 1.1f, -0.17f}, {0.2f, 1.6f, -0.17f}, {0.035f, 0.008f}).Glow(0);
}
void ShinobiVisor(MeshBuilder& b) {
    b.Paint(kSky).Glow(0.7f).Beam({-0.11f, 1.462f, 0.12f}, {0.11f, 1.462f, 0.12f}, {0.03f, 0.01f}).Glow(0);
}
void ShinobiFrame(MeshBuilder& b) {
    b.Paint(kSteel).MirrorX([&] { b.Beam({0.12f, 1.462f, 0.1f}, {0.14f, 1.47f, -0.02f}, {0.02f, 0.01f}); });
}
void ShinobiPlates(MeshBuilder& b) {
    b.Paint(kSteel).MirrorX([&] { b.Ellipsoid({0.18f, 1.31f, 0}, {0.07f, 0.035f, 0.075f}, 8); });
    b.Paint(kTeal).Glow(0.5f).MirrorX([&] { b.Sphere({0.2f, 1.33f, 0.05f}, 0.012f, 6); }).Glow(0);
}
void ShinobiJaw(MeshBuilder& b) {
    b.Paint(kSteel).Loft(
        {LoftRing::Ellipse({0, 1.37f, 0.02f}, {0.1f, 0.09f}), LoftRing::Ellipse({0, 1.42f, 0.03f}, {0.12f, 0.1f})});
}

// The moth witch: brown wings with eye-spots and a hood.
void MothWings(MeshBuilder& b) {
    Wing(b, kMoth, {0.05f, 1.2f, -0.15f}, 0.42f, 18);
    b.Paint(kGold).MirrorX([&] { b.Sphere({0.26f, 1.3f, -0.25f}, 0.035f, 6); });
}
void MothHood(MeshBuilder& b) {
    b.Paint(kPlum).Ellipsoid({0, 1.56f, -0.045f}, {0.158f, 0.14f, 0.145f}, 12);
    b.Paint(kMoth).MirrorX([&] {
        b.Tube({{0.05f, 1.66f, 0.03f}, {0.09f, 1.76f, 0.08f}, {0.14f, 1.8f, 0.1f}}, 0.006f, 3);
    });
}

// The blade hair: flat locks with cut ends.
void BladeLocks(MeshBuilder& b) {
    HairCap(b, Color::Hex(0x3B3F5C), 1.42f);
    b.Paint(kSteel).MirrorX([&] {
        for (int i = 0; i < 3; ++i)
            b.Beam({0.1f, 1.5f - i * 0.05f, -0.1f}, {0.32f + i * 0.04f, 1.35f - i * 0.12f, -0.2f}, {0.04f, 0.008f});
    });
}

// The wind dancer: swirl of hair, a sash and a skirt of ribbons.
void WindHair(MeshBuilder& b) {
    HairCap(b, Color::Hex(0x6FA35B), 1.3f);
    b.Paint(kLeaf.Shaded(1.2f)).Torus({0, 1.62f, -0.04f}, 0.08f, 0.018f, 10, 4);
}
void WindDress(MeshBuilder& b) {
    b.Paint(kLeaf).Radial(8, [&] { b.Beam({0, 0.92f, 0.15f}, {0, 0.48f, 0.24f}, {0.09f, 0.01f}); });
}
void WindSash(MeshBuilder& b) {
    b.Paint(kGold).Torus({0, 0.93f, 0}, 0.15f, 0.02f, 12, 4);
    b.Paint(kGold).Beam({0.12f, 0.92f, -0.08f}, {0.2f, 0.6f, -0.16f}, {0.04f, 0.008f});
}

// The tall quiet: a long black curtain of hair, back and front.
void CurtainBack(MeshBuilder& b) {
    HairCap(b, kJet, 0.8f);
}
void CurtainFront(MeshBuilder& b) {
    b.Paint(kJet).MirrorX([&] { b.Beam({0.1f, 1.6f, 0.1f}, {0.12f, 1.15f, 0.11f}, {0.06f, 0.02f}); });
}

void KindGlasses(MeshBuilder& b) {
    b.Paint(kVermilion).MirrorX([&] { b.Torus({0.047f, 1.459f, 0.114f}, 0.032f, 0.004f, 12, 3); });
    b.Paint(kVermilion).Beam({-0.016f, 1.462f, 0.114f}, {0.016f, 1.462f, 0.114f}, {0.004f, 0.004f});
}
void JokeGlasses(MeshBuilder& b) {
    b.Paint(kJet).MirrorX([&] { b.BevelBox({0.05f, 1.459f, 0.116f}, {0.06f, 0.03f, 0.008f}, 0.004f); });
    b.Paint(kJet).Beam({-0.02f, 1.468f, 0.116f}, {0.02f, 1.468f, 0.116f}, {0.006f, 0.004f});
}

}  // namespace

const EggPieces& EggPieceModels() {
    static const EggPieces kPieces{
        .Soldier = {{{"SoldierBand", SoldierBand},
                     {"SoldierScarf", SoldierScarf, Bone::Spine3},
                     {"SoldierGuard", SoldierGuard, Bone::RightForeArm}}},
        .Captain = {"CaptainPieces", CaptainPieces, Bone::Spine3},
        .FrostWings = {{{"FrostWingR", FrostWingRight, Bone::Spine3}, {"FrostWingL", FrostWingLeft, Bone::Spine3}}},
        .FrostCrown = {"FrostCrown", FrostCrown},
        .Blaze = {{{"BlazeCollar", BlazeCollar, Bone::Spine3}, {"BlazeStraps", BlazeStraps, Bone::Spine3}}},
        .Racer = {{{"RacerPad", RacerPad, Bone::LeftShoulder},
                   {"RacerStudR", [](MeshBuilder& b) { RacerStud(b, 1); }, Bone::Spine3},
                   {"RacerStudL", [](MeshBuilder& b) { RacerStud(b, -1); }, Bone::Spine3},
                   {"RacerBuckle", RacerBuckle, Bone::Hips},
                   {"RacerHelmet", RacerHelmet},
                   {"RacerHorn", RacerHorn, Bone::Hips}}},
        .OneEye = {{{"OneEyePatch", OneEyePatch}, {"OneEyeSclera", OneEyeSclera}, {"OneEyeGleam", OneEyeGleam}}},
        .Cape = {"HeroCape", HeroCape, Bone::Spine3},
        .Shinobi = {{{"ShinobiBlade", ShinobiBlade, Bone::Spine3},
                     {"ShinobiVisor", ShinobiVisor},
                     {"ShinobiFrame", ShinobiFrame},
                     {"ShinobiPlates", ShinobiPlates, Bone::Spine3},
                     {"ShinobiJaw", ShinobiJaw}}},
        .Moth = {{{"MothWings", MothWings, Bone::Spine3}, {"MothHood", MothHood}}},
        .Blades = {"BladeLocks", BladeLocks},
        .Wind = {{{"WindHair", WindHair}, {"WindDress", WindDress, Bone::Hips}, {"WindSash", WindSash, Bone::Hips}}},
        .Curtain = {{{"CurtainBack", CurtainBack}, {"CurtainFront", CurtainFront}}},
        .EyepatchR = {"EyepatchR", [](MeshBuilder& b) { SoldierPatch(b, 1); }},
        .EyepatchL = {"EyepatchL", [](MeshBuilder& b) { SoldierPatch(b, -1); }},
        .KindGlasses = {"KindGlasses", KindGlasses},
        .JokeGlasses = {"JokeGlasses", JokeGlasses},
    };
    return kPieces;
}

}  // namespace zv
