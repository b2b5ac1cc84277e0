/*
 * Builds a scene for comparing looks: three portraits under one PortraitScript, a masked figure to
 * one side and a boy to the other. The local add function registers each portrait with that
 * script, while the masked figure and the boy carry scripts of their own. Blend shapes are
 * computed here from the vertices of a copied face mesh, so that face needs no modelled
 * expressions.
 */
#include "content/effects/screen_utilities.h"
#include "content/figures/head.h"
#include "content/figures/portrait_figure.h"
#include "content/ui/interface.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "school/looks/figure_parts.h"

namespace zv {
namespace {

/// A face with the smile and the blink as blend shapes.
MeshPtr ShapedFace() {
    // Works on a copy, so the shapes are not added to the mesh that FaceMesh returned.
    auto face = std::make_shared<Mesh>(*FaceMesh(FaceType::Round, false));
    // Gives each shape up to and including kBlinkShape one zero offset per vertex, so the loop
    // below can write by index.
    face->BlendShapes.assign(BlendshapeScript::kBlinkShape + 1, {"Unused", std::vector<Vec3>(face->Vertices.size())});
    for (size_t i = 0; i < face->Vertices.size(); ++i) {
        // The vertices are relative to the head bone; adding its rest position gives heights that
        // can be compared with the eye and mouth heights.
        const Vec3 at = face->Vertices[i].Position + RestOf(Bone::Head).Position;
        const float above_eye = at.y - body::kEyeHeight;
        // The smile widens by a fifth and lifts with the square of x: at x = 0.03 a vertex moves
        // 0.006 out and 0.0108 up, while the middle of the mouth stays.
        if (at.y < body::kMouthHeight + 0.01f)
            face->BlendShapes[BlendshapeScript::kHappinessShape].Offsets[i] = {at.x * 0.2f, at.x * at.x * 12, 0};
        // Draws both lids to the eye line and leaves 8% of the gap: a vertex 0.02 above it drops
        // by 0.0184, and one below it rises.
        if (std::abs(above_eye) < 0.03f)
            face->BlendShapes[BlendshapeScript::kBlinkShape].Offsets[i].y = -0.92f * above_eye;
    }
    return face;
}

void AddMask(const Figure& wearer) {
    Material material = Material::Textured("figures/expressions", Shader::ToonCutoff);
    material.TextureScale = Vec2(0.5f);
    // The position is relative to the head bone, which rests at 1.37, so the card hangs at height
    // 1.45, in front of the face.
    Node& mask = wearer[Bone::Head].AddChild("Mask", {0, 0.08f, 0.15f});
    const MeshPtr card = MeshBuilder().Use(material).Panel({}, Vec2(0.24f), kForward).Build("Mask");
    Renderer& renderer = mask.Add<MeshRenderer>(card);
    mask.Add<ExpressionMaskScript>().Mask = renderer;
}

}  // namespace

void BuildLooksSampleScene(Scene& scene) {
    Node& eye = scene.NewNode("MainCamera", {0, 1.35f, 2.4f}, {0, 180, 0}).SetTag("MainCamera");
    eye.Add<Camera>().FieldOfView = 28;
    AddOrbitCamera(eye, scene.NewNode("OrbitTarget", {0, 1.35f, 0}));
    scene.NewNode("Sun", kZero, {30, 205, 0}).Add<Light>();
    InterfaceOf(scene).Hud.Text("1, 2, 3: figure     Space: hair and mask", {0, 470}, text::kHud);

    auto& portraits = scene.NewNode("Portraits").Add<PortraitScript>();
    for (const uint32_t hair : {0xD98A4Eu, 0x4B3F78u, 0xE9D8A6u, 0x3E7C78u})
        portraits.HairSet2.Add(HairTexture(hair, hair));
    // The renderer's slot comes in by reference, so each call fills another of the script's three
    // fields while the figure's root joins StudentObject.
    const auto add = [&](int hairstyle, Wired<Renderer>& hair) {
        Figure figure =
            BuildFigure(scene.NewNode("Portrait"), {.Hair = &GirlsHairdos()[hairstyle], .EyeColor = {0, 1, 1}});
        portraits.StudentObject.Add(figure.Root);
        hair = *figure.HairRenderer;
        return figure;
    };
    // The declarators run from left to right, which keeps StudentObject in the same order as
    // Renderer1 to Renderer3.
    const Figure first = add(4, portraits.Renderer1), second = add(10, portraits.Renderer2),
                 third = add(13, portraits.Renderer3);
    second.Root->Add<EyeShapeScript>().Rims = {{second[Bone::LeftEyebrow], second[Bone::RightEyebrow]}};
    third.FaceRenderer->SetMesh(ShapedFace());
    // The eyes are renderers of their own, which the face's blink shape cannot close, so they are
    // hidden.
    third.RightEyeRenderer->GetNode().SetActive(false);
    third.LeftEyeRenderer->GetNode().SetActive(false);
    third.Root->Add<BlendshapeScript>().MyMesh = *third.FaceRenderer;
    AddMask(BuildFigure(scene.NewNode("Masked", {0.65f, 0, 0}),
                        {.Hair = &GirlsHairdos()[2], .HairColor = {0.5f, 0.25f, 0}}));

    const Figure boy =
        BuildFigure(scene.NewNode("Boy", {-0.65f, 0, -0.3f}),
                    {.Wearer = Wearer::Boy, .Hair = &BoysHairdos()[6], .HairColor = {0, 0, 1}, .EyeColor = {0, 0, 1}});
    auto& swapper = boy.Root->Add<UniformSwapperScript>();
    swapper.MyRenderer = *boy.MyRenderer;
    swapper.Head = boy[Bone::Head];
    // A child of the first portrait, so it moves with her; 1.37 is the rest height of the head
    // bone.
    swapper.LookTarget = first.Root->AddChild("LookTarget", {0, 1.37f, 0.4f});
    swapper.UniformMeshes = UniformMeshes(Wearer::Boy);
    swapper.UniformTextures = UniformTextures(Wearer::Boy, Footwear::Indoor);
    swapper.FaceTexture = SkinTexture(0);
}

}  // namespace zv
