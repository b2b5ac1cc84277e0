/*
 * Builds a scene's interface once and hands out the same one from then on. InterfaceOf keeps it in
 * a scene system, creating the input nodes, the layered main canvas and a second canvas for touch
 * controls and notices. AddPhonePromptBar hangs another bar on the window layer, building the
 * interface if need be, while AddScreenLayer creates an independent canvas below it.
 */
#include "content/ui/interface.h"

#include <optional>

#include "content/ui/hint_row.h"
#include "content/ui/touch_layout.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "player/input/input_device_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/notice_card_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {
namespace {

constexpr int kInterfaceLayer = 5;
constexpr float kInterfaceDepth = 100;
/// A bar's hints lie this far inside its node, which rests just beyond the screen's edge.
constexpr float kBarInset = 40;
constexpr Vec2 kNoticeAt{0, 420};
constexpr Vec2 kNoticeSize{1100, 130};

// Empty until InterfaceOf first runs for the scene; it then owns the struct to which callers hold
// references.
struct InterfaceHolder : System {
    std::optional<Interface> Built;
};

void FillPromptBar(PromptBarScript& bar) {
    std::vector<ControlHint> slots;
    for (const Control control :
         {Control::A, Control::B, Control::X, Control::Y, Control::UpDown, Control::LeftRight}) {
        // Each slot starts without a text, so the row leaves it out until a caption is set.
        slots.push_back({control, ""});
    }
    // Glyph and caption are added in pairs, which keeps the same index in Button and Label for one
    // control.
    for (const auto& [control, glyph, caption] : Ui(bar).Hints(slots, {0, kBarInset}).Hints) {
        bar.Button.Add(glyph);
        bar.Label.Add(caption);
    }
}

template <class Bar>
Bar& AddBar(Ui parent, std::string_view name) {
    Panel& panel = parent.Panel(name);
    Bar& bar = panel.GetNode().Add<Bar>();
    bar.Panel = panel;
    return bar;
}

void AddNoticeCard(Ui overlay) {
    Panel& panel = overlay.Panel("NoticeCard", kNoticeAt);
    auto& notice = panel.GetNode().Add<NoticeCardScript>();
    notice.Panel = panel;
    // The card comes before the text, because later children are drawn over earlier ones.
    Ui(panel).Card({}, kNoticeSize);
    notice.Text = Ui(panel).Text("", {}, text::kBody.Wrapped(kNoticeSize.x - 60, kNoticeSize.y - 30));
}

}  // namespace

Interface& InterfaceOf(Scene& scene) {
    std::optional<Interface>& built = scene.GetSystem<InterfaceHolder>().Built;
    if (built) return *built;

    auto& taps = scene.NewNode("InputManager").Add<InputManagerScript>();
    auto& device = scene.NewNode("InputDevice").Add<InputDeviceScript>();
    Canvas& canvas = Canvas::Create(scene, "UI Camera", kInterfaceDepth, kInterfaceLayer);
    const Ui root = canvas;
    const Ui backdrop = root.Group("BackdropLayer"), hud = root.Group("HudLayer"), windows = root.Group("WindowLayer");
    // The order of creation is the order of drawing: the bar has to follow the window layer and
    // precede the overlay, which is created in the next statement.
    auto& bar = AddBar<PromptBarScript>(root, "PromptBar");
    built.emplace(Interface{backdrop, hud, windows, root.Group("OverlayLayer"), *canvas.Viewer, taps, device, bar});

    // The holder is already filled here, so a nested call to InterfaceOf would return this
    // interface instead of building another.
    FillPromptBar(bar);
    // On a canvas of their own, since a player must not lose them when a cutscene hides the interface.
    Canvas& top = Canvas::Create(scene, "Touch Camera", kInterfaceDepth + 1, kInterfaceLayer);
    AddTouchControls(top);
    AddNoticeCard(top);
    return *built;
}

PhonePromptBarScript& AddPhonePromptBar(Scene& scene) {
    auto& bar = AddBar<PhonePromptBarScript>(InterfaceOf(scene).Windows, "PhonePromptBar");
    // The inset is negative because this bar hangs from the top, so its hints lie below the node.
    Ui(bar).Hints({{Control::LB, "Switch Phone"}}, {0, -kBarInset});
    return bar;
}

Ui AddScreenLayer(Scene& scene, std::string_view camera_name) {
    return Canvas::Create(scene, camera_name, kInterfaceDepth - 1, kInterfaceLayer);
}

}  // namespace zv
