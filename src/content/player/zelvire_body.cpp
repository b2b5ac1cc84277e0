#include "content/figures/head.h"
#include "content/figures/props.h"
#include "content/figures/student_figure.h"
#include "content/figures/zelvire_figure.h"
#include "content/player/protagonist.h"
#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "player/camera/outline_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr Wearer kHer = Wearer::Protagonist;
constexpr int kStainLevels = 5;

void WireBones(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    zelvire.Eyes = figure.Eyes;
    zelvire.Head = figure[Bone::Head];
    zelvire.Hips = figure[Bone::Hips];
    zelvire.PelvisRoot = figure[Bone::PelvisRoot];
    zelvire.LeftHand = figure[Bone::LeftHand];
    zelvire.RightHand = figure[Bone::RightHand];
    zelvire.ItemParent = figure[Bone::ItemParent];
    zelvire.LeftItemParent = figure[Bone::LeftItemParent];
    zelvire.LeftEye = figure[Bone::LeftEye];
    zelvire.RightEye = figure[Bone::RightEye];
    zelvire.LeftHairLock = figure.HairL;
    zelvire.RightHairLock = figure.HairR;
    zelvire.Spine = {figure[Bone::Spine], figure[Bone::Spine1], figure[Bone::Spine2], figure[Bone::Spine3]};
    zelvire.Arm = {figure[Bone::RightArm], figure[Bone::LeftArm]};
    zelvire.Leg = {figure[Bone::RightLeg], figure[Bone::LeftLeg]};
    zelvire.Foot = {figure[Bone::RightFoot], figure[Bone::LeftFoot]};
    zelvire.Backpack = figure[Bone::Spine3].AddChild("Backpack", {0, 0, -0.12f});
}

void FillWardrobe(ZelvireWardrobe& wardrobe) {
    const auto stock = [](Outfit outfit, MeshPtr& mesh, TexturePtr& texture) {
        mesh = OutfitMesh(outfit, kHer);
        texture = OutfitTexture(outfit, kHer);
    };
    wardrobe.Uniforms = UniformMeshes(kHer);
    wardrobe.UniformTextures = UniformTextures(kHer, Footwear::Outdoor);
    wardrobe.CasualTextures = UniformTextures(kHer, Footwear::Indoor);
    wardrobe.GloveTextures = UniformTextures(kHer, Footwear::Indoor, Styling::Gloved);
    stock(Outfit::Robe, wardrobe.RobeMesh, wardrobe.RobeTexture);
    stock(Outfit::Swimsuit, wardrobe.SchoolSwimsuit, wardrobe.SwimsuitTexture);
    stock(Outfit::Gym, wardrobe.GymUniform, wardrobe.GymTexture);
    stock(Outfit::Apron, wardrobe.ApronMesh, wardrobe.ApronTexture);
    stock(Outfit::JudoGi, wardrobe.JudoGiMesh, wardrobe.JudoGiTexture);
    stock(Outfit::LabCoat, wardrobe.LabCoatMesh, wardrobe.LabCoatTexture);
    wardrobe.BloodTextures = {nullptr};
    for (int level = 1; level <= kStainLevels; ++level) wardrobe.BloodTextures.Add(StainTexture(kBloodColor, level));
}

/// A clear layer over an iris, `lift` metres in front of it.
Renderer& AddEyeLayer(const Figure& figure, Bone eye, EyePart part, const Color& color, float lift) {
    Node& node = figure[eye].AddChild(part == EyePart::Empty ? "ZelvireEye" : "RedEye", {0, 0, lift});
    MeshRenderer& layer = AddWornMesh(node, EyeMesh(part, eye, false), 10);
    layer.SetShader(Shader::UnlitTransparent);
    layer.SetTint(color.WithAlpha(0));
    return layer;
}

void AddEyeLayers(ZelvireScript& zelvire, const Figure& figure) {
    constexpr Color kGlow = Color::Hex(0xFF2A1E);
    zelvire.LeftZelvireEye = AddEyeLayer(figure, Bone::LeftEye, EyePart::Empty, kWhite, 0.001f);
    zelvire.RightZelvireEye = AddEyeLayer(figure, Bone::RightEye, EyePart::Empty, kWhite, 0.001f);
    zelvire.LeftRedEye = AddEyeLayer(figure, Bone::LeftEye, EyePart::Iris, kGlow, 0.002f);
    zelvire.RightRedEye = AddEyeLayer(figure, Bone::RightEye, EyePart::Iris, kGlow, 0.002f);
}

}  // namespace

void AddZelvireBody(ZelvireScript& zelvire) {
    const ZelvireFigure figure = BuildZelvireFigure(zelvire.GetNode());
    zelvire.Character = figure.Character;
    zelvire.CharacterAnimation = figure.CharacterAnimation;
    zelvire.CharacterAnimation->Play(zelvire.IdleAnim);
    zelvire.ArmedAnims = {"f02_fist_00", "f02_carryShoulder_00", "f02_singleSaw_00"};
    zelvire.CarryAnims = {"f02_carry_00",    "f02_mopCarry_00", "f02_bucketCarry_00",
                          "f02_grip_00",     "f02_holdHead_00", "f02_holdTorso_00",
                          "f02_carryCan_00", "f02_leftGrip_00", "f02_carryShoulder_00"};
    WireBones(zelvire, figure);
    AddEyeLayers(zelvire, figure);

    zelvire.MyRenderer = figure.MyRenderer;
    zelvire.FaceTexture = figure.FaceTexture;
    FillWardrobe(zelvire);
    zelvire.Hairstyles = figure.Hairstyles;
    zelvire.Accessories = figure.Accessories;
    zelvire.ClubAccessories = figure.ClubAccessories;
    zelvire.PonytailRenderer = figure.PonytailRenderer;
    zelvire.LongHairRenderer = figure.LongHairRenderer;
    zelvire.PigtailR = figure.PigtailR;
    zelvire.PigtailL = figure.PigtailL;
    zelvire.Drills = figure.Drills;

    zelvire.WashSteam = AddSteam(figure, "WashSteam");
    zelvire.MyProjector = AddStain(figure);
    zelvire.Hearts = AddHearts(figure).GetNode();
    zelvire.Phone = AddProp(*zelvire.ItemParent, Prop::SmartPhone, kZero, kZero, "ZelvirePhone");
    // While it is shown, a tap of the vision button is a laugh.
    zelvire.Barcode = figure[Bone::Neck].AddChild("Barcode");
    zelvire.Outline = figure.Character->Add<OutlineScript>();
    zelvire.Outline->color = kBlack;
}

}  // namespace zv
