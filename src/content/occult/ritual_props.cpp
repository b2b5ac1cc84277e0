/*
 * Builds two props for the occult story, a stand where a knife is heated and a laptop that plays a
 * video. For both, meshes and nodes are made first and then handed to a script,
 * KnifeDetectorScript or LaptopScript, through its fields. The video is filmed live: a camera
 * looks at a figure on a small set far below the floor and draws into the texture that the
 * laptop's lid shows. One table of cues supplies both the spoken lines and the subtitles.
 */
#include "content/crime/supplies.h"
#include "content/day/school_day.h"
#include "content/figures/figure.h"
#include "content/items/carried.h"
#include "content/occult/occult.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/traps/matchbox_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/props/knife_detector_script.h"
#include "school/props/laptop_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

using namespace paint;

// The heating stand stands by the occult room's east wall, its torches pointing west at the knife.
const Vec3 kStandAt{16.2f, 0, 25.6f};
constexpr float kStandYaw = -90, kTorchHeight = 0.78f, kTorchGap = 0.14f, kTorchReach = 0.9f;

// The tabletop is 0.04 thick and centred 0.02 below kTorchHeight, so its upper face lies at 0.78,
// exactly where the Torches node is put. The rings stand at x -0.14, 0 and 0.14, and the torches
// are spaced by the same kTorchGap.
MeshPtr StandMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {0.7f, 0.6f}, 0.3f);
    b.Paint(kInk).Cylinder(kZero, kUp * 0.03f, 0.28f, 12);
    b.Paint(kSlate).Cylinder(kUp * 0.03f, kUp * (kTorchHeight - 0.02f), 0.035f, 8);
    b.Paint(kDarkWood).BevelBox({0, kTorchHeight - 0.02f, 0}, {0.5f, 0.04f, 0.26f}, 0.01f);
    b.Paint(kSteel).Row(3, {kTorchGap, 0, 0}, [&] {
        b.Torus({-kTorchGap, kTorchHeight + 0.06f, 0}, 0.045f, 0.008f, 10, 4);
    });
    b.Paint(kVermilion).Box({0, kTorchHeight - 0.02f, 0.135f}, {0.46f, 0.03f, 0.01f});
    return b.Build("HeatingStand");
}

void AddKnifeStation(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    Node& stand = day.GetScene().NewNode("HeatingStand", kStandAt, {0, kStandYaw, 0});
    stand.Add<MeshRenderer>(StandMesh()).CullDistance = 30;
    stand.Add<BoxCollider>(Vec3(0.5f, kTorchHeight + 0.1f, 0.3f), kUp * ((kTorchHeight + 0.1f) / 2));
    auto& station = stand.Add<KnifeDetectorScript>();
    Node& rack = stand.AddChild("Torches", kUp * kTorchHeight);
    station.Torches = rack;
    // Slot 0 stays empty, so StandTorch1 is found at index 1.
    station.Blowtorches.Add(nullptr);
    for (int i = 0; i < KnifeDetectorScript::kTorches; ++i) {
        // For i of 0, 1 and 2 this gives x -0.14, 0 and 0.14 with yaw 8, 0 and -8: the middle
        // torch points straight ahead and its neighbours turn in opposite directions.
        Node& torch = rack.AddChild(fmt::format("StandTorch{}", i + 1), {kTorchGap * static_cast<float>(i - 1), 0, 0},
                                    {0, static_cast<float>(1 - i) * 8, 0});
        BlowtorchScript& blowtorch = MakeBlowtorch(torch, zelvire);
        station.Blowtorches.Add(blowtorch);
        // Taken only by stepping right up to the stand, so that its heating prompt has the place before it.
        torch.Get<PickUpScript>()->Prompt->MinimumDistance = kTorchReach;
        // It hangs in its ring until she takes it.
        torch.Get<Rigidbody>()->SetKinematic(true);
    }
    // The spot lies 0.78 out along the stand's own Z axis and is turned by 180 degrees, so whoever
    // takes it looks back at the torches.
    station.HeatingSpot = stand.AddChild("HeatingSpot", {0, 0, 0.78f}, {0, 180, 0});
    station.Prompt = AddPrompt(stand.AddChild("HeatPrompt", {0, 0, 0.45f}),
                               {.A = "Heat Knife", .Offset = {0, 1.1f, 0}, .Reach = 1.4f});
    station.Prompt->MyCollider = stand.Get<BoxCollider>();
    station.Zelvire = zelvire;
}

// The video: a girl in a dark hood, somewhere with no windows, who found the way down before her.
struct Cue {
    float At;
    const char* Line;
};
constexpr Cue kVideo[] = {
    {0.5f, "If you are watching this, you found the laptop I left behind."},
    {4.5f, "This school keeps a room that is not on any map."},
    {8.5f, "The occult club's skull is hungry for one particular knife."},
    {13, "Heat the blade, and it will burn. Bloody it, and the floor opens."},
    {18, "I went down once. I came back. Most of me did."},
    {22.5f, "Close this laptop. Don't come looking for me."},
};
constexpr float kVideoSeconds = 27;
// The set lies 40 below the level of the heating stand. With its CullDistance of 10 it drops out
// for cameras up in the school, while LaptopCamera, less than two units from the studio's origin,
// still draws it.
const Vec3 kStudio{-5.5f, -40, 25.5f};

