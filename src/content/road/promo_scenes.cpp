/*
 * Builds two short scenes for the camera: a character on a paper-theatre stage, and a move through
 * the front doors of the school. BuildPromoScene sets up the stage, a portrait figure and the
 * pieces that fade, then gives them to PromoCameraScript with a list of camera poses.
 * BuildSchoolDoorsScene joins the front, the hall, the grounds and two door leaves, then gives
 * CameraMoveScript the leaves and the points of its route. In both, the script sits on the
 * camera's node and the helpers above supply the geometry, with the front of things facing -z,
 * where the camera starts.
 */
#include "content/effects/screen_utilities.h"
#include "content/figures/portrait_figure.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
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

/// The boards of a small paper-theatre stage under a painted night sky, with curtains drawn back at either side.
void AddStage(Scene& scene, float half_width) {
    constexpr float kBack = 3.4f;
    MeshBuilder b;
    // The last board may stick out on the right: with a half width of 4 there are 27 boards, and
    // the last runs from 3.8 to 4.1.
    for (int board = 0; board * 0.3f < 2 * half_width; ++board) {
        const float x = -half_width + board * 0.3f;
        b.Paint(Color::Hex(kDarkWood).Shaded(0.8f + 0.2f * Scatter(board))).Block({x, -0.1f, -6}, {x + 0.3f, 0, kBack});
    }
    b.Paint(0x7A5C93).Block({-half_width - 2, 0, kBack}, {half_width + 2, 6, kBack + 0.05f});
    // The painted layers stand about a centimetre apart, each nearer the audience than the one
    // before, so that none shares a plane with the backdrop.
    b.Paint(0x5E4677).Block({-half_width - 2, 0, kBack - 0.01f}, {half_width + 2, 1.1f, kBack});
    b.Paint(kLamp).Glow().Ellipsoid({1.9f, 3.3f, kBack - 0.02f}, {0.55f, 0.55f, 0.01f}, 24);
    for (int star = 0; star < 14; ++star) {
        // The 8 is the full width of the stage for the half width of 4 that the caller passes. The
        // offsets 40 and 90 keep the two runs of Scatter inputs apart, so a star's height does not
        // follow its sideways place.
        const Vec3 at(-half_width + 8 * Scatter(star + 40), 2 + 3.5f * Scatter(star + 90), kBack - 0.02f);
        b.Paint(kPaper).Glow(0.8f).Ellipsoid(at, {0.04f, 0.04f, 0.01f}, 6);
    }
    Node& stage = scene.NewNode("Stage");
    stage.Add<MeshRenderer>(b.Build("Stage"));
    for (const float x : {-half_width + 0.6f, half_width - 0.6f})
        PlaceProp(stage, props::Drape(kVermilion, 1.2f, 3.6f), {x, 3.7f, 3});
}

Renderer& AddFading(Node& parent, std::string_view name, MeshBuilder& b, Shader shader) {
    auto& renderer = parent.AddChild(name).Add<MeshRenderer>(b.Build(std::string(name)));
    // These meshes are meant to fade, so they need a shader that honours transparency, and they
    // cast no shadow that could remain while the mesh itself is faint.
    renderer.GetMaterial().Shader = shader;
    renderer.CastShadows = false;
    return renderer;
}

/// The red thread tied round her little finger, and the length of it that runs off into the dark.
void AddThread(PromoCameraScript& promo, Node& hand) {
    // The ring's last point repeats the first to close it. Ring and thread are children of the
    // hand node and are drawn in its space, so they follow the finger.
    MeshBuilder loop;
    loop.Paint(kVermilion)
        .Tube({{0, 0.012f, 0}, {0.012f, 0, 0}, {0, -0.012f, 0}, {-0.012f, 0, 0}, {0, 0.012f, 0}}, 0.003f, 4);
    promo.Noose = AddFading(hand, "Noose", loop, Shader::Transparent);
    MeshBuilder thread;
    thread.Paint(kVermilion).Tube({{0, 0, 0}, {0.3f, -0.5f, 0.4f}, {0.9f, -0.85f, 1.6f}, {2.5f, -0.9f, 4}}, 0.004f, 4);
    promo.Rope = AddFading(hand, "Rope", thread, Shader::Transparent);
}

