/*
 * Builds the mission menu's scene around one menu script, which sits on the camera's node and is
 * handed references to the nodes, labels and tables it works with. BuildMissionModeScene fills the
 * script's tables first, then adds the broker's room, her lines, the name lists, the option list
 * and the three windows. The loading cover comes last and starts hidden.
 */
#include "content/mission/broker_room.h"
#include "content/mission/menu_windows.h"
#include "content/mission/mission_scenes.h"
#include "content/mission/mission_tables.h"
#include "content/road/staging.h"
#include "content/school/name_pools.h"
#include "engine/render/camera.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/subtitles/speaker.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using MissionMenu = MissionModeMenuScript;

/// Where the view starts, before it glides up to her.
constexpr Vec3 kViewFrom{0, 1.42f, -3};
// The three windows share one parent made for this width. The widest of them are 1400 units
// across, so a wider window needs this raised too.
constexpr float kWindowWidth = 1400;
/// Her head is bowed over the screens until she turns.
constexpr float kBowedNeck = 28;

// The greeting, one line for each entry of the list, and one on taking a job.
constexpr const char* kBrokerLines[] = {
    "Oh, it's you. Looking for work that doesn't appear on any notice board? Pick a job.",
    "A job at random. I'll find you a name, and a few rules to make it interesting.",
    "Build the job yourself, then. Every rule you add makes it harder, and me more curious.",
    "Somebody gave you a Mission ID? Type it in, and I'll tell you whether it's real.",
    "Small talk? Everything I say has a price. That sentence was free.",
    "Leaving already? My offer stands whenever you're ready.",
    "Then it's settled. Don't make me regret this.",
};

// Entry n of the menu takes slot n - 1, so the order must follow the menu's entry numbers and
// there must be at least kReturnEntry texts.
constexpr const char* kEntries[] = {"Random Mission", "Custom Mission", "Load Mission ID", "Just Chat",
                                    "Return to Title"};

void AddList(const Interface& screen, MissionMenu& menu) {
    // The menu moves the list by the fixed amounts of its layout; the group scales them to the screen.
    const Ui place = screen.Hud.Anchored(Edge::Left).Group("ListPlace", {1130, -30});
    // The outer group keeps the anchor and the offset, while this inner one is the node given to
    // the menu, so moving the list does not disturb its place on the screen.
    const Ui options = place.Group("Options");
    options->SetLocalScale(1.7f);
    menu.Options = options.GetNode();
    menu.Highlight = options.Patch({0, 100}, {330, 44}, palette::kVermilion.WithAlpha(0.85f));
    // Slot 0 is an empty filler, so that Option[n] is entry n. Entry 1 stands at y = 150 - 50 =
    // 100, where the highlight starts, and entry 5 at -100.
    menu.Option = {{}};
    for (int entry = 1; entry <= MissionMenu::kReturnEntry; ++entry) {
        const Ui row = options.Group("Option", {0, 150 - 50.0f * static_cast<float>(entry)});
        row.Card({0, 0}, {300, 40});
        row.Text(kEntries[entry - 1], {}, text::kEntry.Sized(23).Within(280));
        menu.Option.Add(row.GetNode());
    }
}

// Speech and text are added in pairs, so one index finds both: 0 is the greeting, 1 to 5 match the
// entries and 6 is the line on taking a job.
void AddLines(Scene& scene, MissionMenu& menu, Node& head) {
    menu.Voice = head.AddChild("Voice").Add<AudioSource>();
    for (const char* line : kBrokerLines) {
        menu.DaroLines.Add(Speech(Speaker::Broker, line));
        menu.DaroTexts.Add(line);
    }
    menu.Jukebox = AddMusic(scene, "music/mission_menu", 0.7f);
}

}  // namespace

void BuildMissionModeScene(Scene& scene) {
    Camera& camera = AddMainCamera(scene, kViewFrom, {8, 0, 0});
    camera.FieldOfView = 50;
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = palette::kInk;
    auto& menu = camera.GetNode().Add<MissionMenu>();
    // Must come before AddCustomGrid, which copies condition icons and texts out of the menu's
    // tables while it lays out the cells.
    FillMissionTables(menu);

    const BrokerFigure broker = BuildBrokerRoom(scene);
    menu.VuvoZovi = broker.Root;
    menu.Neck = broker.Neck;
    menu.Rotation = kBowedNeck;
    AddLines(scene, menu, broker.Head);

    auto& json = scene.NewNode("JSON").Add<JsonScript>();
    json.FirstNames = pools::FirstNames();
    json.LastNames = pools::LastNames();
    menu.JSON = json;

    const Interface& screen = InterfaceOf(scene);
    menu.InputManager = screen.InputManager;
    menu.PromptBar = screen.PromptBar;
    menu.Header = screen.Hud.Anchored(Edge::Top).Text("Mission Mode", {0, -80}, text::kBanner);
    AddList(screen, menu);
    const Ui windows = screen.Windows.ClearOfTouch(kWindowWidth);
    AddRandomWindow(windows, menu);
    AddCustomGrid(windows, menu);
    AddLoadWindow(windows, menu);

    // Midway between the windows' bottom edge and the prompt bar.
    menu.Subtitle = screen.Overlay.Text("", {0, -443}, text::kSubtitle.Sized(34).Wrapped(1500));
    menu.Darkness = screen.Overlay.Fade();
    const Ui cover = screen.Overlay.Group("NowLoading");
    cover.Fade();
    cover.Text("Loading...", {}, text::kBanner);
    menu.NowLoading = cover.GetNode();
    // Hidden once complete. The fade and the text are both children of this node, so one switch
    // shows or hides them together.
    menu.NowLoading->SetActive(false);
}

}  // namespace zv
