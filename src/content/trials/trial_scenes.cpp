/*
 * Builds four small test scenes from shared pieces. Each starts with AddStudio, which supplies the
 * camera, light and caption, and then adds its own exhibits, mostly a mesh on a node with one
 * behaviour to try. Show turns the shapes gathered in a mesh builder into a renderer on a node and
 * returns the node, so that behaviours can be chained on. Things that a script needs as a model,
 * such as the rose or the ground tile, are made as templates and handed to it.
 */
#include "content/trials/trial_scenes.h"

#include "content/effects/screen_utilities.h"
#include "content/figures/figure.h"
#include "content/figures/hair.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "school/decorations/movers.h"
#include "school/decorations/openers.h"
#include "school/decorations/spawners.h"
#include "school/decorations/steppers.h"
#include "school/looks/rainbow_script.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

using namespace paint;

// The mesh takes the node's name. A caller may go on with the same builder for its next shape, as
// AddTurningExhibits does.
Node& Show(Node& node, MeshBuilder& shapes) {
    node.Add<MeshRenderer>(shapes.Build(node.Name()));
    return node;
}

/// A camera, the sun, and a caption that the space bar steps through.
void AddStudio(Scene& scene, Vec3 eye, float pitch, Array<std::string> captions) {
    AddMainCamera(scene, eye, {pitch, 0, 0}).GetNode().Add<Letterboxing>();
    scene.NewNode("Sun", kZero, {45, 30, 0}).Add<Light>();
    Label& label = InterfaceOf(scene).Hud.Text("", {0, -400}, text::kBanner.Sized(60));
    auto& large = label.GetNode().Add<LargeTextScript>();
    // The script gets the label it writes to and the captions in the order they are stepped
    // through.
    large.Label = label;
    large.String = std::move(captions);
}

void AddFloor(Scene& scene, uint32_t paint) {
    MeshBuilder b;
    const Vec3 size{30, 1, 30};
    // The slab is 1 thick and centred at -0.5, which puts its top at height 0, where the figures
    // and chairs stand. The collider has the same size as the mesh.
    Show(scene.NewNode("Floor", {0, -0.5f, 0}), b.Paint(paint).Box({}, size)).Add<BoxCollider>(size);
}

void AddSpectators(Scene& scene, std::initializer_list<Vec3> places, float yaw) {
    Array<Ref<Node>> sitters;
    // Makes one girl and one boy, both as templates, and gives the pair to each chair's script
    // below. The chairs themselves hold no figure yet.
    for (const bool male : {false, true}) {
        Node& sitter = scene.NewTemplate("Spectator");
        const Look look{.Wearer = male ? Wearer::Boy : Wearer::Girl,
                        .Hair = male ? &BoysHairdos()[4] : &GirlsHairdos()[2],
                        .HairColor = {0.5f, 0.25f, 0}};
        BuildFigure(sitter, look).CharacterAnimation->Play(male ? "bookRead_00" : "f02_bookRead_00");
        sitters.Add(sitter);
    }
    Node& row = scene.NewNode("Chairs");
    for (const Vec3& place : places)
        PlaceProp(row, props::Chair(), place, yaw).AddChild("Seat", {0, 0.4f, 0}).Add<FoldingChairScript>().Student =
            sitters;
}

void AddTurningExhibits(Scene& scene) {
    MeshBuilder b;
    Node& gem = Show(scene.NewNode("Gem", {-2.4f, 1.3f, 0}), b.Flat().Ellipsoid({}, {0.35f, 0.5f, 0.35f}, 5));
    gem.Add<SpinScript>().Y = 90;
    gem.Add<RainbowScript>().MyRenderer = gem.Get<Renderer>();

    // The cone runs from a radius of 0.25 at the top to a point at the bottom, with a red bar
    // across its upper end as the handle.
    b.Paint(kSteel)
        .Cone({0, 0.5f, 0}, {0, -0.5f, 0}, 0.25f, 0, 5)
        .Paint(kVermilion)
        .Box({0, 0.55f, 0}, {0.6f, 0.1f, 0.15f});
    Show(scene.NewNode("Drill", {-1.2f, 1.3f, 0}), b).Add<DrillScript>();

    // Each swatch is a panel one unit square at the height of the gem and the drill. The four
    // exhibits stand 1.2 apart, from -2.4 to 1.2.
    const auto swatch = [&](std::string_view name, float x, std::string_view picture) -> Node& {
        return Show(scene.NewNode(name, {x, 1.3f, 0}), b.Use(Material::Textured(picture)).Panel({}, {1, 1}));
    };
    swatch("Conveyor", 0, "school/paving").Add<ScrollingTexture>().Speed = 0.2f;
    auto& changer = swatch("Swatch", 1.2f, "school/tatami").Add<ChangeTextureScript>();
    changer.MyRenderer = changer.GetNode().Get<Renderer>();
    // The swatch already shows the picture at index 1; index 0 holds no texture.
    changer.Textures = {nullptr, Texture::Named("school/tatami"), Texture::Named("school/crest"),
                        Texture::Named("school/tiles")};
}