MeshPtr LaptopMesh() {
    MeshBuilder b;
    b.Paint(kSlate).BevelBox({0, 0.01f, 0}, {0.34f, 0.02f, 0.24f}, 0.006f);
    b.Paint(kInk).Box({0, 0.021f, -0.03f}, {0.3f, 0.002f, 0.12f});
    b.Paint(kSteel).Box({0, 0.021f, 0.07f}, {0.09f, 0.002f, 0.05f});
    return b.Build("Laptop");
}

MeshPtr StudioMesh() {
    MeshBuilder b;
    b.Paint(0x2E2540).Box({0, 1.5f, 1.2f}, {4, 3, 0.1f});
    b.Paint(0x241C31).Box({0, -0.05f, 0}, {4, 0.1f, 4});
    b.Paint(kVermilion).Glow(0.6f).Disc({0.9f, 1.9f, 1.14f}, 0.18f, -kForward, 12);
    // Glow carries over to the shapes that follow, so it goes back to 0 before the pale sheet on
    // the wall.
    b.Glow(0).Paint(kPaleWood).Box({-1, 1.8f, 1.14f}, {0.5f, 0.7f, 0.02f});
    return b.Build("VideoStudio");
}

void AddLaptop(SchoolDay& day) {
    Node& node = day.World.Place("Laptop").AddChild("SchoolLaptop");
    node.Add<MeshRenderer>(LaptopMesh()).CullDistance = 25;
    auto& laptop = node.Add<LaptopScript>();
    // The lid leans back a little from upright, its screen towards whoever stands before it.
    Node& hinge = node.AddChild("Hinge", {0, 0.02f, -0.11f}, {-15, 0, 0});
    laptop.LaptopScreen = hinge;
    MeshBuilder b;
    // The lid's lower edge sits on the hinge's origin, so it swings about that edge. Its front
    // face lies at z 0, and the picture added later floats 0.001 before it to avoid flicker.
    b.Paint(kSlate).Box({0, 0.12f, -0.006f}, {0.34f, 0.24f, 0.012f});
    hinge.Add<MeshRenderer>(b.Build("LaptopLid")).CullDistance = 25;

    Scene& scene = day.GetScene();
    Node& studio = scene.NewNode("LaptopVideo", kStudio);
    studio.Add<MeshRenderer>(StudioMesh()).CullDistance = 10;
    Node& actor = studio.AddChild("SCP", {0, 0, 0.2f}, {0, 180, 0});
    const Figure figure = BuildFigure(actor, {.Outfit = Outfit::Costume,
                                              .Hair = &GirlsHairdos()[6],
                                              .HairColor = {0.5f, 0.5f, 0.5f},
                                              .EyeColor = {1, 0, 0},
                                              .SkinTone = 7});
    laptop.SCP = figure.Character;
    laptop.Hair = figure.HairRenderer->GetNode();
    figure[Bone::Head].AddChild("SCPTarget", {0, 0.05f, 0});

    // The camera writes this texture and the lid's panel reads it, so both must hold the same one.
    // The panel is unlit, which keeps the picture's brightness apart from the room's lamps.
    const TexturePtr picture = Texture::RenderTarget(320, 200);
    Node& lens = studio.AddChild("LaptopCamera", {0, 1.45f, -1.1f});
    Camera& camera = lens.Add<Camera>();
    camera.Target = picture;
    camera.FieldOfView = 40;
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = Color::Hex(0x1A1424);
    lens.Add<LookAtSCP>();
    laptop.LaptopCamera = camera;
    b.Use(Material{.Shader = Shader::Unlit, .MainTexture = picture}).Panel({0, 0.125f, 0.001f}, {0.3f, 0.2f}, kForward);
    hinge.Add<MeshRenderer>(b.Build("LaptopPicture")).CullDistance = 25;

    std::vector<SpokenLine> lines;
    // Cues and Subs grow together, so the same index gives a subtitle and the second at which its
    // line is spoken.
    for (const Cue& cue : kVideo) {
        lines.push_back({"voice_girl", cue.Line, cue.At});
        laptop.Cues.Add(cue.At);
        laptop.Subs.Add(cue.Line);
    }
    laptop.MyAudio = node.Add<AudioSource>(AudioClip::Dialogue(lines, kVideoSeconds)).At(1, 8);
    laptop.ShutDown = "laptop_shut_down";
    day.Link(laptop.Jukebox, laptop.Zelvire);
    // The subtitle label is fetched when the deferred step runs, not now. The lambda holds
    // references, so the day and the laptop must still exist by then.
    day.Later([&day, &laptop] { laptop.EventSubtitle = day.The<SubtitleScript>().EventSubtitle; });
}

}  // namespace

void AddRitualProps(SchoolDay& day) {
    AddKnifeStation(day);
    AddLaptop(day);
}

}  // namespace zv
