/*
 * Builds a scene that shows the interface kit's widgets together: two windows, a HUD text, a
 * subtitle, a heart monitor on its own layer and a sign in the world. The windows are filled by
 * AddMenuWindow and AddGaugeWindow. SampleMenu makes the first one respond to input, opening the
 * prompt bar at the start and moving the cursor each frame.
 */
#include "content/ui/sample_scene.h"

#include "content/ui/interface.h"
#include "engine/render/camera.h"
#include "engine/ui/heart_rate_monitor.h"
#include "engine/ui/text_field.h"
#include "engine/ui/typewriter.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {
namespace {

class SampleMenu : public Behaviour {
public:
    WIRED(Node, Cursor);

    void Start() override {
        InterfaceOf(GetScene()).PromptBar.Open({.A = "Accept", .B = "Back", .Y = "Page Up", .UpDown = "Choose"});
    }
    void Update() override {
        InterfaceOf(GetScene()).InputManager.StepVertical(selected_, 1, 4);
        // Matches the list's Top of 150 and default step of 75: entry 1 puts the cursor at 150,
        // entry 4 at -75. Change these together.
        Cursor->SetLocalY(225 - 75 * selected_);
    }

private:
    int selected_ = 1;
};

void AddMenuWindow(Ui page) {
    const Menu menu = page.List({"Uniform", "Gym wear", "Lab coat", "An entry that is too long for its row"},
                                {.Top = 150, .Style = text::kEntry.Left()});
    // Labels count from 1 here, as the layout's First is 1, so this dims "Lab coat".
    menu.Labels[3]->SetAlpha(kDimmed);
    page->Add<SampleMenu>().Cursor = menu.Cursor;
    page.Rule({0, -130}, 520);
    page.Text("Small print wraps at the edge of its card, and never below this size.", {-250, -150},
              text::kSmall.TopLeft().Wrapped(500));
}

void AddGaugeWindow(Ui page) {
    page.Text("Types itself out, letter by letter.", {0, 180}).GetNode().Add<Typewriter>();
    page.Bar({-50, 100}, {420, 36}).SetFill(0.65f);
    page.Sprite("Ring", {230, 100}, Vec2(72), palette::kVermilion).SetFill(0.65f);
    TextField& field = page.Field({0, 0}, 520);
    field.Allowed = "0123456789";
    field.TakesKeyboard = false;
    field.Insert("2417");
    field.SetFocus(true);
    const Ui clipped = page.Panel("Clipped", {0, -100}, {520, 70});
    // The glyphs run from x -490 to 502 while the panel clips at 260 to either side, so the row is
    // cut at both ends. The loop covers every control only as long as Zoom stays the last in the
    // enum.
    for (int i = 0; i <= static_cast<int>(Control::Zoom); ++i)
        clipped.Glyph(static_cast<Control>(i), {i * 62 - 490, 0});
    page.Hint(Control::X, "Skip", {-230, -195});
}

}  // namespace

void BuildInterfaceSampleScene(Scene& scene) {
    Node& eye = scene.NewNode("MainCamera").SetTag("MainCamera");
    eye.Add<Camera>();
    Ui(scene.NewNode("Sign", {0, 2.2f, 5}, {0, 30, 0})).InWorld({}, 0.005f).Text("In the world", {}, text::kBanner);

    const Interface& screen = InterfaceOf(scene);
    AddMenuWindow(screen.Windows.Window("Locker", {-340, 40}, {620, 540}));
    AddGaugeWindow(screen.Windows.Window("Gauges", {340, 40}, {620, 540}));
    screen.Hud.Anchored(Edge::TopRight).Text("7:00 AM", {-40, -60}, text::kHud.Sized(56).Right());
    // A separate camera lets the monitor be switched without touching the HUD.
    const Ui pulse = AddScreenLayer(scene, "HeartCamera").Anchored(Edge::TopLeft).DarkCard({190, -90}, {320, 130});
    pulse->Add<HeartRateMonitor>(Vec2(280, 90));
    screen.Overlay.Text("A subtitle stands over the world, above the prompt bar.", {0, -420}, text::kSubtitle);
}

}  // namespace zv
