/*
 * Builds the scene in which the player settles how Ravoza looks, in front of a school corridor.
 * BuildRavozaScene puts a CustomizationScript on the camera's node first, and the helpers then
 * fill in its fields with figures, meshes, textures, labels and panels. The corridor is one bay
 * mesh repeated along z in two equal sections, which are handed to the script together with a
 * scroll speed. Nothing here runs after the build: choosing, scrolling and switching panels are
 * left to the script.
 */
#include "content/figures/zelvire_figure.h"
#include "content/props/fittings.h"
#include "content/props/outdoors.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "content/ui/slide_fade.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/volumes.h"
#include "home/road/customization_script.h"
#include "player/input/input_manager_script.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/looks/cosmetic_script.h"

namespace zv {
namespace {

// Sections are modelled with their floor at height 0 and lowered by this, so the camera at height
// 0 looks from 1 above the floor.
constexpr float kFloor = -1;
// Keep this a multiple of kBay: 36 / 3 gives 12 whole bays, while a remainder would make the last
// bay run into the next section.
constexpr float kSectionLength = 36;
constexpr float kBay = 3;
constexpr float kHalfWidth = 2.4f;
constexpr float kHeight = 3.1f;

/// One bay of the corridor: windows on the right, a classroom's door and wall on the left.
MeshPtr CorridorBay() {
    MeshBuilder b;
    // Twelve planks of 0.4 make 4.8, exactly twice kHalfWidth, so another corridor width needs
    // another count.
    for (int plank = 0; plank < 12; ++plank) {
        const float x = -kHalfWidth + plank * 0.4f;
        b.Paint(Color::Hex(paint::kPaleWood).Shaded(0.9f + 0.1f * Scatter(plank)))
            .Block({x, -0.1f, 0}, {x + 0.4f, 0, kBay});
    }
    // A warm ceiling crossed by a beam at every bay, with a cornice along both walls: a plain pale one reads as sky.
    b.Paint(Color::Hex(paint::kPaper).Shaded(0.93f))
        .Block({-kHalfWidth, kHeight, 0}, {kHalfWidth + 0.2f, kHeight + 0.2f, kBay});
    // The beam is centred on z = 0, so half of its depth reaches into the bay before and covers
    // the seam.
    b.Paint(Color::Hex(paint::kPaper).Shaded(0.82f))
        .Box({0.1f, kHeight - 0.11f, 0}, {2 * kHalfWidth + 0.2f, 0.22f, 0.24f});
    // The glow stays on the builder until it is set back, so without the closing Glow(0) the walls
    // would shine too.
    b.Glow().Paint(paint::kLamp).Box({0, kHeight - 0.03f, 1.5f}, {0.25f, 0.06f, 1.2f}).Glow(0);
    // Only what both walls share is mirrored: the strips below 1 and above 2.6. The gap between
    // them stays open as the window on the right and is filled for the left wall further down.
    b.MirrorX([&] {
        b.Paint(paint::kMint).Block({kHalfWidth, 0, 0}, {kHalfWidth + 0.2f, 1, kBay});
        b.Paint(paint::kPaper).Block({kHalfWidth, 2.6f, 0}, {kHalfWidth + 0.2f, kHeight, kBay});
        b.Box({kHalfWidth, kHeight / 2, 0}, {0.3f, kHeight, 0.4f});
        b.Paint(paint::kWood)
            .Box({kHalfWidth - 0.02f, kHeight - 0.05f, kBay / 2}, {0.1f, 0.1f, kBay})
            .Box({kHalfWidth, 1, kBay / 2}, {0.16f, 0.06f, kBay})
            .Box({kHalfWidth, 0.06f, kBay / 2}, {0.06f, 0.12f, kBay});
    });
    b.Paint(paint::kChalk).Box({kHalfWidth + 0.1f, 1.8f, kBay / 2}, {0.06f, 1.6f, 0.06f});
    // Still in the chalk paint of the post above, as are all pieces that follow a Paint without
    // one of their own.
    b.Box({kHalfWidth + 0.1f, 2.15f, kBay / 2}, {0.05f, 0.05f, kBay});
    b.Paint(paint::kPaper).Block({-kHalfWidth - 0.2f, 1, 0}, {-kHalfWidth, 2.6f, kBay});
    b.Paint(paint::kTeal).BevelBox({-kHalfWidth + 0.06f, 1.05f, 1.5f}, {0.1f, 2.1f, 1}, 0.02f);
    // The pane's face lies at -2.28 and the door's at -2.29, so it stands 0.01 proud and the two
    // do not flicker.
    b.Paint(paint::kSky).Box({-kHalfWidth + 0.1f, 1.55f, 1.5f}, {0.04f, 0.6f, 0.6f});
    // The top of this ground is at -0.2, the height at which the cherry trees are planted.
    b.Paint(0x8DB872).Block({kHalfWidth + 0.2f, -0.3f, 0}, {16, -0.2f, kBay});
    b.Paint(paint::kLeaf).Block({16, -0.2f, 0}, {17, 1.9f, kBay});
    return b.Build("CorridorBay");
}

// All bays share one mesh. The shadow loop has to come last, as it reaches only the renderers that
// are already in the section.
Node& AddCorridorSection(Scene& scene, float z, const MeshPtr& bay) {
    Node& section = scene.NewNode("Corridor", {0, kFloor, z});
    for (int i = 0; i * kBay < kSectionLength; ++i) {
        section.AddChild("Bay", {0, 0, i * kBay}).Add<MeshRenderer>(bay);
        if (i % 2 == 0) PlaceProp(section, props::CherryTree(i % 3), {9 + 4 * Scatter(i), -0.2f, i * kBay}, i * 50.0f);
        // Bays 1, 5 and 9 get a plant, set 0.6 into the bay to clear the pillar, which reaches
        // 0.2.
        if (i % 4 == 1) PlaceProp(section, props::PottedPlant(), {kHalfWidth - 0.4f, 0, i * kBay + 0.6f});
    }
    // What moves would have the sun's shadow drawn afresh for every picture.
    for (Renderer* renderer : section.GetAllInChildren<Renderer>()) renderer->CastShadows = false;
    return section;
}

void AddFigures(Scene& scene, CustomizationScript& script) {
    const Figure boy = BuildRavozaFigure(scene.NewNode("Ravoza", kZero, {0, 180, 0}));
    CosmeticScript& looks = *boy.Cosmetic;
    // The component serves only as a source of lists here; it is switched off so that it does not
    // dress the figure alongside the CustomizationScript.
    looks.SetEnabled(false);
    script.Ravoza = boy.Root;
    script.RavozaHead = boy[Bone::Head];
    script.RavozaRenderer = boy.MyRenderer;
    script.EyeR = boy.RightEyeRenderer;
    script.EyeL = boy.LeftEyeRenderer;
    script.Hairstyles = looks.MaleHair;
    script.FacialHairstyles = looks.FacialHair;
    script.Eyewears = looks.Eyewear;
    script.MaleUniforms = UniformMeshes(Wearer::Boy);
    script.MaleUniformTextures = UniformTextures(Wearer::Boy, Footwear::Indoor);
    // Face and body share one list, so the same index gives matching skin on both.
    script.FaceTextures = script.SkinTextures = SkinTextures();

    const ZelvireFigure girl = BuildZelvireFigure(scene.NewNode("Zelvire", kZero, {0, 180, 0}));
    script.Zelvire = girl.Root;
    script.ZelvireHead = girl[Bone::Head];
    script.ZelvireRenderer = girl.MyRenderer;
    script.FemaleUniforms = UniformMeshes(Wearer::Protagonist);
    // Makes kLastZelvireUniform the highest valid index, however many meshes were returned.
    script.FemaleUniforms.Resize(kLastZelvireUniform + 1);
    script.FemaleUniformTextures = UniformTextures(Wearer::Protagonist, Footwear::Indoor);
    script.FemaleFace = girl.FaceTexture;
}

/// A card at the left with rows that are changed by left and right.
Menu AddOptions(Ui panel, const char* title, int rows) {
    constexpr float kScale = 0.62f;
    // The 150 must equal the list's Step. Six rows give 130 + 6 * 93 = 688, and two give 316.
    const float height = 130 + rows * 150 * kScale;
    const Ui card = panel.Anchored(Edge::Left).Window(title, {350, 60}, {580, height});
    // Cancels the list's scaled Top of 310, so the first row always lies 125 below the card's
    // upper edge: for 688, -91 + 310 = 219 = 344 - 125.
    const Ui list = card.Group("Rows", {0, height / 2 - 125 - 500 * kScale});
    list->SetLocalScale(kScale);
    Menu menu = list.List(std::vector<std::string>(rows),
                          {.Top = 500, .Step = 150, .Width = 820, .Style = text::kEntry.Sized(62)});
    // Picked by position, so this depends on the order in which List builds the cursor's children.
    // The two arrows take its place.
    menu.Cursor.Child(1).SetActive(false);
    Ui(menu.Cursor).Sprite("ArrowLeft", {-350, 0}, Vec2(76), palette::kVermilion);
    Ui(menu.Cursor).Sprite("ArrowRight", {350, 0}, Vec2(76), palette::kVermilion);
    panel.Hints({{Control::A, "Done"}, {Control::UpDown, "Choose"}, {Control::LeftRight, "Change"}}, {0, -490});
    return menu;
}

void AddQuestions(Ui layer, CustomizationScript& script) {
    script.GenderPanel = layer.Panel("GenderPanel");
    const Ui question = Ui(*script.GenderPanel).Anchored(Edge::Left).Window("A new story", {400, 40}, {680, 480});
    question.Text("Every morning she walks three steps behind the same person. Who is it?", {0, 110},
                  text::kEntry.Wrapped(590));
    question.Hint(Control::A, "A boy named Ravoza", {-250, -20});
    question.Hint(Control::B, "A girl", {-250, -95});
    question.Hint(Control::X, "Skip, and keep his looks", {-250, -170});

    // Hung on the layer and not on GenderPanel, so hiding that panel does not take the apology
    // with it.
    const Ui apology = layer.Window("", {0, -330}, {900, 120});
    apology.Text("Sorry! So far her story is only told about a boy.", {}, text::kEntry.Within(840));
    apology->Add<SlideFade>(1360.0f);
    script.ApologyWindow = apology.GetNode();

    script.FinishPanel = layer.Panel("FinishPanel");
    const Ui finish = Ui(*script.FinishPanel).Anchored(Edge::Left).Window("", {350, 60}, {560, 290});
    finish.Text("Just as she remembers?", {0, 80}, text::kHeading.Within(510));
    finish.Hint(Control::A, "Yes", {-110, -5});
    finish.Hint(Control::B, "Not quite", {-110, -80});
}

void AddPanels(const Interface& screen, CustomizationScript& script) {
    script.Black = screen.Backdrop.Fade();
    script.CustomizePanel = screen.Windows.Panel("CustomizePanel");
    const Menu looks = AddOptions(*script.CustomizePanel, "Ravoza", 6);
    script.Highlight = looks.Cursor;
    // Rows count from 1 in Labels, so the highest index used must equal the row count given to
    // AddOptions.
    script.SkinColorLabel = looks.Labels[1];
    script.HairStyleLabel = looks.Labels[2];
    script.HairColorLabel = looks.Labels[3];
    script.EyeColorLabel = looks.Labels[4];
    script.EyeWearLabel = looks.Labels[5];
    script.FacialHairStyleLabel = looks.Labels[6];

    script.UniformPanel = screen.Windows.Panel("UniformPanel");
    const Menu uniforms = AddOptions(*script.UniformPanel, "School uniforms", 2);
    script.UniformHighlight = uniforms.Cursor;
    script.MaleUniformLabel = uniforms.Labels[1];
    script.FemaleUniformLabel = uniforms.Labels[2];

    AddQuestions(screen.Windows, script);
    script.WhitePanel = screen.Overlay.Panel("WhitePanel");
    script.White = Ui(*script.WhitePanel).Fade(kWhite);
    script.InputManager = screen.InputManager;
}

}  // namespace

void BuildRavozaScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene, {-1.5f, 0, 0.5f}, {2, 34, 0});
    camera.FieldOfView = 55;
    camera.FarClip = 60;
    auto& script = camera.GetNode().Add<CustomizationScript>();
    script.LoveSickCamera = AddLoveSickFilter(camera);

    Environment& environment = Environment::Of(scene);
    environment.Fog = true;
    environment.FogMode = FogMode::Linear;
    // At 108 the fog ends well beyond the far clip of 60, so it tints the distance without
    // swallowing it.
    environment.FogEndDistance = 3 * kSectionLength;
    scene.NewNode("Sun", kZero, {35, 60, 0}).Add<Light>().Shadows = false;
    // The right side ends at 2.5, inside the wall, which leaves the trees outdoors. Along z there
    // is room for a section moved back by its full length, from -3 to -39.
    scene.NewNode("Indoors").Add<IndoorVolume>(
        Bounds{{-3, kFloor - 0.1f, -40}, {kHalfWidth + 0.1f, kFloor + kHeight + 0.1f, 80}});
    // Closes the view before the far clip. It belongs to no section, so it stays put when they
    // move.
    scene.NewNode("FarEnd").Add<MeshRenderer>(
        MeshBuilder().Glow().Paint(0xFFE3F0).Box({0, 0.5f, 34}, {2 * kHalfWidth, 4, 0.1f}).Build());
    const MeshPtr bay = CorridorBay();
    // The sections meet at z = 33, and the first begins one bay behind the origin so that its open
    // end is behind the camera.
    script.Corridor = {AddCorridorSection(scene, -kBay, bay), AddCorridorSection(scene, kSectionLength - kBay, bay)};
    script.ScrollSpeed = 1.1f;
    AddFigures(scene, script);

    script.MyAudio = AddMusic(scene, "music/daydream");
    script.LoveSickIntro = "music/daydream_sting";
    script.LoveSickLoop = "music/daydream_love_sick";
    AddPanels(InterfaceOf(scene), script);
}

}  // namespace zv