void AddWidgetExhibits(Scene& scene) {
    const Ui card = InterfaceOf(scene).Hud.Card({0, 380}, {1200, 170});
    card.Sprite("Heart", {-500, 0}, Vec2(100), palette::kVermilion).GetNode().Add<VibrateScript>();
    Sprite& dial = card.Sprite("Disc", {-340, 0}, Vec2(100), palette::kTeal);
    dial.GetNode().Add<CountdownScript>().Sprite = dial;
    Sprite& bar = card.Sprite("White", {-240, 0}, {2400, 36}, palette::kGold);
    // With the pivot on the left, the bar's left end stays at -240 whatever its width.
    bar.Pivot = pivot::kLeft;
    bar.GetNode().Add<BarScript>().Speed = 0.05f;

    auto& marks = card->Add<CheckmarkScript>();
    for (int n = 0; n < 4; ++n) {
        // The boxes come at 130, 250, 370 and 490. Being 100 wide, they leave gaps of 20 and end
        // at 540, within the card's edge at 600.
        const Ui box = card.Tile(Vec2(130 + 120 * n, 0), Vec2(100));
        marks.Checkmarks.Add(box.Sprite("Check", {}, Vec2(80), palette::kLeaf).GetNode());
    }
}

Node& RoseTemplate(Scene& scene) {
    MeshBuilder b;
    b.Paint(kLeaf)
        .Cylinder({0, -0.15f, 0}, {0, 0.12f, 0}, 0.007f, 4)
        .Ellipsoid({0.03f, 0, 0}, {0.035f, 0.015f, 0.005f}, 5);
    Node& rose = Show(scene.NewTemplate("Rose"), b.Paint(kVermilion).Flat().Sphere({0, 0.15f, 0}, 0.045f, 6));
    rose.Add<BoxCollider>(Vec3(0.06f, 0.34f, 0.06f));
    rose.Add<Rigidbody>();
    // The spawner throws one rose after another, so each must have a limited life or they would
    // pile up.
    rose.Add<ShortLivedScript>().Seconds = 6;
    return rose;
}

/// Three storeys of windows under a roof.
Node& AddSchoolhouse(Node& node, uint32_t walls, uint32_t roof) {
    MeshBuilder b;
    // The walls reach 18 to either side and 6 to front and back; the roof reaches 19 and 7, so its
    // eaves overhang by 1 all round.
    b.Paint(walls).Box({0, 6, 0}, {36, 12, 12}).Paint(roof).Extrude({{-19, 12}, {-15, 15}, {15, 15}, {19, 12}}, -7, 7);
    // Three rows of eight windows, at heights 2.4, 6 and 9.6. They run from -14.7 to -14.7 + 7 *
    // 4.2 = 14.7, evenly about the middle, and stand 0.05 in front of the wall so that it doesn't
    // cover them.
    b.Paint(kSky).Row(3, {0, 3.6f, 0}, [&] {
        b.Row(8, {4.2f, 0, 0}, [&] { b.Panel({-14.7f, 2.4f, -6.05f}, {3, 2}); });
    });
    return Show(node, b);
}

}  // namespace

void BuildDecorationTestScene(Scene& scene) {
    AddStudio(scene, {0, 1.5f, -4.2f}, 2, {"Press Space", "Another texture, another mark", "That is all"});
    AddHeadBob(*scene.Find("MainCamera"));
    AddFloor(scene, kMint);
    AddTurningExhibits(scene);
    AddWidgetExhibits(scene);
    AddSpectators(scene, {{2.6f, 0, 0}}, 200);

    Node& greeting = scene.NewNode("Greeting");
    greeting.Add<AudioSource>();
    greeting.Add<RandomSoundScript>().Clips = {AudioClip(), "ui_success", "collectible"};
    Node& sting = scene.NewNode("Sting");
    sting.Add<AudioSource>();
    sting.Add<RandomStabScript>().Stabs = {"whoosh", "thud"};
}

