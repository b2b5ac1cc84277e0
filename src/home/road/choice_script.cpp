/*
 * Fades in, lets the player pick left or right, then fades out, stores the pick as LoveSick and
 * loads the title.
 */
#include "home/road/choice_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "state/globals/game_globals.h"

namespace zv {

void ChoiceScript::Start() {
    Darkness->Tint = kWhite;
}

void ChoiceScript::Update() {
    constexpr float kFadeSpeed = 2;
    // Selected 0 puts it at -360, and 1 at 360.
    Highlight->EaseLocalX(720 * Selected - 360);
    if (Phase == kFadingIn) {
        if (Darkness->FadeTo(0, kFadeSpeed)) Phase = kChoosing;
    } else if (Phase == kChoosing) {
        if (InputManager->TappedLeft) Selected = 0;
        if (InputManager->TappedRight) Selected = 1;
        // Darkness is transparent by now, so the colour first shows in the closing fade.
        Darkness->SetRgb(Selected == 1 ? kBlack : kWhite);
        if (Input::Pressed(Button::A)) Phase = kLeaving;
    } else if (Darkness->FadeTo(1, kFadeSpeed)) {
        GameGlobals::LoveSick = Selected == 1;
        Scenes::Load("TitleScene");
    }
}

}  // namespace zv
