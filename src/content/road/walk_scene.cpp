/*
 * Builds the walk to school: two lengths of street laid end to end, three figures in a walking
 * animation, and a dialogue window. BuildWalkToSchoolScene creates the WalkToSchoolManagerScript,
 * and the helpers fill in its fields with the bones, labels and street nodes it is to work with.
 * The conversation is copied from kLines into the script's parallel lists. The walkers must be
 * made before the cloud dome, which looks one of them up by name.
 */
#include "content/effects/screen_utilities.h"
#include "content/figures/wardrobe.h"
#include "content/figures/zelvire_figure.h"
#include "content/props/outdoors.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/typewriter.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/stored_uniform_script.h"
#include "school/student/student_ids.h"
#include "social/events/walk_to_school_manager_script.h"
#include "social/subtitles/speaker.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using namespace paint;

// Also the distance between the two strips, so that their ends meet. The counts of lane marks and
// slabs below are written for 160 and do not follow a change here.
constexpr float kStripLength = 160;
constexpr float kHalfStrip = kStripLength / 2;
constexpr float kWalkSpeed = 1;
/// They walk to the right and a little towards the camera, so that their faces show.
constexpr float kHeading = 150;
constexpr float kKerbZ = -1.4f, kWallZ = 3.2f, kHouseZ = 16;
// 160 does not divide evenly, so the loops make twelve plots. The last one starts at 148.5 and
// runs to 162, just past the end, which leaves no hole in the wall at the join.
constexpr float kHouseSpacing = 13.5f;
constexpr uint32_t kBrickPath = 0xC98F6C;

struct Line {
    // True when Rinaka speaks and false when Ravoza does. It goes into the script's Speakers
    // unchanged and also picks the voice.
    bool Rinaka;
    const char* Text;
};

// Spoken order: the index of a line here is its index in the script's lists.
const Line kLines[] = {
    {true, "Ravoza-kun, your tie is crooked again. Hold still a second."},
    {false, "It's fine. Nobody looks at my tie."},
    {true, "I do. Every single morning, ever since we were six."},
    {false, "Then you ought to be used to it by now."},
    {true, "Did you at least finish the maths homework?"},
    {false, "Most of it. The last question was a trick."},
    {true, "It was a graph. You drew a cat on it."},
    {false, "A very accurate cat, though."},
    {true, "Honestly... Bring your notebook at lunch and we'll go through it together."},
    {false, "Thanks, Rinaka. You always look out for me."},
    {true, "Somebody has to. Come on, the bell won't wait for us."},
};

/// The pavement, a garden wall and the houses behind it, for one length of the street.
MeshPtr StreetGround() {
    MeshBuilder b;
    b.Paint(0x6B6F7A).Block({-kHalfStrip, -0.12f, -12}, {kHalfStrip, -0.06f, kKerbZ});
    // 32 marks 5 apart make exactly 160, so the rhythm carries on across the join. They rest on
    // the road, whose top is at -0.06.
    b.Paint(kChalk).Row(32, {5, 0, 0}, [&] { b.Box({-kHalfStrip + 1.5f, -0.055f, -6}, {2.4f, 0.01f, 0.16f}); });
    b.Paint(kStone).Block({-kHalfStrip, -0.12f, kKerbZ}, {kHalfStrip, 0.04f, kKerbZ + 0.2f});
    // 80 slabs of 2 fill the strip. Their top is at 0, the height at which the walkers are placed.
    for (int slab = 0; slab < 80; ++slab) {
        const float x = -kHalfStrip + slab * 2;
        b.Paint(Color::Hex(0xDCCFBB).Shaded(0.92f + 0.08f * Scatter(slab + 7)))
            .Block({x, -0.1f, kKerbZ + 0.2f}, {x + 2, 0, kWallZ});
    }
    b.Paint(0x8DB872).Block({-kHalfStrip, -0.2f, kWallZ}, {kHalfStrip, -0.1f, 24});
    for (int n = 0; n * kHouseSpacing < kStripLength; ++n) {
        // A garden wall of blocks with a gate gap before each house.
        const float from = -kHalfStrip + n * kHouseSpacing, gate = from + 5 + 3 * Scatter(n);
        // Three paints in turn: plots 0, 3 and 6 are stone, 1 and 4 take the second paint, 2 and 5
        // the third.
        const uint32_t wall = n % 3 == 0 ? kStone : n % 3 == 1 ? 0xE7DCC8u : 0xD6C3A8u;
        b.Paint(wall).Block({from, 0, kWallZ}, {gate, 1.25f, kWallZ + 0.25f});
        // The wall resumes 1.4 beyond the start of the gate, and the path below has the same
        // width; change these figures together.
        b.Block({gate + 1.4f, 0, kWallZ}, {from + kHouseSpacing, 1.25f, kWallZ + 0.25f});
        // The coping juts out 0.03 on both faces of the wall, in a darker shade of the same paint.
        b.Paint(Color::Hex(wall).Shaded(0.85f)).Block({from, 1.25f, kWallZ - 0.03f}, {gate, 1.33f, kWallZ + 0.28f});
        b.Block({gate + 1.4f, 1.25f, kWallZ - 0.03f}, {from + kHouseSpacing, 1.33f, kWallZ + 0.28f});
        // Its top at -0.08 is just above the grass at -0.1, so the path is not hidden by it.
        b.Paint(kBrickPath).Block({gate, -0.09f, kWallZ}, {gate + 1.4f, -0.08f, kHouseZ - 4});
    }
    return b.Build("Street");
}

