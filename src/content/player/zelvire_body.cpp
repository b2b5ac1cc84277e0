/*
 * Builds her figure under her node and hands its bones, renderers, hair, clothes and effects to
 * the facets that her scripts use. AddZelvireBody drives it: WireBones fills the rig first,
 * because the phone is hung from the ItemParent stored there. The eye layers and wardrobe follow,
 * and the finished figure then goes on to AddZelvireEggs.
 */
#include "content/figures/head.h"
#include "content/figures/props.h"
#include "content/figures/student_figure.h"
#include "content/figures/zelvire_figure.h"
#include "content/player/protagonist.h"
#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "player/camera/outline_script.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"

namespace zv {
namespace {

// Passed to each outfit and uniform request below, so that meshes and textures are cut for the
// same body.
constexpr Wearer kHer = Wearer::Protagonist;
constexpr int kStainLevels = 5;

void WireBones(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    Facet<ZelvireRig>(zelvire).Eyes = figure.Eyes;
    Facet<ZelvireRig>(zelvire).Head = figure[Bone::Head];
    Facet<ZelvireRig>(zelvire).Hips = figure[Bone::Hips];
    Facet<ZelvireRig>(zelvire).PelvisRoot = figure[Bone::PelvisRoot];
    Facet<ZelvireRig>(zelvire).LeftHand = figure[Bone::LeftHand];
    Facet<ZelvireRig>(zelvire).RightHand = figure[Bone::RightHand];
    Facet<ZelvireRig>(zelvire).ItemParent = figure[Bone::ItemParent];
    Facet<ZelvireRig>(zelvire).LeftItemParent = figure[Bone::LeftItemParent];
    Facet<ZelvireRig>(zelvire).LeftEye = figure[Bone::LeftEye];
    Facet<ZelvireRig>(zelvire).RightEye = figure[Bone::RightEye];
    Facet<ZelvireRig>(zelvire).LeftHairLock = figure.HairL;
    Facet<ZelvireRig>(zelvire).RightHairLock = figure.HairR;
    // Runs upward from the lowest bone. The first-person camera takes the last entry as her chest,
    // so a bone added at the end would move that view.
    Facet<ZelvireRig>(zelvire).Spine = {figure[Bone::Spine], figure[Bone::Spine1], figure[Bone::Spine2],
                                        figure[Bone::Spine3]};
    // Index 0 is the right side and 1 the left, here and in Leg and Foot.
    Facet<ZelvireRig>(zelvire).Arm = {figure[Bone::RightArm], figure[Bone::LeftArm]};
    Facet<ZelvireRig>(zelvire).Leg = {figure[Bone::RightLeg], figure[Bone::LeftLeg]};
    Facet<ZelvireRig>(zelvire).Foot = {figure[Bone::RightFoot], figure[Bone::LeftFoot]};
    // Not a bone but a new node, 0.12 behind the upper spine, so it bends with her back.
    Facet<ZelvireRig>(zelvire).Backpack = figure[Bone::Spine3].AddChild("Backpack", {0, 0, -0.12f});
}

void FillWardrobe(ZelvireWardrobe& wardrobe) {
    // Writes the mesh and the texture of one outfit through references, so a pair can't be mixed
    // up between two outfits.
    const auto stock = [](Outfit outfit, MeshPtr& mesh, TexturePtr& texture) {
        mesh = OutfitMesh(outfit, kHer);
        texture = OutfitTexture(outfit, kHer);
    };
    wardrobe.Uniforms = UniformMeshes(kHer);
    // The three sets dress the same uniforms. Only this one has outdoor shoes; the casual and
    // gloved sets both have indoor ones, and the last adds the gloves.
    wardrobe.UniformTextures = UniformTextures(kHer, Footwear::Outdoor);
    wardrobe.CasualTextures = UniformTextures(kHer, Footwear::Indoor);
    wardrobe.GloveTextures = UniformTextures(kHer, Footwear::Indoor, Styling::Gloved);
    stock(Outfit::Robe, wardrobe.RobeMesh, wardrobe.RobeTexture);
    stock(Outfit::Swimsuit, wardrobe.SchoolSwimsuit, wardrobe.SwimsuitTexture);
    stock(Outfit::Gym, wardrobe.GymUniform, wardrobe.GymTexture);
    stock(Outfit::Apron, wardrobe.ApronMesh, wardrobe.ApronTexture);
    stock(Outfit::JudoGi, wardrobe.JudoGiMesh, wardrobe.JudoGiTexture);
    stock(Outfit::LabCoat, wardrobe.LabCoatMesh, wardrobe.LabCoatTexture);
    // The null entry stands for no stain and keeps the index equal to the level. With five levels
    // the list has six entries, and BloodTextures[5] is the heaviest.
    wardrobe.BloodTextures = {nullptr};
    for (int level = 1; level <= kStainLevels; ++level) wardrobe.BloodTextures.Add(StainTexture(kBloodColor, level));
}

/// A clear layer over an iris, `lift` metres in front of it.
Renderer& AddEyeLayer(const Figure& figure, Bone eye, EyePart part, const Color& color, float lift) {
    // A child of the eye bone, so the layer turns with her gaze. The lift keeps it off the surface
    // below, which would otherwise flicker through.
    Node& node = figure[eye].AddChild(part == EyePart::Empty ? "ZelvireEye" : "RedEye", {0, 0, lift});
    MeshRenderer& layer = AddWornMesh(node, EyeMesh(part, eye, false), 10);
    layer.SetShader(Shader::UnlitTransparent);
    // Starts fully clear and shows only once a script raises the tint's alpha. That needs the
    // transparent shader set above, since an opaque one would draw the layer at once.
    layer.SetTint(color.WithAlpha(0));
    return layer;
}

void AddEyeLayers(ZelvireScript& zelvire, const Figure& figure) {
    constexpr Color kGlow = Color::Hex(0xFF2A1E);
    // The two kinds of layer are lifted by different amounts, 0.001 here and 0.002 for the red
    // ones. They can therefore both be visible without sharing a depth, with the red in front.
    Facet<ZelvireRig>(zelvire).LeftZelvireEye = AddEyeLayer(figure, Bone::LeftEye, EyePart::Empty, kWhite, 0.001f);
    Facet<ZelvireRig>(zelvire).RightZelvireEye = AddEyeLayer(figure, Bone::RightEye, EyePart::Empty, kWhite, 0.001f);
    Facet<ZelvireRig>(zelvire).LeftRedEye = AddEyeLayer(figure, Bone::LeftEye, EyePart::Iris, kGlow, 0.002f);
    Facet<ZelvireRig>(zelvire).RightRedEye = AddEyeLayer(figure, Bone::RightEye, EyePart::Iris, kGlow, 0.002f);
}

}  // namespace

void AddZelvireBody(ZelvireScript& zelvire) {
    const ZelvireFigure figure = BuildZelvireFigure(Facet<Behaviour>(zelvire).GetNode());
    Facet<ZelvireRig>(zelvire).Character = figure.Character;
    Facet<ZelvireRig>(zelvire).CharacterAnimation = figure.CharacterAnimation;
    // IdleAnim is read here and not set in this function, so it must hold its clip's name before
    // the call.
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Play(Facet<ZelvireAnims>(zelvire).IdleAnim);
    Facet<ZelvireAnims>(zelvire).ArmedAnims = {"f02_fist_00", "f02_carryShoulder_00", "f02_singleSaw_00"};
    Facet<ZelvireAnims>(zelvire).CarryAnims = {"f02_carry_00",    "f02_mopCarry_00", "f02_bucketCarry_00",
                                               "f02_grip_00",     "f02_holdHead_00", "f02_holdTorso_00",
                                               "f02_carryCan_00", "f02_leftGrip_00", "f02_carryShoulder_00"};
    // Has to run before the phone is added below, which dereferences the rig's ItemParent.
    WireBones(zelvire, figure);
    AddEyeLayers(zelvire, figure);

    Facet<ZelvireRig>(zelvire).MyRenderer = figure.MyRenderer;
    Facet<ZelvireWardrobe>(zelvire).FaceTexture = figure.FaceTexture;
    FillWardrobe(Facet<ZelvireWardrobe>(zelvire));
    Facet<ZelvireRig>(zelvire).Hairstyles = figure.Hairstyles;
    Facet<ZelvireRig>(zelvire).Accessories = figure.Accessories;
    Facet<ZelvireRig>(zelvire).ClubAccessories = figure.ClubAccessories;
    Facet<ZelvireRig>(zelvire).PonytailRenderer = figure.PonytailRenderer;
    Facet<ZelvireRig>(zelvire).LongHairRenderer = figure.LongHairRenderer;
    Facet<ZelvireRig>(zelvire).PigtailR = figure.PigtailR;
    Facet<ZelvireRig>(zelvire).PigtailL = figure.PigtailL;
    Facet<ZelvireRig>(zelvire).Drills = figure.Drills;

    Facet<ZelvireRig>(zelvire).WashSteam = AddSteam(figure, "WashSteam");
    Facet<ZelvireRig>(zelvire).MyProjector = AddStain(figure);
    // Keeps the node and not the particle system, so the hearts are handled as a whole object.
    Facet<ZelvireRig>(zelvire).Hearts = AddHearts(figure).GetNode();
    Facet<ZelvireRig>(zelvire).Phone =
        AddProp(*Facet<ZelvireRig>(zelvire).ItemParent, Prop::SmartPhone, kZero, kZero, "ZelvirePhone");
    // Hung from the figure's head bone directly, so it follows her head and not her hand as the
    // phone does.
    Facet<ZelvireRig>(zelvire).Headset = AddProp(figure[Bone::Head], Prop::Headset, kRightEar);
    // While it is shown, a tap of the vision button is a laugh.
    Facet<ZelvireRig>(zelvire).Barcode = figure[Bone::Neck].AddChild("Barcode");
    // Sits on the character's node, below her root, and is black until a script changes its
    // colour.
    Facet<ZelvireRig>(zelvire).Outline = figure.Character->Add<OutlineScript>();
    Facet<ZelvireRig>(zelvire).Outline->color = kBlack;
    // Comes last, so the rig and the wardrobe are already filled when her hidden looks are added.
    AddZelvireEggs(zelvire, figure);
}

}  // namespace zv
