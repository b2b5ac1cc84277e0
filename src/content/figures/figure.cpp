/*
 * Puts a person together under a root node: skeleton first, then the skinned body, the face with
 * its eyes, optional hair, a contact shadow and the idle animation. Each step hangs its nodes on
 * the bones and records what it made in the `Figure`, where later steps look it up, so their order
 * matters. Skinned parts share the one skeleton, while the eye parts are rigid meshes on the eye
 * bones.
 */
#include "content/figures/figure.h"

#include "content/figures/dye.h"
#include "content/figures/head.h"
#include "engine/animation/animation.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "school/looks/face_script.h"

namespace zv {
namespace {

constexpr float kShadowRadius = 0.34f;
/// Farther than the whites are drawn, or there would be a stretch of blank stares.
constexpr float kIrisDistance = kMiddleDistance + 3;

SkinnedMeshRenderer& AddSkinned(const Figure& figure, Node& node, MeshPtr mesh, std::span<const Bone> bones) {
    auto& renderer = node.Add<SkinnedMeshRenderer>(std::move(mesh));
    // A skinned mesh refers to its bones by index, so `bones` has to be in the order that the mesh
    // was bound in.
    for (const Bone bone : bones) renderer.Bones.Add(figure[bone]);
    renderer.CastShadows = false;
    return renderer;
}

void AddBody(Figure& figure, const Look& look) {
    auto& body = figure.Character->AddChild("Body").Add<SkinnedMeshRenderer>();
    for (Node* bone : figure.Bones) body.Bones.Add(bone);
    body.CastShadows = false;
    Dress(body, look.Outfit, look.Wearer, look.SkinTone, look.Footwear);
    // The face's slot differs from outfit to outfit, and a blush touches nothing but a face.
    const TexturePtr mood = Texture::Named(look.Wearer == Wearer::Protagonist ? "figures/madness" : "figures/blush");
    for (Material& material : body.Materials) material.OverlayTex = mood;
    figure.MyRenderer = body;
}

MeshRenderer& AddEyePart(const Figure& figure, Bone eye, EyePart part, std::string_view name) {
    Node& node = figure[eye].AddChild(fmt::format("{}{}", eye == Bone::LeftEye ? "Left" : "Right", name));
    // The empty eye is made hidden; the iris and its light are visible from the start.
    MeshRenderer& renderer =
        AddWornMesh(node.SetActive(part != EyePart::Empty), EyeMesh(part, eye, figure.Male), kIrisDistance);
    renderer.CullBySize = part == EyePart::Light;
    return renderer;
}

void AddFace(Figure& figure, const Look& look) {
    Node& features = figure[Bone::Head].AddChild("Features");
    figure.FaceRenderer = AddSkinned(figure, features, FaceMesh(look.Face, figure.Male), FaceBones());
    figure.FaceRenderer->CullDistance = kMiddleDistance;

    const auto add_eye = [&](Bone eye, Ref<MeshRenderer>& iris, Ref<Node>& light, Ref<Node>& empty) {
        iris = AddEyePart(figure, eye, EyePart::Iris, "Iris");
        iris->GetMaterial().Tint = look.EyeColor;
        iris->GetMaterial().Dye = EyeDye;
        light = AddEyePart(figure, eye, EyePart::Light, "IrisLight").GetNode();
        // Under the iris, the light moves and hides along with it. Both nodes were made at the eye
        // bone without an offset, so keeping the local pose leaves the light where it was.
        light->SetParent(iris->GetNode(), Keep::LocalPose);
        empty = AddEyePart(figure, eye, EyePart::Empty, "EmptyEye").GetNode();
    };
    add_eye(Bone::RightEye, figure.RightEyeRenderer, figure.RightIrisLight, figure.RightEmptyEye);
    add_eye(Bone::LeftEye, figure.LeftEyeRenderer, figure.LeftIrisLight, figure.LeftEmptyEye);
    // The eye height and face depth are measured from the model's origin, so the head's rest
    // position is taken off to place the node relative to the head bone.
    figure.Eyes =
        figure[Bone::Head].AddChild("Eyes", Vec3(0, body::kEyeHeight, body::kFaceDepth) - RestOf(Bone::Head).Position);

    auto& face = features.Add<FaceScript>();
    face.Body = Ref<Renderer>(figure.MyRenderer);
    face.Features = Ref<Renderer>(figure.FaceRenderer);
}

}  // namespace

Figure BuildFigure(Node& root, const Look& look) {
    Figure figure;
    figure.Root = root;
    // Set before the face is added, which picks its face and eye meshes by it.
    figure.Male = look.Wearer == Wearer::Boy;
    figure.Character = root.AddChild("Character");
    figure.Bones = BuildSkeleton(*figure.Character);
    // The body comes before the face, since `FaceScript` is handed `MyRenderer`.
    AddBody(figure, look);
    AddFace(figure, look);
    if (look.Hair) figure.HairRenderer = AddHair(figure, *look.Hair, look.HairColor);

    figure.Character->Add<ContactShadow>(kShadowRadius, figure[Bone::Hips]);
    figure.CharacterAnimation = figure.Character->Add<Animation>(figure.Male ? "idle_00" : "f02_idle_00");
    return figure;
}

SkinnedMeshRenderer& AddHair(const Figure& figure, const Hairdo& hairdo, const Color& color, const Ref<Node>& parent) {
    // `parent` changes only where the node hangs: the hair is still bound to this figure's bones.
    Node& node = (parent ? *parent : figure[Bone::Head]).AddChild(fmt::format("{}Hair", hairdo.Name));
    SkinnedMeshRenderer& hair = AddSkinned(figure, node, HairMesh(hairdo), HairBones());
    hair.GetMaterial().Tint = color;
    return hair;
}

MeshRenderer& AddWornMesh(Node& node, MeshPtr mesh, float cull_distance) {
    auto& renderer = node.Add<MeshRenderer>(std::move(mesh));
    renderer.CullDistance = cull_distance;
    renderer.CastShadows = false;
    return renderer;
}

}  // namespace zv