/// A wooden pole with its crossbar and the wires that sag to the next.
MeshPtr UtilityPole(float span) {
    MeshBuilder b;
    b.Paint(kDarkWood).Cylinder({0, 0, 0}, {0, 7.5f, 0}, 0.12f, 8);
    b.Box({0, 6.9f, 0}, {1.6f, 0.12f, 0.12f});
    b.Paint(kSteel).MirrorX([&] { b.Box({0.6f, 7.02f, 0}, {0.08f, 0.12f, 0.08f}); });
    b.Paint(kInk);
    // The wires start at the same 0.6 to either side as the fittings on the crossbar, and dip by
    // 0.5 halfway along the span.
    for (const float side : {-0.6f, 0.6f}) {
        b.Tube({{side, 7.05f, 0}, {side + span / 2, 6.55f, 0}, {side + span, 7.05f, 0}}, 0.012f, 3);
    }
    return b.Build("Pole");
}

// The variety shifts the choice of houses, trees and bicycles by five per step, so that two strips
// do not look alike.
Node& AddStrip(Scene& scene, float x, int variety) {
    Node& strip = scene.NewNode("Neighborhood", {x, 0, 0});
    strip.AddChild("Ground").Add<MeshRenderer>(StreetGround());
    // One mesh serves all eight poles, and its span must equal their spacing of 20. The last pole
    // stands at 63, so its wires end at 83, where the first pole of a strip 160 further on stands.
    const MeshPtr pole = UtilityPole(20);
    for (int n = 0; n * 20 < kStripLength; ++n)
        strip.AddChild("Pole", {-kHalfStrip + 3 + n * 20.0f, 0, kWallZ - 0.3f}).Add<MeshRenderer>(pole);
    for (int n = 0; n * kHouseSpacing < kStripLength; ++n) {
        const float from = -kHalfStrip + n * kHouseSpacing;
        const int kind = n + variety * 5;
        // A kind that leaves 3 when divided by 4 is never asked for: 3 becomes 4 and 7 becomes 8,
        // the same as the next plot's.
        PlaceProp(strip, props::TownHouse(kind % 4 == 3 ? kind + 1 : kind), {from + kHouseSpacing / 2, 0, kHouseZ},
                  180);
        // Even plots have their tree near the start and odd ones near the end, so trees gather in
        // pairs: plot 1 has one at 25 and plot 2 at 28.5 from the strip's start.
        if (n % 2 == 0)
            PlaceProp(strip, props::CherryTree(kind % 3).Within(120), {from + 1.5f, -0.1f, kWallZ + 4.5f}, n * 50.0f);
        else
            PlaceProp(strip, props::LeafyTree(kind % 2).Within(120), {from + 11.5f, -0.1f, kWallZ + 5}, n * 40.0f);
        PlaceProp(strip, props::Bush(n % 3 == 0 ? kBlossom : 0).Within(60), {from + 9, -0.1f, kWallZ + 1}, n * 30.0f);
        // Lamps fall on plots 1, 5 and 9, bicycles on 2 and 7.
        if (n % 4 == 1) PlaceProp(strip, props::LampPost().Within(80), {from + 3, 0, kKerbZ + 0.6f});
        if (n % 5 == 2) PlaceProp(strip, props::Bicycle(Assorted(kind)).Within(60), {from + 7, 0, kWallZ - 0.5f}, 90);
    }
    // Has to come after everything is placed, since it reaches just the renderers that exist by
    // now.
    for (Renderer* renderer : strip.GetAllInChildren<Renderer>()) renderer->CastShadows = false;
    return strip;
}

// A template because the two kinds of figure are separate types that both offer
// CharacterAnimation. One shared speed keeps the three in pace.
template <class FigureType>
void Walk(const FigureType& figure, std::string_view clip) {
    figure.CharacterAnimation->Stride(clip, kWalkSpeed, 0);
}

