/*
 * Models equipment for clubs, studios and the gym from simple shapes. Each function paints and
 * places shapes in a MeshBuilder, then turns it into a named SetPiece with Finish, often adding a
 * solid body. Paint stays in force until the next Paint, so the order of the calls decides the
 * colours. Flat details sit a few thousandths in front of the surface behind them, because faces
 * in the same plane would flicker.
 */
#include "content/props/equipment.h"

#include "content/props/fittings.h"
#include "content/props/furniture.h"

namespace zv::props {

using namespace paint;

namespace {

// Repeats one leg three times around the upright axis, with the feet at spread from the centre and
// the tops meeting at height. It sets no colour, so the caller paints first.
void Tripod(MeshBuilder& b, float spread, float height) {
    b.Radial(3, [&] { b.Beam({0, 0, -spread}, {0, height, 0}, {0.03f, 0.03f}); });
}

// Turns a profile of radius and height pairs: a foot 0.18 in radius slopes to a thin pole. It
// leaves kInk as the current paint for whatever the caller adds next.
void Stand(MeshBuilder& b, float height) {
    b.Paint(kInk).Lathe({}, {{0.18f, 0}, {0.015f, 0.04f}, {0.015f, height}}, 6);
}

}  // namespace

SetPiece Easel(int painting) {
    MeshBuilder b;
    Tripod(b.Paint(kWood), 0.4f, 1.75f);
    // The ledge and the picture share one tilted frame, so they lean back together.
    b.At({0, 1.25f, 0.09f}, {-8, 0, 0}, [&] {
        b.Box({0, -0.36f, 0.02f}, {0.8f, 0.04f, 0.08f});
        b.Append(*SheetPicture("paintings", painting, {0.76f, 0.57f}, kPaper).Model);
    });
    return Finish(b, "Easel").Solid({0.6f, 1.6f, 0.5f});
}

SetPiece Piano() {
    MeshBuilder b;
    b.Paint(0x33304A)
        .BevelBox({0, 0.63f, -0.12f}, {1.5f, 1.26f, 0.38f}, 0.02f)
        .Box({0, 0.66f, 0.2f}, {1.5f, 0.1f, 0.3f});
    b.MirrorX([&] { b.Box({0.7f, 0.31f, 0.3f}, {0.07f, 0.62f, 0.07f}); });
    b.Paint(kChalk).Box({0, 0.72f, 0.24f}, {1.34f, 0.02f, 0.18f}).Panel({0, 1, 0.075f}, {0.44f, 0.3f}, kForward);
    // Skipping 2 and 6 in each seven leaves the black keys in groups of two and three: 0 and 1,
    // then 3, 4 and 5, then 7 and 8. Of the 27 places 20 get a key. The panels lie at 0.734, just
    // above the white keyboard's top at 0.73.
    for (int key = 0; key < 27; ++key) {
        if (key % 7 == 2 || key % 7 == 6) continue;
        b.Paint(kInk).Panel({key * 0.048f - 0.62f, 0.734f, 0.205f}, {0.026f, 0.11f}, kUp);
    }
    return Finish(b, "Piano").Solid();
}

SetPiece DrumKit() {
    MeshBuilder b;
    const auto drum = [&](Vec3 from, Vec3 to, float radius) {
        // Lets the paler cylinder stick out 0.006 at both ends, at nine tenths of the radius, so a
        // red rim shows around each skin. The two ends must differ, or there is no direction to
        // normalise.
        const Vec3 skin = Normalized(to - from) * 0.006f;
        b.Paint(kVermilion).Cylinder(from, to, radius).Paint(kPaper).Cylinder(from - skin, to + skin, radius * 0.9f);
    };
    drum({0, 0.3f, 0.1f}, {0, 0.3f, 0.5f}, 0.3f);
    b.MirrorX([&] {
        drum({0.17f, 0.62f, 0.25f}, {0.17f, 0.8f, 0.19f}, 0.14f);
        drum({0.52f, 0.42f, -0.1f}, {0.52f, 0.66f, -0.1f}, 0.19f);
        // The pole ends at 0.42, exactly where the drum above it begins; the cymbal's stand below
        // meets its cymbal at 1.1 in the same way.
        b.At({0.52f, 0, -0.1f}, [&] { Stand(b, 0.42f); });
        b.At({0.72f, 0, 0.3f}, [&] { Stand(b, 1.1f); });
        b.Paint(kGold).Cone({0.72f, 1.1f, 0.3f}, {0.71f, 1.14f, 0.29f}, 0.23f, 0);
    });
    return Finish(b, "Drum Kit").Solid();
}

SetPiece Loudspeaker() {
    MeshBuilder b;
    b.Paint(0x33304A).Box({0, 0.5f, 0}, {0.56f, 1, 0.42f});
    // x is the height of the cone's centre and y its radius. The box ends at z = 0.21, with the
    // steel disc at 0.213 and the smaller dark one at 0.217.
    for (const Vec2& cone : {Vec2(0.32f, 0.21f), Vec2(0.76f, 0.12f)}) {
        b.Paint(kSteel).Disc({0, cone.x, 0.213f}, cone.y, kForward, 10);
        b.Paint(kInk).Disc({0, cone.x, 0.217f}, cone.y * 0.8f, kForward, 10);
    }
    return Finish(b, "Loudspeaker").Solid();
}

SetPiece Guitar(uint32_t body) {
    MeshBuilder b;
    Tripod(b.Paint(kInk), 0.2f, 0.5f);
    b.At({0, 0.1f, 0.16f}, {-12, 0, 0}, [&] {
        // The two rounds overlap, so the upper one is 0.002 thinner on each face to keep them out
        // of one plane. The sound hole, at 0.044, clears both.
        b.Paint(body)
            .Cylinder({0, 0.19f, -0.04f}, {0, 0.19f, 0.04f}, 0.19f)
            .Cylinder({0, 0.42f, -0.038f}, {0, 0.42f, 0.038f}, 0.14f);
        b.Paint(kDarkWood).Box({0, 0.74f, 0.04f}, {0.05f, 0.62f, 0.03f}).Box({0, 1.08f, 0.035f}, {0.08f, 0.14f, 0.03f});
        b.Paint(kInk).Disc({0, 0.33f, 0.044f}, 0.055f, kForward, 8);
    });
    return Finish(b, "Guitar").Solid({0.35f, 1, 0.3f});
}

SetPiece Microphone() {
    MeshBuilder b;
    Stand(b, 1.35f);
    b.Paint(kSteel).Capsule({0, 1.35f, 0}, {0, 1.42f, -0.1f}, 0.028f, 5);
    return Finish(b, "Microphone");
}

SetPiece TripodCamera() {
    MeshBuilder b;
    Tripod(b.Paint(kSteel), 0.38f, 1.3f);
    b.Paint(kInk).Box({0, 1.36f, 0}, {0.22f, 0.15f, 0.1f}).Cylinder({0, 1.36f, 0}, {0, 1.36f, 0.2f}, 0.055f, 8);
    return Finish(b, "Tripod Camera").Solid({0.45f, 1.4f, 0.45f});
}

SetPiece StudioLamp() {
    MeshBuilder b;
    Stand(b, 1.75f);
    // Takes its dark colour from Stand. The disc's normal below is this cone's axis, (0, -0.07,
    // 0.32), so turning the lamp means changing both.
    b.Cone({0, 1.85f, -0.12f}, {0, 1.78f, 0.2f}, 0.05f, 0.4f, 8);
    b.Glow().Paint(kLamp).Disc({0, 1.778f, 0.21f}, 0.36f, Normalized(Vec3(0, -0.07f, 0.32f)), 8);
    return Finish(b, "Studio Lamp").Solid({0.3f, 1.8f, 0.3f});
}

SetPiece Telescope() {
    MeshBuilder b;
    Tripod(b.Paint(kDarkWood), 0.42f, 1.2f);
    b.Paint(kChalk).Cone({0, 1.08f, -0.4f}, {0, 1.5f, 0.5f}, 0.06f, 0.1f, 8);
    b.Paint(kGold).Cylinder({0, 1.47f, 0.44f}, {0, 1.53f, 0.56f}, 0.115f, 8);
    return Finish(b, "Telescope").Solid({0.5f, 1.4f, 0.5f});
}

SetPiece CostumeRack() {
    MeshBuilder b;
    b.Paint(kSteel).Box({0, 1.7f, 0}, {1.7f, 0.03f, 0.03f});
    b.MirrorX([&] { b.Box({0.85f, 0.85f, 0}, {0.03f, 1.7f, 0.03f}).Box({0.85f, 0.02f, 0}, {0.04f, 0.04f, 0.55f}); });
    // Seven garments hang from -0.66 to 0.66, inside the posts at 0.85, turned 65 degrees so they
    // stand almost edge-on. Only the hem varies; the shoulders stay level under the rail.
    for (int i = 0; i < 7; ++i) {
        const float hem = 0.3f + Scatter(i) * 0.5f;
        b.Paint(Assorted(i)).At({i * 0.22f - 0.66f, 0, 0}, {0, 65, 0}, [&] {
            b.Extrude({{-0.27f, hem}, {-0.2f, 1.55f}, {0, 1.66f}, {0.2f, 1.55f}, {0.27f, hem}}, -0.04f, 0.04f);
        });
    }
    return Finish(b, "Costume Rack").Solid();
}

SetPiece DressForm(uint32_t cloth) {
    MeshBuilder b;
    // The pole reaches 0.6, inside the body that starts at 0.45, so no gap shows between them.
    Stand(b, 0.6f);
    b.Paint(cloth).Lathe({}, {{0, 0.45f}, {0.3f, 0.45f}, {0.17f, 1}, {0.19f, 1.36f}, {0.05f, 1.44f}}, 8);
    b.Paint(kWood).Sphere({0, 1.48f, 0}, 0.06f, 6);
    return Finish(b, "Dress Form").Solid({0.4f, 1.4f, 0.4f});
}

SetPiece PunchingBag() {
    MeshBuilder b;
    b.Paint(kInk).Lathe({}, {{0.32f, 0}, {0.3f, 0.22f}, {0.05f, 0.3f}, {0.05f, 0.6f}}, 8);
    // The rounded bottom reaches down to 0.55, so the post, which ends at 0.6, runs into the bag.
    b.Paint(kVermilion).Capsule({0, 0.75f, 0}, {0, 1.55f, 0}, 0.2f);
    b.Paint(kPaper).Cylinder({0, 1.1f, 0}, {0, 1.22f, 0}, 0.207f, 8);
    return Finish(b, "Punching Bag").Solid({0.5f, 1.7f, 0.5f});
}

SetPiece StaffRack() {
    MeshBuilder b;
    b.Paint(kDarkWood).Row(2, {0, 1, 0}, [&] { b.Box({0, 0.1f, 0}, {1.3f, 0.08f, 0.2f}); });
    b.MirrorX([&] { b.Box({0.65f, 0.6f, 0}, {0.06f, 1.2f, 0.22f}); });
    b.Paint(kPaleWood).Row(5, {0.24f, 0, 0}, [&] { b.Box({-0.48f, 0.95f, 0}, {0.035f, 1.7f, 0.035f}); });
    return Finish(b, "Staff Rack").Solid();
}

SetPiece ModelSkeleton() {
    MeshBuilder b;
    b.At({0, 0, -0.1f}, [&] { Stand(b, 1.5f); });
    b.Paint(kPaper).Ellipsoid({0, 1.62f, 0}, {0.09f, 0.11f, 0.1f}, 7).Box({0, 1.22f, -0.04f}, {0.035f, 0.6f, 0.035f});
    b.Box({0, 0.92f, 0}, {0.26f, 0.1f, 0.12f}).Box({0, 1.44f, 0}, {0.38f, 0.03f, 0.04f});
    // Each rib is 0.07 lower and 0.025 narrower than the last, from 0.28 wide down to 0.205.
    for (int rib = 0; rib < 4; ++rib) b.Box({0, 1.37f - rib * 0.07f, 0}, {0.28f - rib * 0.025f, 0.028f, 0.16f});
    b.MirrorX([&] {
        // Painting again here matters because the block ends in kInk for the eye socket; the limbs
        // must start pale on either side.
        b.Paint(kPaper).Beam({0.19f, 1.43f, 0}, {0.24f, 0.78f, 0.04f}, {0.03f, 0.03f});
        b.Beam({0.09f, 0.9f, 0}, {0.08f, 0.15f, 0}, {0.04f, 0.04f}).Box({0.08f, 0.14f, 0.05f}, {0.06f, 0.03f, 0.17f});
        b.Paint(kInk).Disc({0.036f, 1.63f, 0.097f}, 0.024f, kForward, 6);
    });
    return Finish(b, "Model Skeleton").Solid({0.4f, 1.7f, 0.35f});
}

SetPiece ModelRocket() {
    MeshBuilder b;
    b.Paint(kChalk).Lathe({}, {{0, 0.3f}, {0.2f, 0.3f}, {0.3f, 1}, {0.24f, 1.75f}}, 10);
    // Starts at the hull's last radius and height, 0.24 at 1.75, so the nose joins it without a
    // step. Change both profiles together.
    b.Paint(kVermilion).Lathe({}, {{0.24f, 1.75f}, {0.13f, 2.1f}, {0, 2.3f}}, 10);
    b.Radial(4, [&] { b.Extrude({{0.2f, 0.35f}, {0.27f, 0.95f}, {0.58f, 0.4f}, {0.58f, 0}}, -0.02f, 0.02f); });
    b.Paint(kTeal).Cylinder({0, 1.35f, 0.2f}, {0, 1.35f, 0.29f}, 0.1f, 8);
    return Finish(b, "Model Rocket").Solid({0.9f, 2.2f, 0.9f});
}

SetPiece Aquarium() {
    MeshBuilder b;
    b.Append(*Counter(1.5f, 0.5f, kWood).Model);
    b.Paint(kInk).Box({0, 1.52f, 0}, {1.44f, 0.05f, 0.46f});
    b.Glow(0.6f).Paint(kWater).Box({0, 1.2f, 0}, {1.4f, 0.6f, 0.42f});
    for (int i = 0; i < 5; ++i) {
        // Plants and fish are drawn just in front of the water's face at z = 0.21, not inside the
        // box.
        const float x = i * 0.26f - 0.55f;
        b.Paint(kLeaf).Triangle({x + 0.05f, 0.9f, 0.213f}, {x, 1.1f + Scatter(i) * 0.25f, 0.213f},
                                {x - 0.05f, 0.9f, 0.213f});
        b.Paint(0xF28A3C).At({x + 0.1f, 1.1f + Scatter(i + 9) * 0.3f, 0.216f}, [&] {
            b.Disc({}, 0.04f, kForward, 6).Triangle({-0.02f, 0, 0}, {-0.09f, 0.04f, 0}, {-0.09f, -0.04f, 0});
        });
    }
    return Finish(b, "Fish Tank").Solid();
}

SetPiece VaultingBox() {
    MeshBuilder b;
    // The tiers are 0.18 high and spaced 0.18 apart, so they touch, up to 0.9. Their width shrinks
    // from 0.85 to 0.49, and the pad sinks 0.01 into the top one.
    for (int tier = 0; tier < 5; ++tier) {
        b.Paint(tier % 2 ? kWood : kPaleWood).Box({0, 0.09f + tier * 0.18f, 0}, {0.85f - tier * 0.09f, 0.18f, 1.2f});
    }
    b.Paint(kPaper).BevelBox({0, 0.96f, 0}, {0.48f, 0.14f, 1.22f}, 0.04f);
    return Finish(b, "Vaulting Box").Solid().Within(45);
}

SetPiece GymMats() {
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) {
        // The spacing equals a mat's thickness, so the stack has no gaps however the mats are
        // turned. A Scatter of 0.5 would leave a mat straight.
        b.Paint(i % 2 ? kNavy : kTeal).At({0, 0.07f + i * 0.14f, 0}, {0, Scatter(i) * 10 - 5, 0}, [&] {
            b.Box({}, {2.2f, 0.14f, 1.3f});
        });
    }
    return Finish(b, "Gym Mats").Solid().Within(45);
}

