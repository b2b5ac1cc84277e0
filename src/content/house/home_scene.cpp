/*
 * Assembles her home in a fixed order: the avatar, the camera hub and the darkness first, then the
 * rooms and activities, then the clock, hints and phone. The first three scripts hold references
 * to one another and travel together in a House, through which the builders register triggers,
 * camera spots and openers with the hub. While the scene runs, the hints and the clock's panel
 * follow the avatar's CanMove, and the "Use" hint follows the hub's current activity.
 */
#include "content/house/home_scene.h"

#include "content/figures/zelvire_figure.h"
#include "content/house/house.h"
#include "content/phone/phone_menu.h"
#include "content/phone/picture_pages.h"
#include "content/road/staging.h"
#include "content/tasks/task_page.h"
#include "content/ui/hint_row.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "home/house/home_internet_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/home_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kMoneylendersDaughter = 32;

/// Shows its panel only while she can walk, so that an activity or the phone has the screen to itself.
class ShownWhileWalking : public Behaviour {
public:
    // Has to be set before the first update, which reads the avatar through it.
    WIRED(HomeCameraScript, Hub);

    /// It goes at once and comes back only once a closing window has faded, so that two rows of hints never share
    /// the bottom of the screen.
    void Update() override {
        // The panel is looked up on the script's own node, so this can only be added to a node
        // that carries one.
        Panel& panel = *GetNode().Get<Panel>();
        // Counts in unscaled time, so that the wait lasts as long when the game's clock is slowed
        // or stopped.
        free_for_ = Hub->HomeZelvire->CanMove ? free_for_ + Time::UnscaledDelta() : 0;
        // Between 0 and 0.3 seconds neither branch runs and the panel keeps the alpha it has,
        // which is 0 after a window.
        if (free_for_ == 0) {
            panel.SetAlpha(0);
        } else if (free_for_ > kWindowFadeSeconds) {
            panel.FadeTo(1, 10);
        }
    }

private:
    static constexpr float kWindowFadeSeconds = 0.3f;
    // Seconds she has been able to walk without a break; one frame without it starts the count
    // again.
    float free_for_ = 0;
};

/// The hints for walking, with "Use" where something can be opened.
class WalkingHints : public ShownWhileWalking {
public:
    WIRED(Label, UseLabel);

    void Update() override {
        // This override hides the base's, so without the call the panel would neither vanish nor
        // fade back.
        ShownWhileWalking::Update();
        // An opener counts as soon as the slot holds a function, even the empty one that
        // House::Wire puts there.
        const bool usable = Hub->ID != kWalkingAtHome && Hub->Openers[Hub->ID];
        UseLabel->Text = usable ? "Use" : "";
    }
};

HomeZelvireScript& AddAvatar(Scene& scene) {
    Node& root = scene.NewNode("HomeZelvire").SetTag("Player");
    const ZelvireFigure figure = BuildZelvireFigure(root);
    // At home she plays kneeling on a cushion.
    figure.CharacterAnimation->AddClip(figure.CharacterAnimation->State("f02_floorGaming_00").GetClip(),
                                       "f02_gaming_00");
    root.Add<AudioSource>("disc_scratch");

    auto& avatar = root.Add<HomeZelvireScript>();
    avatar.MyController = root.Add<CharacterController>();
    avatar.Character = figure.CharacterAnimation;
    avatar.MyRenderer = figure.MyRenderer;
    avatar.PonytailRenderer = figure.PonytailRenderer;
    avatar.PigtailR = figure.PigtailR;
    avatar.PigtailL = figure.PigtailL;
    avatar.Drills = figure.Drills;
    avatar.Ponytail = figure.Ponytail;
    avatar.HairR = figure.HairR;
    avatar.HairL = figure.HairL;
    avatar.FaceTexture = figure.FaceTexture;
    avatar.Uniforms = UniformMeshes(Wearer::Protagonist);
    // Socks go with the uniforms as with the pajamas, so that she wears no shoes indoors.
    avatar.UniformTextures = UniformTextures(Wearer::Protagonist, Footwear::Socks);
    avatar.PajamaMesh = OutfitMesh(Outfit::Pajamas, Wearer::Protagonist);
    avatar.PajamaTexture = OutfitTexture(Outfit::Pajamas, Wearer::Protagonist, Footwear::Socks);
    avatar.VictimID = kMoneylendersDaughter;
    return avatar;
}

