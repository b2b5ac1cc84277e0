/*
 * Lets the player pick with left and right and confirm with A, once the window has been scaled up
 * past 0.9. Start shrinks it to 0 and nothing in this class enlarges it. Confirming sets FadeOut,
 * after which Update ignores input, darkens the screen for about a second and loads the chosen
 * scene.
 */
#include "modes/castle/try_again_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"

namespace zv {
namespace {

constexpr int kRetry = 1, kTitle = 2;
constexpr float kOpenEnough = 0.9f;
constexpr float kHighlightX = 100;

}  // namespace

void ZelvaniaTryAgainScript::Start() {
    GetNode().SetLocalScale(0);
}

void ZelvaniaTryAgainScript::Update() {
    if (FadeOut) {
        Darkness->AddAlpha(Time::Delta());
        if (Darkness->Alpha() >= 1) {
            if (Selected == kRetry) {
                Scenes::Reload();
            } else {
                Scenes::Load("ZelvaniaTitleScene");
            }
        }
        return;
    }
    if (!TakesInput()) return;
    if (InputManager->TappedLeft) Selected = kRetry;
    if (InputManager->TappedRight) Selected = kTitle;
    const float side = Selected == kRetry ? -1.0f : 1.0f;
    Node& highlight = *Highlight;
    Vec3 scale = highlight.LocalScale();
    // Easing between -1 and 1 passes through 0, so the highlight flips over while it slides
    // between -100 and 100.
    scale.x = Eased(scale.x, side);
    highlight.SetLocalScale(scale);
    highlight.SetLocalX(Eased(highlight.LocalPosition().x, side * kHighlightX));
    if (Input::Pressed(Button::A)) {
        Instantiate(*ButtonEffect, Highlight).SetLocalPosition(kZero);
        FadeOut = true;
    }
}

bool ZelvaniaTryAgainScript::TakesInput() const {
    return !FadeOut && GetNode().LocalScale().x > kOpenEnough;
}

}  // namespace zv