SetPiece BallCart() {
    MeshBuilder b;
    b.Paint(kNavy).Box({0, 0.45f, 0}, {0.9f, 0.6f, 0.6f});
    b.Paint(kInk).MirrorX([&] { b.Box({0.38f, 0.08f, 0}, {0.06f, 0.16f, 0.56f}); });
    // The remainder is taken before the multiplication, so z alternates between -0.13 and 0.13 and
    // the balls lie in a zigzag.
    for (int i = 0; i < 5; ++i)
        b.Paint(i == 3 ? kChalk : 0xE58236).Sphere({i * 0.15f - 0.3f, 0.78f, i % 2 * 0.26f - 0.13f}, 0.12f, 6);
    return Finish(b, "Ball Cart").Solid();
}

// The origin is level with the ring, not the floor, so the piece has to be placed at rim height.
// The braces run from z = 0 out to the board at z = 1.
SetPiece BasketballHoop() {
    MeshBuilder b;
    b.Paint(kSlate).MirrorX([&] { b.Beam({0.5f, 0.6f, 0}, {0.3f, 0.3f, 1}, {0.06f, 0.06f}); });
    b.Paint(kChalk).Box({0, 0.35f, 1}, {1.8f, 1.05f, 0.05f}).Panel({0, 0.22f, 1.036f}, {0.5f, 0.35f}, kForward);
    b.Lathe({0, -0.4f, 1.27f}, {{0.13f, 0}, {0.21f, 0.38f}}, 8);
    // This red panel lies behind the smaller chalk one, at 1.03 against 1.036, leaving a red frame
    // 0.05 wide around it.
    b.Paint(kVermilion).Panel({0, 0.22f, 1.03f}, {0.6f, 0.45f}, kForward).Torus({0, 0, 1.27f}, 0.23f, 0.02f, 10, 3);
    return Finish(b, "Basketball Hoop").Within(50);
}

}  // namespace zv::props
