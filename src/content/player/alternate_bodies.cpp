// The boy and the idol: each a second skeleton with a body, hung from hers or copying her pose.

#include "content/player/alternate_bodies.h"

#include <cmath>

#include "content/figures/body.h"
#include "content/figures/garment.h"
#include "content/figures/hair.h"
#include "content/player/protagonist.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_kun_script.h"

namespace zv {
namespace {

using enum Pattern;
constexpr uint32_t kInk = 0x23263A, kChalk = 0xFBF8F2, kTeal = 0x2F7F86, kVermilion = 0xD9482B, kGold = 0xE7B13F,
                   kBlossom = 0xF2B8C6, kFrost = 0xCFEFF7;
// The same slots go to BuildBodyMesh and to the face's material lookup in AddIdol, so the two must
// agree.
constexpr BodySlots kHerSlots{0, 1, 2};
constexpr float kNoCulling = 1e9f;
// Positions in the lists of BoysHairdos and GirlsHairdos respectively; reordering either list
// changes which hair is worn.
constexpr int kTousled = 6, kPigtails = 4;
constexpr uint32_t kIdolHair = 0x58C2C0, kIdolEyes = 0xF2B8C6;

// clang-format off
/// In the order of `ZelvireKunScript::Bones`.
constexpr std::array<Bone, ZelvireKunScript::kBoneCount> kFollowed = {
    Bone::Hips, Bone::Spine, Bone::Spine1, Bone::Spine2, Bone::Spine3, Bone::Neck, Bone::Head,
    Bone::RightUpLeg, Bone::RightLeg, Bone::RightFoot, Bone::RightToes,
    Bone::LeftUpLeg, Bone::LeftLeg, Bone::LeftFoot, Bone::LeftToes,
    Bone::RightShoulder, Bone::RightArm, Bone::RightArmRoll, Bone::RightForeArm, Bone::RightForeArmRoll, Bone::RightHand,
    Bone::LeftShoulder, Bone::LeftArm, Bone::LeftArmRoll, Bone::LeftForeArm, Bone::LeftForeArmRoll, Bone::LeftHand,
    Bone::LeftHandPinky1, Bone::LeftHandPinky2, Bone::LeftHandPinky3, Bone::LeftHandRing1, Bone::LeftHandRing2,
    Bone::LeftHandRing3, Bone::LeftHandMiddle1, Bone::LeftHandMiddle2, Bone::LeftHandMiddle3, Bone::LeftHandIndex1,
    Bone::LeftHandIndex2, Bone::LeftHandIndex3, Bone::LeftHandThumb1, Bone::LeftHandThumb2, Bone::LeftHandThumb3,
    Bone::RightHandPinky1, Bone::RightHandPinky2, Bone::RightHandPinky3, Bone::RightHandRing1, Bone::RightHandRing2,
    Bone::RightHandRing3, Bone::RightHandMiddle1, Bone::RightHandMiddle2, Bone::RightHandMiddle3, Bone::RightHandIndex1,
    Bone::RightHandIndex2, Bone::RightHandIndex3, Bone::RightHandThumb1, Bone::RightHandThumb2, Bone::RightHandThumb3,
};
// clang-format on

/// A second skeleton at rest where hers stands, its bones named apart from hers so that nothing looking hers up
/// finds them.
std::array<Node*, kBoneCount> SecondSkeleton(Node& holder) {
    std::array<Node*, kBoneCount> bones = BuildSkeleton(holder);
    // The boy and the idol both get the prefix "Kun", so their bones share names with each other.
    // Reach them through the returned array and not by name.
    for (Node* bone : bones) bone->SetName(fmt::format("Kun{}", bone->Name()));
    return bones;
}

// Adds the bones in the array's order, because a skinned mesh refers to its bones by number. The
// mesh itself is left to the caller, which is why AddBoy and AddIdol go on to dress the body in
// different ways.
SkinnedMeshRenderer& AddBody(Node& holder, const std::array<Node*, kBoneCount>& bones) {
    auto& body = holder.AddChild("Body").Add<SkinnedMeshRenderer>();
    for (Node* bone : bones) body.Bones.Add(bone);
    body.CastShadows = false;
    return body;
}

// Hair hangs directly on the head bone's node and moves with it, so it needs no bone list. The
// node is returned so that the caller can hide it.
Node& AddRigidHair(Node& head, const char* name, const Hairdo& hairdo, uint32_t hair, uint32_t eyes) {
    Node& node = head.AddChild(name);
    AddWornMesh(node, HairMesh(hairdo), kNoCulling).GetMaterial().MainTexture = HairTexture(hair, eyes);
    return node;
}

// Pairs her bones with those of the second skeleton for the script. Chan[i] and Kun[i] must name
// the same bone, and both are taken through kFollowed[i]: entry 1 pairs her Spine with the copy's
// Spine. The body passed in becomes the script's renderer and is switched off.
ZelvireKunScript& Follow(Node& holder, const ZelvireFigure& figure, const std::array<Node*, kBoneCount>& bones,
                         SkinnedMeshRenderer& body) {
    auto& kun = holder.Add<ZelvireKunScript>();
    for (int i = 0; i < ZelvireKunScript::kBoneCount; ++i) {
        kun.Chan[i] = figure[kFollowed[i]];
        kun.Kun[i] = *bones[Index(kFollowed[i])];
    }
    // ItemParent is not among the followed bones, so its pair is handed over separately.
    kun.ChanItemParent = figure[Bone::ItemParent];
    kun.KunItemParent = *bones[Index(Bone::ItemParent)];
    kun.MyRenderer = body;
    // Shown by the script once the day has started; hidden until then so that no frame draws two bodies.
    body.SetEnabled(false);
    return kun;
}

void AddBoy(ZelvireEggLooks& eggs, const ZelvireFigure& figure) {
    Node& holder = figure.Character->AddChild("Kun");
    const std::array<Node*, kBoneCount> bones = SecondSkeleton(holder);
    SkinnedMeshRenderer& body = AddBody(holder, bones);
    Dress(body, Outfit::Uniform1, Wearer::Boy);
    Follow(holder, figure, bones, body);
    // The cut of the hair comes from the boys' list, but the hair and eye colours come from this
    // entry of the girls' list.
    const Hairdo& own = GirlsHairdos()[1];
    // The hair is a mesh of its own, which switching off the body's renderer does not hide, so it
    // is made inactive separately.
    eggs.KunHair = AddRigidHair(*bones[Index(Bone::Head)], "KunHair", BoysHairdos()[kTousled], own.OwnHair, own.OwnEyes)
                       .SetActive(false);
    eggs.Kun = holder;
}

void AddIdol(ZelvireEggLooks& eggs, const ZelvireFigure& figure) {
    Node& holder = figure.Character->AddChild("Marevi");
    const std::array<Node*, kBoneCount> bones = SecondSkeleton(holder);
    SkinnedMeshRenderer& body = AddBody(holder, bones);
    // A copy, so the changes to collar, neckwear and sleeves below apply to the idol and leave the
    // garment's own cut as it was.
    Cut dress = GarmentOf(Outfit::Uniform1, Wearer::Protagonist).Cut;
    dress.Collar = Collar::Round;
    dress.Neckwear = Neckwear::Bow;
    dress.WideSleeves = true;
    body.SetMesh(BuildBodyMesh(dress, kHerSlots));
    const Dyes stage{.Top = {kTeal, Diamonds, kFrost},
                     .Sleeve = {kChalk, Stripes, kTeal},
                     .Bottom = {kBlossom, HemStripe, kChalk},
                     .Collar = kChalk,
                     .Tie = kVermilion,
                     .Trim = kGold,
                     .Cuff = kChalk,
                     .Leggings = kInk,
                     .Shoes = kBlossom};
    const TexturePtr costume = PaintedTexture("IdolStage", &stage, 0);
    // The costume goes on every material first and the face slot is then given skin again. In the
    // opposite order the costume would cover the face.
    for (Material& material : body.Materials) material.MainTexture = costume;
    body.GetMaterial(kHerSlots.Face).MainTexture = SkinTexture(0);

    Node& head = *bones[Index(Bone::Head)];
    AddRigidHair(head, "IdolHair", GirlsHairdos()[kPigtails], kIdolHair, kIdolEyes);
    // The head is this mesh's one bone, so the face follows the head as a rigid piece.
    auto& screen = head.AddChild("IdolFace").Add<SkinnedMeshRenderer>(IdolFaceMesh(), Array<Ref<Node>>{head});
    screen.CastShadows = false;
    screen.CullBySize = false;

    ZelvireKunScript& idol = Follow(holder, figure, bones, body);
    idol.Marevi = true;
    // Follow knows about the body alone, so the face is handed over as a second renderer and
    // switched off here, as Follow does for the body.
    idol.SecondRenderer = screen;
    screen.SetEnabled(false);
    eggs.Marevi = holder;
}

}  // namespace

// Builds both bodies up front and leaves their holders in ZelvireEggLooks. The figure's skeleton
// must be complete by then, since Follow takes references to its bones.
void AddAlternateBodies(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    ZelvireEggLooks& eggs = Facet<ZelvireEggLooks>(zelvire);
    AddBoy(eggs, figure);
    AddIdol(eggs, figure);
}

}  // namespace zv
