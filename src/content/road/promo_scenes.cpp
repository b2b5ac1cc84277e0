#include "content/figures/portrait_figure.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "home/phone/scene_effects.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/portrait_chan_script.h"
#include "school/student/student_ids.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using namespace paint;

/// The boards of a small paper-theatre stage, with curtains drawn back at either side.
void AddStage(Scene& scene, float half_width) {
    MeshBuilder b;
    for (int board = 0; board * 0.3f < 2 * half_width; ++board) {
        const float x = -half_width + board * 0.3f;
        b.Paint(Color::Hex(kDarkWood).Shaded(0.8f + 0.2f * Scatter(board))).Block({x, -0.1f, -6}, {x + 0.3f, 0, 6});
    }
    Node& stage = scene.NewNode("Stage");
    stage.Add<MeshRenderer>(b.Build("Stage"));
    for (const float x : {-half_width + 0.6f, half_width - 0.6f})
        PlaceProp(stage, props::Drape(kVermilion, 1.2f, 3.6f), {x, 3.7f, 3});
}

Renderer& AddFading(Node& parent, std::string_view name, MeshBuilder& b, Shader shader) {
    auto& renderer = parent.AddChild(name).Add<MeshRenderer>(b.Build(std::string(name)));
    renderer.GetMaterial().Shader = shader;
    renderer.CastShadows = false;
    return renderer;
}

/// The red thread tied round her little finger, and the length of it that runs off into the dark.
void AddThread(PromoCameraScript& promo, Node& hand) {
    MeshBuilder loop;
    loop.Paint(kVermilion)
        .Tube({{0, 0.012f, 0}, {0.012f, 0, 0}, {0, -0.012f, 0}, {-0.012f, 0, 0}, {0, 0.012f, 0}}, 0.003f, 4);
    promo.Noose = AddFading(hand, "Noose", loop, Shader::Transparent);
    MeshBuilder thread;
    thread.Paint(kVermilion).Tube({{0, 0, 0}, {0.3f, -0.5f, 0.4f}, {0.9f, -0.85f, 1.6f}, {2.5f, -0.9f, 4}}, 0.004f, 4);
    promo.Rope = AddFading(hand, "Rope", thread, Shader::Transparent);
}

}  // namespace

void BuildPromoScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene);
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = Color::Hex(kInk);
    camera.FieldOfView = 35;
    AddStage(scene, 4);
    auto& spot = scene.NewNode("Spotlight", {0, 4, -1}, {60, 0, 0}).Add<Light>();
    spot.Tint = Color::Hex(0xFFE6C2);
    spot.ShadowRange = 8;

    Node& model = scene.NewNode("PromoCharacter", kZero, {0, 180, 0});
    const Figure figure = BuildPortraitFigure(model, false);
    figure.Cosmetic->JSON = scene.NewNode("JSON").Add<JsonScript>();
    figure.Cosmetic->StudentID = kVivedaID;
    PortraitChanScript& portrait = *model.Get<PortraitChanScript>();
    portrait.SetEnabled(true);
    portrait.JSON = figure.Cosmetic->JSON;
    portrait.StudentID = kVivedaID;
    // Her eyes shrink only while the portrait treats her as tortured, and only with her mind whole.
    portrait.Tortured = true;
    portrait.Sanity = 100;
    portrait.Character->Get<Animation>()->Play("f02_idleShort_00");
    auto& eyes = model.Add<EyeTestScript>();
    eyes.MyAnimation = portrait.Character->Get<Animation>();

    auto& promo = camera.GetNode().Add<PromoCameraScript>();
    promo.MyCamera = camera;
    promo.PromoCharacter = portrait;
    promo.Drills = figure[Bone::Head];
    promo.StartPositions = {{0, 1.25f, -3.4f}, {-1.9f, 1.4f, -1.6f}, {0, 1.44f, -0.62f}, {0, 1.5f, -1.2f}};
    promo.StartRotations = {{4, 0, 0}, {8, 50, 0}, {3, 0, 0}, {6, 0, 0}};
    MeshBuilder black;
    black.Paint(kInk).Block({-6, 0, 1.2f}, {6, 5, 1.25f});
    promo.PromoBlack = AddFading(scene.NewNode("PromoBlackWall"), "PromoBlack", black, Shader::UnlitTransparent);
    AddThread(promo, *model.FindDescendant("RightHandPinky1"));
}

void BuildSchoolDoorsScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene);
    camera.FieldOfView = 50;
    scene.NewNode("Sun", kZero, {35, 30, 0}).Add<Light>().ShadowRange = 20;

    // The front of the school: a wall with a pair of glass doors, and the hall seen beyond them.
    MeshBuilder b;
    b.Paint(0x8DB872).Block({-30, -0.2f, -30}, {30, -0.02f, 0});
    b.Paint(kStone).Block({-3, -0.1f, -4}, {3, 0, 0});
    b.Paint(kPaper).Block({-8, 0, 0}, {-1.1f, 4.5f, 0.4f}).Block({1.1f, 0, 0}, {8, 4.5f, 0.4f});
    b.Block({-1.1f, 2.5f, 0}, {1.1f, 4.5f, 0.4f});
    b.Paint(kTeal).Block({-8.2f, 4.5f, -0.2f}, {8.2f, 4.8f, 0.6f});
    b.Paint(0xE9DDC6).Block({-4, -0.05f, 0.4f}, {4, 0, 12}).Block({-4, 3.2f, 0.4f}, {4, 3.3f, 12});
    b.Paint(kPaleWood).Block({-4, 0, 11.8f}, {4, 3.2f, 12});
    b.Paint(0xEFE2C6).Block({-4, 0, 0.4f}, {-3.9f, 3.2f, 12}).Block({3.9f, 0, 0.4f}, {4, 3.2f, 12});
    Node& front = scene.NewNode("SchoolFront");
    front.Add<MeshRenderer>(b.Build("SchoolFront"));
    for (const float x : {-5.5f, 5.5f}) PlaceProp(front, props::CherryTree(x > 0), {x, 0, -3}, x * 20);

    Node& doorway = front.AddChild("Doorway", {0, 0, 0.2f});
    MeshBuilder leaf;
    leaf.Paint(kSteel).Block({-0.55f, 0, -0.04f}, {0.55f, 2.5f, 0.04f});
    leaf.Paint(kSky).Glow(0.3f).Block({-0.45f, 0.2f, -0.05f}, {0.45f, 2.3f, 0.05f});
    const MeshPtr door = leaf.Build("GlassDoor");
    auto& move = camera.GetNode().Add<CameraMoveScript>();
    move.LeftDoor = doorway.AddChild("LeftDoor", {0.55f, 0, 0});
    move.RightDoor = doorway.AddChild("RightDoor", {-0.55f, 0, 0});
    move.LeftDoor->Add<MeshRenderer>(door);
    move.RightDoor->Add<MeshRenderer>(door);
    move.StartPos = scene.NewNode("StartPos", {0, 1.7f, -9}, {4, 0, 0});
    move.EndPos = scene.NewNode("EndPos", {0, 1.6f, 6}, {0, 0, 0});
    move.Speed = 0.5f;
    move.Target = scene.NewNode("Target", {0, 1.5f, 12});
}

}  // namespace zv