// Shared by the front, the hall, the grounds and the doors, so that the separately built meshes
// meet: the hall's floor and walls begin at kFrontDepth, where the front wall ends.
constexpr float kFrontDepth = 0.4f, kDoorHeight = 2.5f, kStorey = 3.6f, kHallLength = 14;

/// A wall of rendered paper with two storeys of windows, a teal cornice, and a canopy over the doorway.
MeshPtr SchoolFront() {
    constexpr float kHalf = 12, kTop = 2 * kStorey + 0.6f, kDoorHalf = 1.1f;
    MeshBuilder b;
    b.Paint(kPaper)
        .Block({-kHalf, 0, 0}, {-kDoorHalf, kTop, kFrontDepth})
        .Block({kDoorHalf, 0, 0}, {kHalf, kTop, kFrontDepth});
    // Closes the wall above the doorway, which leaves an opening 2.2 m wide and 2.5 m high.
    b.Block({-kDoorHalf, kDoorHeight, 0}, {kDoorHalf, kTop, kFrontDepth});
    b.Paint(kStone).Block({-kHalf, 0, -0.02f}, {kHalf, 0.5f, kFrontDepth});
    b.Paint(kTeal).Block({-kHalf - 0.2f, kTop, -0.3f}, {kHalf + 0.2f, kTop + 0.35f, kFrontDepth + 0.2f});
    b.Block({-kHalf, kStorey, -0.08f}, {kHalf, kStorey + 0.12f, 0});
    for (int storey = 0; storey < 2; ++storey) {
        const float sill = 1.1f + storey * kStorey;
        for (int bay = 0; bay < 9; ++bay) {
            const float x = -10.5f + bay * 2.6f;
            // The window's centre is x + 0.8. On the ground floor bays 3 and 4, centred at -1.9
            // and 0.7, would fall on the doorway and are left out; bay 5, at 3.3, stays. The upper
            // storey keeps all nine.
            if (storey == 0 && std::abs(x + 0.8f) < 2.5f) continue;
            b.Paint(kSky).Glow(0.25f).Block({x, sill, -0.01f}, {x + 1.6f, sill + 1.4f, 0});
            b.Glow(0)
                .Paint(kChalk)
                .Block({x - 0.08f, sill - 0.1f, -0.06f}, {x + 1.68f, sill, 0})
                .Block({x + 0.77f, sill, -0.04f}, {x + 0.83f, sill + 1.4f, 0})
                .Block({x, sill + 0.68f, -0.04f}, {x + 1.6f, sill + 0.74f, 0});
        }
    }
    // The canopy on its two posts, and the steps under it.
    b.Paint(kVermilion).Block({-1.8f, 2.9f, -1.6f}, {1.8f, 3.05f, 0});
    b.Paint(kChalk).MirrorX([&] { b.Cylinder({1.6f, 0, -1.45f}, {1.6f, 2.9f, -1.45f}, 0.06f); });
    b.Paint(kStone).Block({-1.9f, 0, -1.7f}, {1.9f, 0.08f, 0}).Block({-1.5f, 0, -2.1f}, {1.5f, 0.04f, -1.7f});
    return b.Build("SchoolFront");
}

/// The hall beyond the doors: chequered floor, shoe cubbies down both sides, a noticeboard at the end.
MeshPtr EntranceHall() {
    constexpr float kHalf = 3, kHeight = 3.2f;
    MeshBuilder b;
    // Twelve columns of half a metre fill the 6 m between the walls, and 28 rows run from 0.4 to
    // 14.4, a little past the end wall, so no gap shows there.
    for (int row = 0; row < 28; ++row) {
        for (int column = 0; column < 12; ++column) {
            const float x = -kHalf + column * 0.5f, z = kFrontDepth + row * 0.5f;
            b.Paint((row + column) % 2 ? kChalk : 0xD9D2C3).Block({x, -0.02f, z}, {x + 0.5f, 0, z + 0.5f});
        }
    }
    b.Paint(0xEFE2C6).Block({-kHalf - 0.1f, 0, kFrontDepth}, {-kHalf, kHeight, kHallLength});
    b.Block({kHalf, 0, kFrontDepth}, {kHalf + 0.1f, kHeight, kHallLength});
    b.Paint(kPaleWood).Block({-kHalf, 0, kHallLength - 0.1f}, {kHalf, kHeight, kHallLength});
    b.Paint(kChalk).Block({-kHalf, kHeight, kFrontDepth}, {kHalf, kHeight + 0.1f, kHallLength});
    // Set once for the three lamps, at z 3, 7 and 11. They are the last thing built, so the glow
    // need not be put out again.
    b.Paint(kPaper).Glow(0.8f);
    for (int lamp = 0; lamp < 3; ++lamp) {
        const float z = 3 + lamp * 4.0f;
        b.Block({-0.6f, kHeight - 0.05f, z}, {0.6f, kHeight, z + 0.3f});
    }
    return b.Build("EntranceHall");
}

