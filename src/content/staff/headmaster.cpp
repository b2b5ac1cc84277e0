/*
 * Builds the headmaster at his place, with a beard, a voice and a tazer in his hand, and fills in
 * his script. The tazer's mesh and the point its effect is aimed from share one muzzle position.
 * What belongs to other features, the cardboard box and the portal, is joined up in a deferred
 * step.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/accessories.h"
#include "content/staff/people.h"
#include "crime/police/heartbroken_script.h"
#include "engine/render/mesh_builder.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/lockers/cardboard_box_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"
#include "school/staff/headmaster_script.h"
#include "school/time/portal_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

/// The grip runs along z, and the muzzle points the way the fingers do.
const Vec3 kMuzzle{0, -0.16f, 0.06f};

// The grip ends at y -0.05 - 0.085 = -0.135. The dark cap runs from -0.13 to -0.16, so it overlaps
// the grip slightly and ends level with the muzzle, where the two glowing contacts sit.
MeshPtr TazerMesh() {
    MeshBuilder b;
    b.Paint(palette::kInk).BevelBox(kZero, {0.03f, 0.04f, 0.11f}, 0.006f);
    b.Paint(palette::kGold).BevelBox({0, -0.05f, kMuzzle.z}, {0.04f, 0.17f, 0.05f}, 0.008f);
    b.Paint(palette::kInk).Box(kMuzzle + kUp * 0.015f, {0.044f, 0.03f, 0.054f});
    b.Paint(palette::kSky).Glow().MirrorX([&] { b.Sphere(kMuzzle + kRight * 0.012f, 0.007f, 6); });
    return b.Build("Tazer");
}

// The shared spark settings are copied and then changed, so other sparks keep their own look. The
// effect does not loop, and its node carries a short-lived script set to 2 seconds.
Node& NewLightning(Scene& scene) {
    Node& effect = scene.NewTemplate("Lightning");
    ParticleSettings sparks = particles::Sparks();
    sparks.StartColor = Color::Hex(0x9FDCFF);
    sparks.Spread = 180;
    sparks.Burst = 60;
    sparks.EmissionRate = 120;
    sparks.Loop = false;
    effect.Add<ParticleSystem>(sparks);
    effect.Add<ShortLivedScript>().Seconds = 2;
    return effect;
}

}  // namespace

void AddHeadmaster(SchoolDay& day) {
    const Color grey{0.8f, 0.8f, 0.8f};
    Node& root = day.World.Place("Headmaster").AddChild("Headmaster");
    const Figure figure = AddPerson(root, {.Wearer = Wearer::Boy,
                                           .Outfit = Outfit::Suit,
                                           .Hair = &BoysHairdos()[22],
                                           .HairColor = grey,
                                           .EyeColor = Color{0.5f, 0.5f, 0.5f},
                                           .Face = FaceType::Serious,
                                           .SkinTone = 1});
    // The beard is a second hairdo on the same figure, in the same grey as the hair.
    AddHair(figure, FacialHairdos()[1], grey);
    AddAccessory(figure, BoysAccessories()[8]);

    auto& headmaster = root.Add<HeadmasterScript>();
    headmaster.MyAnimation = figure.CharacterAnimation;
    headmaster.Voice = AddVoice(day, root, Speaker::Headmaster);
    headmaster.Head = figure[Bone::Head];
    headmaster.Default = root.AddChild("Default", {0, 0.9f, 1});
    headmaster.Chair = day.World.Place("HeadmasterChair");
    // Hung on the hand's item bone, the tazer follows the arm's animation, and so does the muzzle
    // point below it.
    headmaster.Tazer = figure[Bone::ItemParent].AddChild("Tazer");
    AddWornMesh(*headmaster.Tazer, TazerMesh(), 20);
    // This uses the constant that shapes the mesh, so moving the muzzle moves both the drawn tip
    // and the target.
    headmaster.TazerEffectTarget = headmaster.Tazer->AddChild("Muzzle", kMuzzle);
    headmaster.LightningEffect = NewLightning(day.GetScene());

    day.Link(headmaster.StudentManager, headmaster.Heartbroken, headmaster.Zelvire);
    // The link runs both ways: he is given the box, and the portal script is given his root node.
    day.Later([&] {
        headmaster.CardboardBox = day.The<CardboardBoxScript>().GetNode();
        day.The<PortalScript>().Headmaster = root;
    });
}

}  // namespace zv