void AddWalkers(Scene& scene, WalkToSchoolManagerScript& walk) {
    // Both students use this one node for their data.
    auto& json = scene.NewNode("JSON").Add<JsonScript>();
    // Ravoza nearest the camera, Rinaka on his left, and she a step behind on Rinaka's far side.
    const Figure boy = BuildRavozaFigure(scene.NewNode("Ravoza", {-0.6f, 0, -0.05f}, {0, kHeading, 0}));
    boy.Cosmetic->JSON = json;
    Walk(boy, "newWalk_00");
    walk.Ravoza = boy.Cosmetic;
    walk.RavozaNeck = boy[Bone::Neck];
    walk.RavozaHead = boy[Bone::Head];
    walk.RavozaEyeR = boy[Bone::RightEye];
    walk.RavozaEyeL = boy[Bone::LeftEye];
    walk.RavozaJaw = boy[Bone::Jaw];
    walk.RavozaLipL = boy[Bone::LeftLip];
    walk.RavozaLipR = boy[Bone::RightLip];

    const Figure girl = BuildCastFigure(scene.NewNode("Rinaka", {0, 0, 0.3f}, {0, kHeading, 0}), false);
    girl.Cosmetic->JSON = json;
    // Tells the cosmetic script whose looks to take; the boy's figure gets no such number here.
    girl.Cosmetic->StudentID = kRinakaID;
    Walk(girl, "f02_newWalk_00");
    walk.Rival = girl.Cosmetic;
    walk.RivalNeck = girl[Bone::Neck];
    walk.RivalHead = girl[Bone::Head];
    walk.RivalEyeR = girl[Bone::RightEye];
    walk.RivalEyeL = girl[Bone::LeftEye];
    walk.RivalJaw = girl[Bone::Jaw];
    walk.RivalLipL = girl[Bone::LeftLip];
    walk.RivalLipR = girl[Bone::RightLip];

    const ZelvireFigure her = BuildZelvireFigure(scene.NewNode("ZelvireChan", {0.55f, 0, 0.95f}, {0, kHeading, 0}));
    Walk(her, "f02_newWalk_00");
    // She is dressed by this script instead of a cosmetic one, so the renderer, face and both
    // uniform lists are handed to it here.
    auto& dress = her.Root->Add<StoredUniformScript>();
    dress.MyRenderer = her.MyRenderer;
    dress.FemaleUniforms = UniformMeshes(Wearer::Protagonist);
    dress.FemaleUniformTextures = UniformTextures(Wearer::Protagonist, Footwear::Outdoor);
    dress.FaceTexture = her.FaceTexture;
    walk.Zelvire = dress;
    walk.ZelvireAnimation = her.CharacterAnimation;
    // No jaw or lips are passed for her, as she has no line in kLines.
    walk.ZelvireNeck = her[Bone::Neck];
    walk.ZelvireHead = her[Bone::Head];
    walk.ZelvireEyeR = her[Bone::RightEye];
    walk.ZelvireEyeL = her[Bone::LeftEye];
}

void AddDialogueWindow(const Interface& screen, WalkToSchoolManagerScript& walk) {
    const Ui window = screen.Windows.Group("Window", {0, -340});
    walk.Window = window.GetNode();
    window.Card({}, {1320, 250}, palette::kInk);
    // Sits on the card's top edge, since 125 is half of the card's height. The name is left empty
    // here, like the text below.
    walk.NameLabel = window.Ribbon("", {-470, 125}, 300, palette::kVermilion);
    // Starts at -600 and wraps after 1200, which leaves 60 free at each side of the 1320 card.
    Label& dialogue = window.Text("", {-600, 60}, text::kLight.Sized(40).TopLeft().Wrapped(1200));
    auto& typewriter = dialogue.GetNode().Add<Typewriter>();
    // A line of 39 characters takes about one second, plus the pause at its full stop.
    typewriter.CharsPerSecond = 40;
    typewriter.DelayOnPeriod = 0.25f;
    typewriter.DelayOnComma = 0.1f;
    walk.Typewriter = typewriter;
}

}  // namespace

void BuildWalkToSchoolScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene, {0.1f, 1.45f, -3.3f}, {5, 0, 0});
    camera.FieldOfView = 40;
    scene.NewNode("Sun", kZero, {40, -30, 0}).Add<Light>().ShadowRange = 12;

    const Interface& screen = InterfaceOf(scene);
    Node& manager = scene.NewNode("WalkToSchoolManager");
    auto& walk = manager.Add<WalkToSchoolManagerScript>();
    walk.MyAudio = manager.Add<AudioSource>();
    walk.PromptBar = screen.PromptBar;
    // The first strip covers x from -80 to 80 and the second from 80 to 240.
    walk.Neighborhood = {AddStrip(scene, 0, 0), AddStrip(scene, kStripLength, 1)};
    AddWalkers(scene, walk);
    // Find must succeed because its result is dereferenced, so AddWalkers has to run first and the
    // node must keep this name.
    AddCloudDome(scene, *scene.Find("Ravoza"));
    // Adds one entry to each of the three lists per line, so a single index fits them all.
    for (const Line& line : kLines) {
        walk.Lines.Add(line.Text);
        walk.Speakers.Add(line.Rinaka);
        walk.Speech.Add(Speech(line.Rinaka ? Speaker::Girl : Speaker::Ravoza, line.Text));
    }
    AddDialogueWindow(screen, walk);
    walk.Darkness = screen.Overlay.Fade();
}

}  // namespace zv
