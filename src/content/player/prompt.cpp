/*
 * Gives nodes their prompts and builds the interface group that shows them. AddPrompt copies a
 * setup into a PromptScript, while AddPromptParent makes one row for each button. The two meet
 * only through the button order A, B, X, Y, which both must keep.
 */
#include "content/player/prompt.h"

#include "content/day/school_day.h"
#include "content/player/protagonist.h"
#include "content/ui/interface.h"
#include "engine/physics/collider.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

constexpr float kGlyphSize = 50;
constexpr float kCircleSize = 70;

PromptParentScript::Row AddRow(Ui buttons, Control control) {
    const Ui row = buttons.Group("PromptButton");
    // Pinned by its left edge at -29, inside the ring's edge at -35, so the plate grows to the
    // right from behind the ring.
    Sprite& plate = row.Sprite("Pill", {-kCircleSize / 2 + 6, 0}, {200, 54}, palette::kInk.WithAlpha(0.78f));
    plate.Pivot = pivot::kLeft;
    row.Sprite("Disc", {}, Vec2(kCircleSize + 4), palette::kInk);
    Sprite& circle = row.Sprite("Ring", {}, Vec2(kCircleSize));
    row.Glyph(control, {}, kGlyphSize);
    return {row.GetNode(), circle, plate, row.Text("", {kCircleSize / 2 + 14, 0}, text::kLight.Left())};
}

}  // namespace

PromptScript& AddPrompt(Node& node, const PromptSetup& setup) {
    auto& prompt = node.Add<PromptScript>();
    const char* const texts[] = {setup.A, setup.B, setup.X, setup.Y};
    for (int button = 0; button < kPromptButtons; ++button) {
        // A null text switches the button off and leaves its Text entry untouched.
        prompt.ButtonActive[button] = texts[button] != nullptr;
        if (texts[button]) prompt.Text[button] = texts[button];
    }
    // Every button gets the same offset here; the stacking is not part of these numbers.
    prompt.OffsetX.fill(setup.Offset.x);
    prompt.OffsetY.fill(setup.Offset.y);
    prompt.OffsetZ.fill(setup.Offset.z);
    prompt.MinimumDistance = setup.Reach;
    prompt.MyCollider = setup.Sight;
    prompt.Suspicious = setup.Suspicious;
    prompt.Noisy = setup.Noisy;
    return prompt;
}

void AddPromptParent(SchoolDay& day) {
    const Ui root = InterfaceOf(day.GetScene()).Backdrop.Group("PromptParent");
    auto& parent = root->Add<PromptParentScript>();
    parent.Install();
    parent.SquareObject = root.Group("Squares").Sprite("Diamond", {}, Vec2(28), palette::kPaper).GetNode();
    parent.SquareObject->SetActive(false);

    const Ui buttons = root.Group("Buttons");
    parent.Buttons = buttons->SetActive(false);
    // The index of a row is the index of its button, so this order must match the texts array in
    // AddPrompt.
    parent.Rows = {AddRow(buttons, Control::A), AddRow(buttons, Control::B), AddRow(buttons, Control::X),
                   AddRow(buttons, Control::Y)};
    parent.Speaker = buttons.Sprite("Speaker", {0, 64}, Vec2(48), palette::kGold).GetNode();
    day.Link(parent.Zelvire);
}

}  // namespace zv
