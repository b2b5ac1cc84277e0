/*
 * Builds the welcome, warning, sponsor and loading scenes. Constant tables hold the texts and
 * controls, small helpers turn them into cards, and each builder passes the resulting nodes and
 * labels to the script that runs its scene. Positions are worked out from the place in a table, so
 * the tables' lengths and the layout have to change together.
 */
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "content/road/thanks.h"
#include "engine/ui/tween.h"
#include "home/road/scene_loader.h"
#include "home/road/start_screens.h"

namespace zv {
namespace {

/// Raise it when older saved games no longer fit: they are then erased at the next launch.
constexpr float kSavedGameVersion = 1;
// Used for the cards and for the ClearOfTouch groups that hold them, so the two cannot drift
// apart.
constexpr float kCardWidth = 1380;

constexpr const char* kContents =
    "This game depicts murder, kidnapping, bullying and suicide among school pupils.\n"
    "It is fiction, and not for children or for anyone whom these subjects may hurt.";

// Key and Pad are names of sprites, drawn side by side; only Use is shown as text.
struct ControlLine {
    const char* Key;
    const char* Pad;
    const char* Use;
};

// Twelve lines fill three columns of four. A thirteenth would start a fourth column at x = 660,
// with its text beyond the card's edge at 690.
constexpr ControlLine kControls[] = {
    {"KeyMove", "PadMove", "Walk"},
    {"Mouse", "PadLook", "Look around"},
    {"KeyShift", "PadLB", "Run"},
    {"KeyC", "PadRS", "Crouch"},
    {"KeyE", "PadA", "Act, accept"},
    {"KeyQ", "PadB", "Second act, back"},
    {"KeyF", "PadX", "Third act"},
    {"KeyR", "PadY", "Fourth act"},
    {"KeyEnter", "PadStart", "Phone menu"},
    {"MouseRight", "PadLT", "Raise the camera"},
    {"KeyCtrl", "PadRB", "Laugh; hold to sense"},
    {"KeyT", "PadLS", "Find the classroom"},
};

// Returns the heading and not the card, because the heading is what WelcomeScript takes as its
// FlashingLabel.
Label& AddContentWarning(Ui parent, Vec2 at) {
    const Ui card = parent.Card(at, {kCardWidth, 190});
    card.Text(kContents, {0, -28}, text::kBody.Sized(32));
    return card.Text("CONTENT WARNING", {0, 52}, text::kHeading.Sized(38).Colored({0, 0.1f, 0.1f}));
}

void AddControls(Ui parent, Vec2 at) {
    const Ui card = parent.Window("Controls", at, {kCardWidth, 410});
    int index = 0;
    for (const auto& [key, pad, use] : kControls) {
        const Ui line = card.Group("Control", {index / 4 * 430 - 630, 115 - index % 4 * 68});
        line.Sprite(key, {}, Vec2(58));
        line.Sprite(pad, {64, 0}, Vec2(58));
        line.Text(use, {108, 0}, text::kEntry.Sized(32).Left().Within(310));
        ++index;
    }
    card.Text("In the world, hold a button until its ring empties. Touch the screen for on-screen controls.", {0, -160},
              text::kSmall);
}

// Shows the four entries from `first` on, so first + 3 must still lie within kBenefactors. All
// slides are built on the same spot and would cover each other if shown together.
Node& AddThanksSlide(Ui parent, const char* heading, size_t first) {
    const Ui slide = parent.Window(heading, {0, 0}, {kCardWidth, 560});
    for (size_t i = 0; i < 4; ++i) {
        const Benefactor& benefactor = kBenefactors[first + i];
        // The centres come to -487, -162, 163 and 488, which is even about the middle to within 1.
        const Ui column = slide.Group("Benefactor", {i * 325.0f - 487, 0});
        column.Picture(std::string("road/emblems/") + benefactor.Emblem, {0, 70}, Vec2(240));
        column.Text(benefactor.Name, {0, -95}, text::kEntry.Within(305));
        column.Text(std::string("for ") + benefactor.Gift, {0, -128}, text::kSmall.Top().Wrapped(280));
    }
    return slide.GetNode();
}

void AddSpinner(Ui parent, const Color& color) {
    const Ui ring = parent.Group("Spinner", {0, -250});
    ring.Sprite("Blossom", {}, Vec2(120), color);
    // A full turn ends where it began, so the loop shows no jump.
    ring->Add<Tween>(Tween::Rotation, kZero, Vec3(0, 0, -360), 2.0f, Tween::Loop);
}

}  // namespace

void BuildWelcomeScene(Scene& scene) {
    AddPlainCamera(scene, palette::kSky);
    const Interface& screen = InterfaceOf(scene);
    AddSchoolHill(screen.Backdrop);
    screen.Backdrop.Picture("road/logo", {0, 415}, {560, 235});

    auto& welcome = scene.NewNode("Welcome").Add<WelcomeScript>();
    const Ui warning = screen.Windows.Group("WarningPanel");
    const Ui controls = screen.Windows.Group("WelcomePanel");
    // The warning covers heights 100 to 290 and the controls -375 to 35, so both panels can be up
    // together without touching, and the line below them stays free.
    welcome.FlashingLabel = AddContentWarning(warning.ClearOfTouch(kCardWidth), {0, 195});
    AddControls(controls.ClearOfTouch(kCardWidth), {0, -170});
    welcome.WarningPanel = warning.GetNode();
    welcome.WelcomePanel = controls.GetNode();
    welcome.BeginLabel = screen.Windows.Text("Press any button to begin", {0, -455}, text::kHud.Sized(48));
    welcome.Darkness = screen.Overlay.Fade();
    welcome.Music = AddMusic(scene, "music/welcome");
    welcome.VersionNumber = kSavedGameVersion;
}

void BuildWarningScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    const Interface& screen = InterfaceOf(scene);
    Node& node = scene.NewNode("Warning");
    node.Add<AudioSource>("warning_toll");
    auto& warning = node.Add<WarningScript>();
    warning.WarningLabel =
        screen.Windows.Text("WARNING", {0, 200}, text::kBanner.Sized(130).Colored(palette::kVermilion));
    warning.Label = screen.Windows.Text("", {0, 60}, text::kLight.Sized(46).Top().Wrapped(1200));
    warning.Darkness = screen.Overlay.Fade();
    // Triggers and Text belong together entry by entry, so a new sentence needs a new trigger at
    // the same place.
    warning.Triggers = {1, 5, 9, 13};
    warning.Text = {"This game depicts murder, kidnapping, bullying and suicide among school pupils.",
                    "It is fiction. Nothing that its heroine does is to be admired.",
                    "It is not for children, or for anyone whom these subjects may hurt.",
                    "Press any button to go on."};
    screen.Windows.Hints({{Control::A, "Continue"}}, {0, -485});
}

