/*
 * Counts presses of A: the first ones bring in a panel each, and those after the last panel drive
 * the closing sequence.
 */
#include "home/road/about_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"

namespace zv {

void AboutScript::Start() {
    for (const auto& panel : Labels) panel->SetLocalX(2000);
}

void AboutScript::Update() {
    if (Input::Pressed(Button::A)) ++SlideID;
    // Also keeps the loop below within Labels.
    if (SlideID > Labels.Size()) return SendAway();
    for (int i = 0; i < SlideID; ++i) Labels[i]->EaseLocalX(0, 1);
}

void AboutScript::SendAway() {
    constexpr float kFarGone = -1e5f;
    Timer += 10 * Time::Delta();
    // Timer gains ten a second, so panels set off a tenth of a second apart.
    for (int i = 0; i < Labels.Size() && i < Timer; ++i) {
        const float x = Labels[i]->LocalPosition().x;
        // Growth by a hundredth needs a start other than zero, hence the clamp to -0.1.
        Labels[i]->SetLocalX(Clamp(x, kFarGone, -0.1f) * 1.01f);
    }
    const int further_presses = SlideID - Labels.Size();
    if (further_presses > 1) LinkLabel->AddAlpha(Time::Delta());
    if (further_presses > 2) FirstPicture->AddAlpha(Time::Delta());
    if (further_presses > 3) {
        SecondPicture->AddAlpha(Time::Delta());
        Node& picture = SecondPicture->GetNode();
        picture.SetLocalScale(picture.LocalScale() + Vec3(0.1f, 0.1f, 0) * Time::Delta());
    }
}

}  // namespace zv