void AddGrounds(Node& front) {
    MeshBuilder b;
    b.Paint(0x8DB872).Block({-40, -0.2f, -40}, {40, -0.02f, 0});
    // The path's top lies 1 cm above the grass, or the two would share a plane and the path could
    // not be told apart.
    b.Paint(0xE3D3B4).Block({-1.6f, -0.1f, -40}, {1.6f, -0.01f, -1.7f});
    front.AddChild("Grounds").Add<MeshRenderer>(b.Build("Grounds"));
    // The sign of x sets the side, the kind of tree and the turn: the trees stand at -6 and 6 with
    // yaws of -120 and 120, and the bushes at -2.5 and 2.5.
    for (const float x : {-6.0f, 6.0f}) {
        PlaceProp(front, props::CherryTree(x > 0), {x, 0, -4}, x * 20);
        PlaceProp(front, props::Bush(kBlossom), {x / 2.4f, 0, -1}, x * 9);
    }
    PlaceProp(front, props::LampPost(), {-2.4f, 0, -6});
    PlaceProp(front, props::LampPost(), {2.4f, 0, -6});
    PlaceProp(front, props::WallClock(0.5f), {0, 6.3f, -0.01f}, 180);
    // Each row of cubbies is turned to face the middle of the hall, and the route between them
    // stays open for the camera.
    for (const float x : {-2.6f, 2.6f}) PlaceProp(front, props::Cubbies(8), {x, 0, 7}, x < 0 ? 90 : -90);
    PlaceProp(front, props::NoticeBoard(), {0, 1.6f, kHallLength - 0.1f}, 180);
    PlaceProp(front, props::PottedPlant(), {-2.4f, 0, kHallLength - 0.6f});
    auto& lamp = front.AddChild("HallLight", {0, 2.8f, 6}).Add<Light>(LightType::Point);
    lamp.Range = 10;
    lamp.Tint = Color::Hex(0xFFE9C4);
}

}  // namespace

void BuildPromoScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene);
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = Color::Hex(kInk);
    camera.FieldOfView = 35;
    AddFilmLook(scene, camera.GetNode());
    AddStage(scene, 4);
    auto& spot = scene.NewNode("Spotlight", {0, 4, -1}, {60, 0, 0}).Add<Light>();
    spot.Tint = Color::Hex(0xFFE6C2);
    spot.Intensity = 0.55f;
    spot.ShadowRange = 8;

    // Turned by 180 degrees so that she faces -z, where the camera poses lie.
    Node& model = scene.NewNode("PromoCharacter", kZero, {0, 180, 0});
    const Figure figure = BuildPortraitFigure(model, false);
    figure.Cosmetic->JSON = scene.NewNode("JSON").Add<JsonScript>();
    figure.Cosmetic->StudentID = kVivedaID;
    // BuildPortraitFigure has to run first, since the script fetched here is expected on the model
    // by then.
    PortraitChanScript& portrait = *model.Get<PortraitChanScript>();
    portrait.SetEnabled(true);
    // The portrait uses the same reader and the same student as the cosmetic script, so that both
    // describe one person.
    portrait.JSON = figure.Cosmetic->JSON;
    portrait.StudentID = kVivedaID;
    // It paints the face's slot with this; on a figure that the cosmetic script dresses, that is her skin.
    portrait.HairTexture = figure.Cosmetic->FaceTexture;
    // Her eyes shrink only while the portrait treats her as tortured, and only with her mind whole.
    portrait.Tortured = true;
    portrait.Sanity = 100;
    portrait.Character->Get<Animation>()->Play("f02_idleShort_00");
    auto& eyes = model.Add<EyeTestScript>();
    eyes.MyAnimation = portrait.Character->Get<Animation>();

    auto& promo = camera.GetNode().Add<PromoCameraScript>();
    promo.MyCamera = camera;
    promo.PromoCharacter = portrait;
    // Ten seconds in, the stage light swings away to the wings.
    promo.Drills = spot.GetNode();
    // Entry i here goes with entry i of StartRotations, so the lists must keep the same length and
    // order. The second pose, at x -1.9 and z -1.6, needs a yaw of about 50 degrees to look at the
    // figure at the origin, and that is what its rotation holds.
    promo.StartPositions = {{0, 1.25f, -3.4f}, {-1.9f, 1.4f, -1.6f}, {0, 1.44f, -0.62f}, {0, 1.5f, -1.2f}};
    promo.StartRotations = {{4, 0, 0}, {8, 50, 0}, {3, 0, 0}, {6, 0, 0}};
    MeshBuilder black;
    // Stands between the figure at z 0 and the backdrop at 3.4, so when it is opaque it hides the
    // painted sky and leaves her in view.
    black.Paint(kInk).Block({-6, 0, 1.2f}, {6, 5, 1.25f});
    promo.PromoBlack = AddFading(scene.NewNode("PromoBlackWall"), "PromoBlack", black, Shader::UnlitTransparent);
    // The bone is looked up by name and used at once, so the figure must already be built and must
    // have a bone of this name.
    AddThread(promo, *model.FindDescendant("RightHandPinky1"));
}

void BuildSchoolDoorsScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene);
    camera.FieldOfView = 50;
    scene.NewNode("Sun", kZero, {35, 30, 0}).Add<Light>().ShadowRange = 25;
    Node& front = scene.NewNode("SchoolFront");
    front.Add<MeshRenderer>(SchoolFront());
    front.AddChild("Hall").Add<MeshRenderer>(EntranceHall());
    AddGrounds(front);

    // The leaves hang at z 0.2, halfway through the thickness of the wall.
    Node& doorway = front.AddChild("Doorway", {0, 0, kFrontDepth / 2});
    MeshBuilder leaf;
    leaf.Paint(kSteel).Block({-0.55f, 0, -0.04f}, {0.55f, kDoorHeight, 0.04f});
    // The pane is thicker than the steel, and the handle thicker than the pane, so each shows on
    // both faces of the leaf.
    leaf.Paint(kSky).Glow(0.3f).Block({-0.45f, 0.2f, -0.05f}, {0.45f, kDoorHeight - 0.2f, 0.05f});
    leaf.Glow(0).Paint(kInk).Block({-0.4f, 1, -0.07f}, {-0.3f, 1.05f, 0.07f});
    const MeshPtr door = leaf.Build("GlassDoor");
    auto& move = camera.GetNode().Add<CameraMoveScript>();
    // A leaf is 1.1 m wide about its own middle, so this one covers x 0 to 1.1 and the other -1.1
    // to 0, which together fill the doorway. Both share one mesh.
    move.LeftDoor = doorway.AddChild("LeftDoor", {0.55f, 0, 0});
    move.RightDoor = doorway.AddChild("RightDoor", {-0.55f, 0, 0});
    move.LeftDoor->Add<MeshRenderer>(door);
    move.RightDoor->Add<MeshRenderer>(door);
    // The route runs from z -11 to z 7 and crosses the doors at 0.2, so they have to be open by
    // the time the camera gets there. The target at z 14 lies beyond the end, which keeps it ahead
    // of the camera all the way.
    move.StartPos = scene.NewNode("StartPos", {0, 1.7f, -11}, {6, 0, 0});
    move.EndPos = scene.NewNode("EndPos", {0, 1.6f, 7});
    move.Speed = 0.25f;
    move.Target = scene.NewNode("Target", {0, 1.4f, 14});
}

}  // namespace zv