void BuildRivalPoseScene(Scene& scene) {
    AddStudio(scene, {0, 1.7f, -4.4f}, 10, {"Press Space for the next pose", ""});
    AddFloor(scene, kWood);
    MeshBuilder b;
    // Forty upright cylinders make the folds. They are 0.48 thick but 0.4 apart, so they overlap
    // and leave no gaps.
    Show(scene.NewNode("Curtain"), b.Paint(0x8C2F39).Row(40, {0.4f, 0, 0}, [&] {
        b.Cylinder({-8, 0, 2}, {-8, 6, 2}, 0.24f, 6);
    }));
    AddSpectators(scene, {{-1.9f, 0, -1.4f}, {1.9f, 0, -1.4f}}, 0);

    // Turned half round to face the camera, which looks along +z from in front of the stage. The
    // two chairs stand between them, facing her.
    Node& rival = scene.NewNode("Rival", kZero, {0, 180, 0});
    const Figure figure =
        BuildFigure(rival, {.Hair = &GirlsHairdos()[20], .HairColor = {0, 1, 0}, .EyeColor = {0, 1, 0}});
    // The poser works on the figure just built, so it needs that figure's own renderer and
    // animation, and meshes, textures and a face slot that match the girl's uniform.
    auto& poser = rival.Add<RivalPoseScript>();
    poser.Character = figure.Character;
    poser.MyRenderer = figure.MyRenderer;
    poser.FemaleUniforms = UniformMeshes(Wearer::Girl);
    poser.FemaleUniformTextures = UniformTextures(Wearer::Girl, Footwear::Indoor);
    poser.HairTexture = SkinTexture(0);
    poser.FaceSlot = SlotsOf(Outfit::Uniform1, Wearer::Girl).Face;
    poser.AnimNames = {"f02_tsunIdle_00", "f02_idleElegant_00", "f02_chatLaugh_00", "f02_chatPoint_00"};

    // Stands at z = -5, just behind the camera at -4.4, so the roses fly into view from the
    // audience's side. The upward force slightly exceeds the forward one, which gives a high lob.
    auto& thrower = scene.NewNode("RoseSpawner", {0, 0.5f, -5}).Add<RoseSpawnerScript>();
    thrower.DramaGirl = rival;
    thrower.Rose = RoseTemplate(scene);
    thrower.ForwardForce = 240;
    thrower.UpwardForce = 260;
}

void BuildDemolitionTestScene(Scene& scene) {
    AddStudio(scene, {0, 22, -62}, 18, {"Press Space", "Out with the old", "In with the new"});
    MeshBuilder b;
    // The upper panel is 0.9 wide on a block of 1, so a darker rim of 0.05 shows around each tile.
    // It lies 0.01 above the block's top at -0.01.
    b.Paint(kLeaf).Box({0, -0.06f, 0}, {1, 0.1f, 1}).Paint(0x7FB268).Panel({}, {0.9f, 0.9f}, kUp);
    scene.NewNode("Grid").Add<GridScript>().Tile = Show(scene.NewTemplate("Tile"), b);

    Node& site = scene.NewNode("Building", {0, 0, -20});
    AddSchoolhouse(site.AddChild("OldSchool"), kStone, kSlate);
    // The new school's roof is 15 high, so at -16 its ridge lies 1 below the ground and the whole
    // building is out of sight until it rises. It stands at z = 14, well clear of the old one at
    // -20.
    site.Add<BuildingDestructionScript>().NewSchool =
        AddSchoolhouse(scene.NewNode("NewSchool", {0, -16, 14}), kPaper, kTeal);
}

void BuildMusicTestScene(Scene& scene) {
    AddStudio(scene, {3.5f, 2, -7}, 0, {"Paper Lanterns"});
    MeshBuilder b;
    AudioSource& song = AddMusic(scene, "music/school_lanterns_high_full");
    auto& test = song.GetNode().Add<MusicTest>();
    test.MainSong = song;
    test.Sphere = Show(scene.NewTemplate("Sphere"), b.Paint(kVermilion).Sphere({}, 0.4f, 14));
    // Sized here, so the script finds room for 128 values of the spectrum.
    test.FreqData.resize(128);
}

}  // namespace zv
