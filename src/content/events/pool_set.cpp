#include "content/events/pool_set.h"

#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_builder.h"

namespace zv {
namespace {

using namespace paint;
const Material kInked{.Shader = Shader::ToonOutline};

// On the deck's south rim, between two of its parasols, with the water 2 m ahead.
const Vec3 kChairAt{60.4f, 4, 31};
const Vec3 kDropSpot{61.55f, 4, 32.15f};
// The weight is thrown 2.1 m out; the water lies a quarter of a metre under the deck.
const Vec3 kSplashFromDropSpot{0, -0.25f, 2.1f};

// Its seat is 30 high, its back rises behind to 58 and its leg rest runs 85 ahead.
constexpr float kSeatY = 0.3f, kBackTopY = 0.58f, kBackEnd = -1.05f, kSeatBack = -0.25f, kFootEnd = 0.85f;
constexpr float kHalfWidth = 0.3f;

MeshPtr DeckChairMesh() {
    MeshBuilder b;
    b.Use(kInked);
    // The frame: two rails with legs.
    b.MirrorX([&] {
        b.Paint(kChalk)
            .Cylinder({kHalfWidth, kSeatY - 0.03f, kFootEnd}, {kHalfWidth, kSeatY - 0.03f, kSeatBack}, 0.02f, 6)
            .Cylinder({kHalfWidth, kSeatY - 0.03f, kSeatBack}, {kHalfWidth, kBackTopY, kBackEnd}, 0.02f, 6);
        for (const float z : {kFootEnd - 0.05f, kSeatBack + 0.05f, kBackEnd + 0.15f})
            b.Cylinder({kHalfWidth, 0, z}, {kHalfWidth, kSeatY - 0.03f, z}, 0.018f, 6);
    });
    // The striped cloth, seat and leg rest in one, then the back.
    const int stripes = 6;
    for (int n = 0; n < stripes; ++n) {
        const float x0 = -kHalfWidth + 2 * kHalfWidth * n / stripes, x1 = x0 + 2 * kHalfWidth / stripes;
        b.Paint(n % 2 ? kChalk : kTeal);
        b.Quad({x0, kSeatY, kSeatBack}, {x1, kSeatY, kSeatBack}, {x1, kSeatY, kFootEnd}, {x0, kSeatY, kFootEnd});
        b.Quad({x0, kSeatY, kFootEnd}, {x1, kSeatY, kFootEnd}, {x1, kSeatY, kSeatBack}, {x0, kSeatY, kSeatBack});
        b.Quad({x0, kBackTopY, kBackEnd}, {x1, kBackTopY, kBackEnd}, {x1, kSeatY, kSeatBack}, {x0, kSeatY, kSeatBack});
        b.Quad({x0, kSeatY, kSeatBack}, {x1, kSeatY, kSeatBack}, {x1, kBackTopY, kBackEnd}, {x0, kBackTopY, kBackEnd});
    }
    // A rolled towel for a pillow.
    b.Paint(kBlossom).Cylinder({-0.24f, kBackTopY + 0.02f, kBackEnd + 0.1f},
                               {0.24f, kBackTopY + 0.02f, kBackEnd + 0.1f}, 0.06f, 10);
    return b.Build("DeckChair");
}

/// A low side table with a bottle of water, for the chair's left.
MeshPtr SideTableMesh() {
    MeshBuilder b;
    b.Use(kInked).Paint(kChalk).Cylinder({0, 0.42f, 0}, {0, 0.45f, 0}, 0.22f, 14);
    b.Cylinder({0, 0, 0}, {0, 0.42f, 0}, 0.025f, 6).Cylinder({0, 0, 0}, {0, 0.02f, 0}, 0.16f, 12);
    b.Paint(kSky).Cylinder({0.05f, 0.45f, 0.03f}, {0.05f, 0.63f, 0.03f}, 0.035f, 8);
    b.Paint(kTeal).Cylinder({0.05f, 0.63f, 0.03f}, {0.05f, 0.66f, 0.03f}, 0.018f, 6);
    b.Paint(kGold).BevelBox({-0.07f, 0.47f, -0.05f}, {0.14f, 0.04f, 0.1f}, 0.01f);
    return b.Build("SideTable");
}

Node& BigSplashTemplate(Scene& scene) {
    Node& splash = scene.NewTemplate("BigSplash");
    ParticleSettings water = particles::Jet(particles::kWater, 7, 24);
    water.Loop = false;
    water.Duration = 0;
    water.Burst = 260;
    water.MaxParticles = 300;
    water.Size = {0.07f, 0.16f};
    // The event turns it as for a spray along its forward axis, which ours throw along their up axis.
    splash.AddChild("Spray", kZero, {90, 0, 0}).Add<ParticleSystem>(water);
    splash.Add<AudioSource>("pool_splash").At(4, 30).Playing();
    return splash;
}

}  // namespace

PoolSet AddPoolSet(SchoolDay& day, Node& parent) {
    Scene& scene = day.GetScene();
    const SetPiece chair = SetPiece{.Model = DeckChairMesh()}.Within(60);
    const SetPiece table = SetPiece{.Model = SideTableMesh()}.Within(40);
    Node& chair_node = PlaceProp(parent, chair, kChairAt, 0);
    PlaceProp(parent, table, kChairAt + Vec3(-0.65f, 0, -0.3f), 0);

    PoolSet set;
    set.Chair = chair_node.AddChild("RinakaPoolChair");
    set.DropSpot = scene.NewNode("RinakaPoolDropSpot").SetPosition(kDropSpot);
    set.DropSpot->SetParent(parent);
    set.WeightHolder = set.DropSpot->AddChild("WeightHolder");
    set.SplashPoint = set.DropSpot->AddChild("SplashPoint", kSplashFromDropSpot);
    set.BigSplash = BigSplashTemplate(scene);
    return set;
}

}  // namespace zv
