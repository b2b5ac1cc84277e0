/*
 * Turns a cast figure into a full student with ragdoll, outline, props, photograph targets and
 * effects. `BuildStudentFigure` fills the `Figure` part first, because the helpers find the bones,
 * root and renderer through it; they then store what they add in the same struct. Props hang from
 * bones, so they follow the body's clips. `AddRiggedAccessorySources` works apart from this and
 * puts two dressed skeletons into the scene itself.
 */
#include "content/figures/student_figure.h"

#include "content/figures/props.h"
#include "engine/physics/collider.h"
#include "engine/render/highlighter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "school/layers.h"
#include "school/looks/rigged_accessory_attacher.h"

namespace zv {
namespace {

// An index into the skin tones of the textures, whose eighth entry it picks.
constexpr int kPaleSkin = 7;

// A position in the parent's space, with angles in degrees.
struct Place {
    Vec3 Position, Euler;
};

/// Some events put a prop at a fixed local place. It gets a holder in which that place is the right one.
Node& AddPropAt(Node& parent, Prop prop, const Place& right, const Place& local) {
    // The holder undoes `local` and then applies `right`. With turn = R * inverse(L), the prop's
    // rotation comes to turn * L = R, and its position to right - turn * local + turn * local =
    // right. An empty `right`, as for the smartphone, therefore puts the prop exactly on the
    // socket.
    const Quat turn = Euler(right.Euler) * Inverse(Euler(local.Euler));
    Node& holder = parent.AddChild("Holder", right.Position - turn * local.Position).SetLocalRotation(turn);
    return AddProp(holder, prop, local.Position, local.Euler);
}

// The bento must exist before its lid, which is its child and moves with it. The armband's two
// scales cancel, 1.2 / 1.2 = 1, and so do its offsets along z: -0.01 + 0.012 / 1.2 = 0.
void AddHandProps(StudentFigure& figure) {
    Node& right = figure[Bone::ItemParent];
    Node& left = figure[Bone::LeftItemParent];
    figure.SmartPhone = AddPropAt(right, Prop::SmartPhone, {}, {{-0.0075f, -0.0025f, -0.0075f}, {5, -150, 170}});
    figure.Phone = AddProp(right, Prop::Phone);
    figure.Pen = AddProp(right, Prop::Pen);
    figure.Chopsticks = {AddProp(right, Prop::Chopstick), AddProp(right, Prop::Chopstick, {0, 0, -0.012f}, {-4, 0, 0})};
    figure.Scrubber = AddProp(right, Prop::Scrubber);
    figure.Eraser = AddProp(figure[Bone::LeftItemParent], Prop::Eraser);
    figure.Note = AddProp(right, Prop::Note);
    figure.Cigarette = AddProp(right, Prop::Cigarette);
    figure.Weapon = AddProp(right, Prop::Bat);

    const Vec3 on_left_palm(0, 0, 180);
    figure.OccultBook = AddProp(left, Prop::Book, kZero, on_left_palm, "OccultBook");
    figure.EventBook = AddProp(left, Prop::Book, kZero, on_left_palm, "EventBook");
    figure.AnimatedBook = AddProp(left, Prop::Book, kZero, on_left_palm, "AnimatedBook");
    figure.Lighter = AddProp(left, Prop::Lighter);
    figure.Bento =
        AddPropAt(left, Prop::Bento, {{-0.008f, 0, 0}, {0, 0, -90}}, {{-0.025f, -0.105f, 0}, {0, 165, 82.5f}});
    figure.Lid = AddProp(*figure.Bento, Prop::Lid);

    figure.Earpiece = AddProp(figure[Bone::Head], Prop::Earpiece, kRightEar);
    // The club leader's is resized and slid along z with his clothes; the holder makes that a small change.
    figure.Armband =
        AddProp(figure[Bone::LeftArm].AddChild("Holder", {-0.11f, 0, -0.012f / 1.2f}).SetLocalScale(1 / 1.2f),
                Prop::Armband, {0, 0, 0.012f})
            .SetLocalScale(1.2f);
    figure.BookRenderer = figure.OccultBook->Get<Renderer>();
    figure.RedBookTexture = Texture::Solid(palette::kVermilion);
    figure.RinakaPhoneTexture = Texture::Solid(palette::kGold);
}

Collider& AddTarget(const Figure& figure, Node& node, const Vec3& size, const Vec3& centre) {
    return node.SetLayer(kPhotographLayer).Add<BoxCollider>(size, centre).AsTrigger().AsCastOnly(*figure.Root);
}

void AddPhotographTargets(StudentFigure& figure) {
    Node& head = figure[Bone::Head];
    // The two boxes split the head by depth. The face's spans z 0.04 to 0.14 and the other -0.145
    // to 0.045, so a ray from the front meets the face first and one from behind does not.
    figure.FaceCollider = AddTarget(figure, head.AddChild("Face"), {0.23f, 0.28f, 0.1f}, {0, 0.11f, 0.09f});
    figure.NotFaceCollider = AddTarget(figure, head.AddChild("NotFace"), {0.27f, 0.29f, 0.19f}, {0, 0.135f, -0.05f});

    Node& satchel = figure[Bone::Spine3].AddChild("Satchel");
    AddProp(satchel, Prop::Satchel, kZero, kZero, "SatchelModel").SetActive(true);
    AddProp(satchel, Prop::Diary, kZero, kZero, "DiaryModel").SetActive(true);
    // Reaches back to z -0.22, while the satchel's box ends at -0.185. Where their heights
    // overlap, a ray from behind hits the diary first.
    figure.DiaryCollider = AddTarget(figure, satchel.AddChild("Diary"), {0.2f, 0.16f, 0.1f}, {0.01f, 0.05f, -0.17f});
    figure.SatchelCollider = AddTarget(figure, satchel, {0.26f, 0.2f, 0.09f}, {0, -0.075f, -0.14f});
}

void AddToySkeleton(StudentFigure& figure) {
    Node& node = figure.Character->AddChild("ToySkeleton").SetActive(false);
    // Sharing the body's bone list makes the toy skeleton follow each pose without clips of its
    // own. Its mesh must therefore be bound to the bones in the same order.
    node.Add<SkinnedMeshRenderer>(ToySkeletonMesh(), figure.MyRenderer->Bones).CastShadows = false;
    figure.SkeletonProps = {node};
}

}  // namespace

// Passes on the hips, `Spine2`, the head and three joints for each limb. The roll bones, hands'
// fingers and toes are left out.
RagdollRig AddRagdoll(const Figure& figure) {
    using enum Bone;
    const auto limb = [&](Bone upper, Bone lower, Bone end) {
        return RagdollBones::Limb{&figure[upper], &figure[lower], &figure[end]};
    };
    return RigRagdoll(*figure.Root, {&figure[Hips], &figure[Spine2], &figure[Head], limb(LeftUpLeg, LeftLeg, LeftFoot),
                                     limb(RightUpLeg, RightLeg, RightFoot), limb(LeftArm, LeftForeArm, LeftHand),
                                     limb(RightArm, RightForeArm, RightHand)});
}

void AddRiggedAccessorySources(Scene& scene) {
    for (const auto& [name, styling] : {std::pair("OccultBlazer", Styling::Occult), {"GentleEyes", Styling::Plain}}) {
        // Out of sight until they are worn.
        Node& source = scene.NewNode(name, {0, -200, 0});
        const std::array<Node*, kBoneCount> bones = BuildSkeleton(source);
        // Scripts that look for a bone by name must not find these.
        for (Node* bone : bones) bone->SetPrivate();
        // The renderer starts without a mesh, but its bones are already in the order of `Bone`, as
        // `BuildSkeleton` returns them. Keep that order, since skin weights refer to bones by
        // index.
        auto& body = source.AddChild(fmt::format("{}Body", name))
                         .Add<SkinnedMeshRenderer>(nullptr, std::vector(bones.begin(), bones.end()));
        Dress(body, Outfit::Uniform4, Wearer::Girl, styling == Styling::Occult ? kPaleSkin : 0);
        body.GetMaterial().MainTexture = OutfitTexture(Outfit::Uniform4, Wearer::Girl, Footwear::Indoor, styling);
    }
}

StudentFigure BuildStudentFigure(Node& root, bool male) {
    StudentFigure figure;
    // Assigns the base part alone and leaves the student's own fields as they are. For a boy,
    // `SkeletonProps` and `RiggedAccessory` stay empty, so code that uses them must allow for
    // that. The loop over the renderers has to stay last, or parts added after it would miss the
    // flag.
    static_cast<Figure&>(figure) = BuildCastFigure(root, male);
    figure.Ragdoll = AddRagdoll(figure);
    figure.Outline = figure.Character->Add<Highlighter>();
    AddHandProps(figure);
    AddPhotographTargets(figure);
    AddStudentEffects(figure);
    if (!male) {
        AddToySkeleton(figure);
        figure.RiggedAccessory = root.AddChild("RiggedAccessory").SetActive(false);
        figure.RiggedAccessory->Add<RiggedAccessoryAttacher>().Root = figure.Character;
    }
    // Every hairstyle, outfit, face and thing she may wear or hold, so that one who walks into the camera leaves the
    // picture whole.
    for (Renderer* part : root.GetAllInChildren<Renderer>(Search::All)) part->HiddenAtTheEye = true;
    return figure;
}

}  // namespace zv