void BuildSponsorScene(Scene& scene) {
    AddPlainCamera(scene, palette::kTeal);
    const Interface& screen = InterfaceOf(scene);
    AddDriftingPetals(screen.Backdrop);
    screen.Backdrop.Text("Made with free software", {0, 420}, text::kBanner.Sized(64));
    Node& node = scene.NewNode("Sponsors");
    node.Add<AudioSource>("music/sponsors").Loop = true;
    auto& sponsors = node.Add<SponsorScript>();
    const Ui slides = screen.Windows.ClearOfTouch(kCardWidth);
    // Starting at 0, 4 and 8, the slides take in all twelve benefactors once. A longer table needs
    // another slide here.
    sponsors.Set = {AddThanksSlide(slides, "Thanks for the stage", 0),
                    AddThanksSlide(slides, "Thanks for the sound", 4),
                    AddThanksSlide(slides, "Thanks for the words", 8)};
    screen.Windows.Hints({{Control::A, "Next"}}, {0, -485});
    sponsors.Darkness = screen.Overlay.Fade(kWhite);
}

void BuildLoadingScene(Scene& scene) {
    AddPlainCamera(scene, kWhite);
    const Interface& screen = InterfaceOf(scene);
    const Ui light = screen.Backdrop.Group("LightAnimation"), dark = screen.Backdrop.Group("DarkAnimation");
    AddSchoolHill(light);
    AddSpinner(light, palette::kBlossom);
    // Drawn directly and not through AddSchoolHill, whose script leaves the hill out in the
    // love-sick mode, the very mood that this dark version is for.
    dark.Picture("road/school-hill", {}, {2560, 1152}).Tint = {0.3f, 0.02f, 0.04f};
    AddDriftingPetals(dark, kRed);
    AddSpinner(dark, kRed);
    // The light version is the one showing at first; SceneLoader holds both and can swap them.
    dark->SetActive(false);

    auto& loader = scene.NewNode("SceneLoader").Add<SceneLoader>();
    loader.LightAnimation = light.GetNode();
    loader.DarkAnimation = dark.GetNode();
    loader.LoadingText = screen.Windows.Text("Walking to school...", {0, -380}, text::kBanner.Sized(64));
}

}  // namespace zv
