/*
 * Sets up the confession scene on the myth hill, idle and unseen, for ConfessionSceneScript to
 * play. AddConfessionScene hangs the camera places, standing spots and painted sky on one root
 * node, then hands the script these and the parts of the interface it needs. Shots and pages go
 * together by their place in two lists. The hill, the HUD and the scripts it asks for directly
 * must already exist when it is called; two more lookups wait for day.Later.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/love/confession_scene_script.h"

namespace zv {
namespace {

using namespace paint;

// From the myth hill's mark; the two wait a metre in front of the tree, she on the west, he on the east.
const Vec3 kRivalSpot{-0.5f, 0, -1};
/// Her kiss has him 45 cm in front of her.
const Vec3 kKissSpot{-0.05f, 0, -1};

// A camera place, relative to the root node that stands at the hill's mark.
struct Shot {
    Vec3 At;
    Vec3 Euler;
};
// The whole tree; him over her shoulder; her over his; the two side by side, close.
const Shot kShots[ConfessionSceneScript::kPages] = {
    {{0, 1.5f, -7.2f}, {2, 0, 0}},
    {{-1.7f, 1.55f, -1.9f}, {6, 62, 0}},
    {{1.7f, 1.5f, -1.9f}, {6, -62, 0}},
    {{-0.25f, 1.45f, -3.1f}, {3, 0, 0}},
};

// One text for each entry of kShots, in the same order.
constexpr const char* kPages[ConfessionSceneScript::kPages] = {
    "Under the old cherry tree, Viveda finally says the words she has been carrying around all week.",
    "Tezvin listens without a sound. When she has finished, he smiles and says he has felt the same since spring.",
    "The petals keep falling around them. Neither of them knows what to say next, and neither of them minds.",
    "Then, very quickly, she rises on her toes and gives him one small kiss on the cheek.",
};

/// A ring of sunset sky round the hill, which hides the school while the two have eyes only for each other.
MeshPtr Backdrop() {
    constexpr int kSides = 32;
    constexpr float kRadius = 13, kLow = -2, kHigh = 11;
    const Color low = Color::Hex(kGold), high = Color::Hex(kBlossom);
    MeshBuilder b;
    b.Glow(1);
    // Each side covers 11.25 degrees, starting from +z. The corners are ordered so that the faces
    // look inwards, where all the cameras are.
    for (int n = 0; n < kSides; ++n) {
        const float from = 2 * kPi * n / kSides, to = 2 * kPi * (n + 1) / kSides;
        const Vec3 a{kRadius * std::sin(from), 0, kRadius * std::cos(from)};
        const Vec3 c{kRadius * std::sin(to), 0, kRadius * std::cos(to)};
        b.Quad({a + kUp * kLow, a + kUp * kHigh, c + kUp * kHigh, c + kUp * kLow}, {low, high, high, low});
    }
    // Drifting hearts painted on the sky.
    b.Paint(kChalk);
    for (int n = 0; n < 18; ++n) {
        // The three offsets keep the arguments apart, so that angle, height and size do not repeat
        // one another.
        const float around = 2 * kPi * Scatter(n + 3), up = 1.5f + 7 * Scatter(n + 40);
        const Vec3 at = Vec3(std::sin(around), 0, std::cos(around)) * (kRadius - 0.05f) + kUp * up;
        // The direction leaves out the height, so the discs stand upright and face the middle of
        // the ring.
        b.Disc(at, 0.18f + 0.2f * Scatter(n + 70), -Normalized(Vec3(at.x, 0, at.z)), 8);
    }
    return b.Build("ConfessionBackdrop");
}

}  // namespace

void AddConfessionScene(SchoolDay& day) {
    Scene& scene = day.GetScene();
    const Node& hill = day.World.Place("MythHill");
    // Only the hill's position is taken, not its rotation, so the shots and spots keep to the
    // scene's axes.
    Node& root = scene.NewNode("ConfessionScene", hill.Position());
    auto& confession = root.Add<ConfessionSceneScript>();
    confession.SetEnabled(false);
    confession.MyAudio = root.Add<AudioSource>("music/daydream").WithVolume(0.8f);

    // An empty first entry here and in Text keeps the two lists in step, with the first shot and
    // first page both one place after it.
    confession.CameraDestinations.Add({});
    for (const Shot& shot : kShots)
        confession.CameraDestinations.Add(root.AddChild("CameraDestination", shot.At, shot.Euler));
    // The yaws of 90 and -90 turn the two spots to face each other along x.
    confession.RivalSpot = root.AddChild("RivalSpot", kRivalSpot, {0, 90, 0});
    confession.KissSpot = root.AddChild("KissSpot", kKissSpot, {0, -90, 0});
    confession.Text.Add("");
    for (const char* page : kPages) confession.Text.Add(page);

    // Hidden from the start, since the ring would otherwise shut off the view round the hill
    // during ordinary play.
    Node& backdrop = root.AddChild("ConfessionBG").SetActive(false);
    backdrop.Add<MeshRenderer>(Backdrop()).CastShadows = false;
    confession.ConfessionBG = backdrop;

    const Interface& screen = InterfaceOf(scene);
    confession.Label = screen.Windows.Text("", {0, -330}, text::kSubtitle.Wrapped(1300));
    // The label and the fade lie over the normal screen, so both begin fully transparent.
    confession.Label->SetAlpha(0);
    confession.Darkness = screen.Overlay.Fade(kTransparent);
    confession.PromptBar = screen.PromptBar;
    // Neither pointer is checked, so the HUD must already be there with its Panel.
    confession.Panel = *day.Hud()->Get<Panel>();

    ZelvireScript& zelvire = day.The<ZelvireScript>();
    Node& camera = Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
    confession.MainCamera = camera;
    confession.BloomEffect = camera.Get<Bloom>();
    // Put off so that both can be found even if they are made after this call. The lambda holds
    // references, so the day and the script must still exist when it runs.
    day.Later([&day, &confession] {
        confession.MythBlossoms = day.World.Place("MythBlossoms").Get<ParticleSystem>();
        confession.HeartBeatCamera = day.GetScene().Find("HeartbeatCamera");
    });
    day.Link(confession.StudentManager, confession.Jukebox, confession.Zelvire, confession.Clock);
    day.The<LoveManagerScript>().ConfessionScene = confession;
}

}  // namespace zv
