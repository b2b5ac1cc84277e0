/*
 * Builds the girl or boy template from which the students are copied. BuildStudentFigure first
 * makes the skeleton, meshes, props and effects and returns references to them in a StudentFigure;
 * AddStudentScript then puts the student's script on the same root. The Wire functions copy the
 * figure's references into the script's StudentBody facet. The StudentFigure is gone when the
 * build ends, so whatever a script needs later has to be handed over here. The clips must be set
 * before the satchel is added, because its list of seated clips is copied from them.
 */
#include "content/day/student_template.h"

#include "content/day/pose_window.h"

#include "content/crime/bodies.h"
#include "content/effects/particles.h"
#include "content/figures/body.h"
#include "content/figures/garment.h"
#include "content/figures/props.h"
#include "content/figures/student_figure.h"
#include "content/player/prompt.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/character_controller.h"
#include "engine/render/highlighter.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "modes/pose/bone_sets_script.h"
#include "player/camera/outline_script.h"
#include "player/prompts/prompt_script.h"
#include "school/layers.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/satchel_script.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_senses.h"
#include "school/student/student_wardrobe.h"

namespace zv {
namespace {

constexpr float kVisionFov = 120;
constexpr float kShoeCullDistance = 25;
/// Upright on the floor beside the right front of the seat, its back to the seat's side.
constexpr Vec3 kSatchelSetDown{0.46f, 0.17f, 0.05f};

/// The giants' suit: a rust coat with gold straps over pale breeches and boots.
TexturePtr GiantSuit() {
    const Dyes dyes{.Top = {0xA4552F, Pattern::SideStripe, 0xE7B13F},
                    .Sleeve = {0xA4552F},
                    .Bottom = {0xE9DCC2, Pattern::SideStripe, 0xB98A5A},
                    .Collar = 0x7C3E22,
                    .Tie = 0xE7B13F,
                    .Trim = 0xE7B13F,
                    .Cuff = 0xA4552F,
                    .Leggings = 0xE9DCC2,
                    .Shoes = 0x4B2F22};
    return PaintedTexture("GiantSuit", &dyes, 0);
}

std::shared_ptr<StudentWardrobe> WardrobeOf(const StudentFigure& figure, Wearer wearer) {
    const auto outfit = [&](Outfit name) {
        const BodySlots slots = SlotsOf(name, wearer);
        // The last value is the slot of the hands, unless they share the slot of the clothes; then
        // the face's slot is given instead, so that it never names the clothes. With Face 0,
        // Clothes 1 and Hands 2 it is 2; with Hands 1 it is 0.
        return StudentOutfit{OutfitMesh(name, wearer), OutfitTexture(name, wearer), slots.Face,
                             slots.Hands != slots.Clothes ? slots.Hands : slots.Face};
    };
    // The values are matched to StudentWardrobe's fields by position. The five outfits have one
    // type, as several of the textures may, so two that change places can still compile and dress
    // students wrongly. Keep this order in step with the struct.
    auto wardrobe = std::make_shared<StudentWardrobe>(StudentWardrobe{
        outfit(Outfit::Robe), outfit(Outfit::Swimsuit), outfit(Outfit::Gym), outfit(Outfit::JudoGi),
        outfit(Outfit::Costume), OutfitTexture(Outfit::Gym, wearer, Footwear::Socks), figure.WaterTexture,
        figure.BloodTexture, figure.GasTexture, figure.RedBookTexture, figure.RinakaPhoneTexture});
    // A second outfit with the costume's mesh and slots. Replacing its texture leaves the ordinary
    // costume as it was.
    wardrobe->Titan = outfit(Outfit::Costume);
    wardrobe->Titan.Texture = GiantSuit();
    return wardrobe;
}

void WireBones(StudentBody& body, const StudentFigure& figure) {
    // Each row pairs a field of StudentBody with the bone that goes in it. A further single bone
    // needs just a row here; the arms are set below the loop because they go into one field as a
    // pair.
    constexpr std::pair<Ref<Node> StudentBody::*, Bone> kBones[] = {
        {&StudentBody::Head, Bone::Head},
        {&StudentBody::Neck, Bone::Neck},
        {&StudentBody::Hips, Bone::Hips},
        {&StudentBody::LeftEye, Bone::LeftEye},
        {&StudentBody::RightEye, Bone::RightEye},
        {&StudentBody::LeftHand, Bone::LeftHand},
        {&StudentBody::RightHand, Bone::RightHand},
        {&StudentBody::LeftMiddleFinger, Bone::LeftHandMiddle1},
        {&StudentBody::ItemParent, Bone::ItemParent},
        {&StudentBody::LeftItemParent, Bone::LeftItemParent},
    };
    for (const auto& [field, bone] : kBones) body.*field = figure[bone];
    body.Arm = {figure[Bone::LeftArm], figure[Bone::RightArm]};
    body.Eyes = figure.Eyes;
    // The hair locks come from the cosmetic script and not from the skeleton, so the figure must
    // already have its Cosmetic.
    body.LeftHairLock = figure.Cosmetic->LeftHairLock;
    body.RightHairLock = figure.Cosmetic->RightHairLock;
    body.DiaryCollider = figure.DiaryCollider;
    body.SatchelCollider = figure.SatchelCollider;
    body.FaceCollider = figure.FaceCollider;
    body.NotFaceCollider = figure.NotFaceCollider;
}

void WireProps(StudentBody& body, const StudentFigure& figure) {
    body.SmartPhone = figure.SmartPhone;
    body.Phone = figure.Phone;
    body.OccultBook = figure.OccultBook;
    body.EventBook = figure.EventBook;
    body.Scrubber = figure.Scrubber;
    body.Eraser = figure.Eraser;
    body.Bento = figure.Bento;
    body.Lid = figure.Lid;
    body.Pen = figure.Pen;
    body.Note = figure.Note;
    body.Cigarette = figure.Cigarette;
    body.Lighter = figure.Lighter;
    body.Armband = figure.Armband;
    body.Earpiece = figure.Earpiece;
    body.Weapon = figure.Weapon;
    body.Chopsticks = figure.Chopsticks;
    body.Bones = figure.SkeletonProps;
    body.LeftEmptyEye = figure.LeftEmptyEye;
    body.RightEmptyEye = figure.RightEmptyEye;
    body.RiggedAccessory = figure.RiggedAccessory;
    // This needs SmartPhone from the top of the function. The sound belongs to the phone's own
    // node, so it goes silent when that node is switched off.
    body.SmartPhone->Add<AudioSource>("phone_texting").At(1, 6).Loop = true;
}

void WireEffects(StudentBody& body, const StudentFigure& figure) {
    body.SpeechLines = figure.SpeechLines;
    body.Hearts = figure.Hearts;
    body.WashSteam = figure.WashSteam;
    body.ElectroSteam = figure.ElectroSteam;
    body.LiquidEmitters = figure.LiquidEmitters;
    body.FireEmitters = figure.FireEmitters;
    body.LiquidProjector = figure.LiquidProjector;
    // A list of one: the script is added here, to the node that holds the outline, and not by the
    // figure's builder.
    body.Outlines = {figure.Outline->GetNode().Add<OutlineScript>()};

    ParticleSettings chalk = particles::Dust();
    // The settings are a local copy of the dust preset, so the changes stay with the chalk. With
    // both flags off the cloud neither starts when a student is switched on nor repeats; something
    // has to play it.
    chalk.PlayOnEnable = chalk.Loop = false;
    chalk.Area = Vec3(0.1f);
    chalk.StartColor = kWhite.WithAlpha(0.6f);
    // Fixed to the root, 1.1 up and 0.45 ahead, so the dust appears in front of the student
    // whatever the hands are doing.
    body.ChalkDust = figure.Root->AddChild("ChalkDust", {0, 1.1f, 0.45f}).Add<ParticleSystem>(chalk);
}

// Puts the shoe script on the root, disabled, and gives it the feet, the shoes being worn and a
// pair to set down. Its Student is still empty on return; the caller fills it in, since the figure
// does not know the script.
ShoeRemovalScript& AddShoes(const StudentFigure& figure) {
    auto& shoes = figure.Root->Add<ShoeRemovalScript>();
    shoes.SetEnabled(false);
    // A scene template of its own and not a child of the figure, so a pair set down need not move
    // with the student.
    shoes.NewPairOfShoes = figure.Root->GetScene().NewTemplate("PairOfShoes");
    shoes.Feet = {figure[Bone::LeftFoot], figure[Bone::RightFoot]};
    shoes.CasualShoes = {figure.Cosmetic->LeftShoe, figure.Cosmetic->RightShoe};
    for (const float x : {-0.041f, 0.041f}) {
        Node& shoe = shoes.NewPairOfShoes->AddChild("IndoorShoe", {x, 0.04271515f, 0});
        // Both sides use the same mesh, 0.082 apart. The model hangs kAnkleHeight below its node,
        // and the node itself is raised by about 0.043.
        AddWornMesh(shoe.AddChild("Model", {0, -body::kAnkleHeight, 0}), ShoeMesh(Footwear::Indoor), kShoeCullDistance);
    }
    return shoes;
}

/// It is spawned at a two-hundredth of its size and rolled onto its side, so the sheet inside undoes both.
Node& BuildClassPaper(Scene& scene) {
    MeshBuilder b;
    b.Paint(kWhite).Panel(kZero, {0.28f, 0.2f}, kUp);
    // The six lines run from -0.1 to 0.1 in steps of 0.04, which centres them on a sheet reaching
    // 0.14 each way. They lie 0.001 above the paper so that the two surfaces don't flicker through
    // each other.
    b.Paint(palette::kSky).Row(6, {0.04f, 0, 0}, [&] { b.Panel({-0.1f, 0.001f, 0}, {0.004f, 0.16f}, kUp); });
    Node& paper = scene.NewTemplate("Paper");
    // The 200 cancels the spawning scale: the sheet's 0.28 becomes 56 here and 0.28 again once the
    // paper is shrunk. Change the scale or the roll where it is spawned and this must change too.
    paper.AddChild("Sheet", kZero, {0, 0, 90}).SetLocalScale(200).Add<MeshRenderer>(b.Build("ClassPaper")).CastShadows =
        false;
    return paper;
}

void AddSatchelSeat(const StudentFigure& figure, const StudentClips& clips) {
    auto& satchel = figure.Root->Add<SatchelScript>();
    satchel.Body = figure.CharacterAnimation;
    satchel.Satchel = figure.SatchelCollider->GetNode();
    // The parent is read now, while the satchel still hangs where the figure's builder put it, so
    // that the script knows where it belongs when worn.
    satchel.Back = satchel.Satchel->Parent();
    // A child of the root, so the spot follows the student's position and turn but not the
    // movement of the spine.
    satchel.SetDown = figure.Root->AddChild("SatchelSetDown", kSatchelSetDown, {0, 90, 0});
    // The lookup is used straight away, so the satchel must have a descendant of exactly this
    // name, with a MeshRenderer on it.
    satchel.Model = satchel.Satchel->FindDescendant("SatchelModel")->Get<MeshRenderer>();
    satchel.WornMesh = PropMesh(Prop::Satchel);
    satchel.SetDownMesh = PropMesh(Prop::SetDownSatchel);
    // These are the clips that count as sitting for the satchel. They are read from the student's
    // own set, so they fit girl or boy; a new seated animation has to be added here as well.
    satchel.SeatedClips = {clips.SitAnim,      clips.DeskTextAnim,  clips.GameAnim,
                           clips.EatAnim,      clips.EmeticAnim,    clips.BookSitAnim,
                           clips.BookReadAnim, clips.BrokenSitAnim, clips.SocialSitAnim};
}

}  // namespace

Node& BuildStudentTemplate(Scene& scene, bool male) {
    Node& root = scene.NewTemplate(male ? "StudentKun" : "StudentChan").SetLayer(kStudentLayer);
    const StudentFigure figure = BuildStudentFigure(root, male);
    StudentScript& student = AddStudentScript(root);
    auto& body = Facet<StudentBody>(student);
    Facet<StudentClips>(student) = StudentClips::For(male);
    Facet<StudentIdentity>(student).Male = male;
    Facet<StudentSenses>(student).VisionFOV = kVisionFov;
    body.Wardrobe = WardrobeOf(figure, male ? Wearer::Boy : Wearer::Girl);
    body.Character = figure.Character;
    body.CharacterAnimation = figure.CharacterAnimation;
    body.MyRenderer = figure.MyRenderer;
    body.Cosmetic = figure.Cosmetic;
    // The link back from the looks to the student, which cannot be made until both exist.
    figure.Cosmetic->Student = student;
    WireBones(body, figure);
    WireProps(body, figure);
    WireEffects(body, figure);
    body.BoneSets = AddBoneSets(figure);

    body.MyController = root.Add<CharacterController>(0.12f);
    body.MyController->PassesFurniture = true;
    body.Pathfinding = root.Add<Mover>();
    // The mover and the obstacle both start off, so a new copy neither walks nor blocks the paths
    // of others until one of them is turned on.
    body.Pathfinding->SetOn(false);
    body.Obstacle = root.Add<NavObstacle>();
    body.Obstacle->SetEnabled(false);
    body.MyAudio = root.Add<AudioSource>().At(2, 12);
    body.Prompt = AddPrompt(root, {.A = "Talk", .X = "Attack", .Offset = {0, 1.2f, 0}, .Reach = 1.2f});
    body.ShoeRemoval = AddShoes(figure);
    body.ShoeRemoval->Student = student;
    body.Paper = BuildClassPaper(scene);

    AddBodyTo(student, figure);
    AddSatchelSeat(figure, Facet<StudentClips>(student));

    // Everyone comes up the road on the phone, out of her reach until the call ends.
    auto& day = Facet<StudentDay>(student);
    day.OnPhone = day.Distracted = day.Safe = true;
    // The phone in the hand has to agree with OnPhone above, or the student would seem to talk to
    // an empty hand.
    body.Phone->SetActive(true);
    return root;
}

}  // namespace zv