// Needs the avatar's node first, since the walking camera's target hangs on it.
HomeCameraScript& AddHub(Scene& scene, Node& avatar) {
    Camera& camera = AddMainCamera(scene);
    camera.NearClip = 0.05f;
    camera.FarClip = 120;
    auto& hub = camera.GetNode().Add<HomeCameraScript>();
    hub.Vignette = camera.GetNode().Add<Vignette>();
    hub.Vignette->BlurDistance = 0.8f;
    hub.LoveSickCamera = AddLoveSickFilter(camera);
    // Each chain fills the walking entry of a table and makes it the current one, so that the hub
    // starts out following her. The spot stays fixed in the room, while the target is her child
    // and moves with her.
    hub.Destination = hub.Destinations[kWalkingAtHome] = scene.NewNode("WalkingSpot", {0, 2, 2.418f});
    hub.Target = hub.Targets[kWalkingAtHome] = avatar.AddChild("CameraTarget", kUp);
    hub.Focus = scene.NewNode("Focus");

    // Neither piece may start by itself, or the room's and the basement's music would sound
    // together.
    const auto jukebox = [&](const char* piece) -> AudioSource& {
        AudioSource& source = AddMusic(scene, piece, 0);
        source.PlayOnEnable = false;
        return source;
    };
    hub.RoomJukebox = jukebox("music/home_morning");
    hub.BasementJukebox = jukebox("music/home_basement");
    // These are only names; no audio source is made for them here.
    hub.NightRoom = "music/home_night";
    hub.NightBasement = "music/home_basement_night";
    hub.HomeLoveSick = "music/home_love_sick";
    return hub;
}

void AddHud(const House& house) {
    const Ui corner = house.Screen.Hud.Anchored(Edge::TopRight).Panel("Clock");
    corner->Add<ShownWhileWalking>().Hub = house.Hub;
    const Ui card = corner.Card({-230, -120}, {400, 190});
    auto& clock = card->Add<HomeClockScript>();
    clock.DayLabel = card.Text("", {0, 58}, text::kEntry.Sized(32));
    clock.HourLabel = card.Text("", {0, 4}, text::kTitle.Sized(60));
    // Chosen once while the scene is built, and no reference is kept, so the line stays as it is
    // until the next build.
    card.Text(HomeGlobals::Night ? "Her bed ends the day" : "The door leads to school", {0, -58}, text::kSmall);

    const Ui hints = house.Screen.Hud.Panel("WalkingHints");
    // The order matters: entry 0, with its blank caption, is the one that WalkingHints writes
    // "Use" into and whose glyph goes to the hub. A hint put before it would take over both.
    const HintRow& row = hints.Hints(
        {{Control::A, ""}, {Control::Move, "Walk"}, {Control::LB, "Run"}, {Control::Start, "Phone"}}, {0, -488});
    auto& shown = hints->Add<WalkingHints>();
    shown.Hub = house.Hub;
    shown.UseLabel = row.Hints[0].Caption;
    house.Hub.Button = row.Hints[0].Glyph;
}

// Runs after the rooms and activities, because it dereferences the tables and the computer's board
// found in the scene; both must exist by then. The portrait grid made for the profile pages is
// passed on to that board.
void AddHomePhone(const House& house) {
    PauseScreenScript& phone = AddPhoneMenu(house.World);
    phone.Home = true;
    phone.HomeCamera = house.Hub;
    phone.HomeZelvire = house.Zelvire;
    house.Hub.PauseScreen = phone.GetNode();
    AddGalleryPage(phone);
    AddTaskPage(phone);
    StudentDaroMenuScript& grid = AddProfilePages(phone, *house.World.FindFirst<JsonScript>(Search::All));
    LinkComputer(*house.World.FindFirst<HomeInternetScript>(Search::All), phone, grid);
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    HomeZelvireScript& avatar = AddAvatar(scene);
    HomeCameraScript& hub = AddHub(scene, avatar.GetNode());
    auto& darkness = scene.NewNode("HomeDarkness").Add<HomeDarknessScript>();
    darkness.Sprite = screen.Overlay.Fade();
    // The assignments run from right to left, so that one line gives the avatar to both the hub
    // and the darkness. All three links must be in place before an activity copies its references
    // from the House.
    darkness.HomeZelvire = hub.HomeZelvire = avatar;
    darkness.HomeCamera = avatar.HomeCamera = hub;
    hub.HomeDarkness = avatar.HomeDarkness = darkness;
    hub.PromptBarPanel = screen.PromptBar.GetNode();

    // Comes before the rooms, because the prisoner's figure looks this script up while it is being
    // built.
    scene.NewNode("JSON").Add<JsonScript>();
    // Holds references only, and is itself gone when this function returns. A callback that
    // outlives the build must therefore capture the script it needs, as the console's opener does,
    // and not the House.
    const House house{scene, screen, hub, avatar, darkness};
    AddBedroom(house);
    AddBasement(house);
    AddExits(house);
    AddBed(house);
    AddConsole(house);
    AddShrine(house);
    AddShelf(house);
    AddHud(house);
    AddHomePhone(house);
}

}  // namespace zv
