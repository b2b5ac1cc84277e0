/*
 * Swings the cabinet doors with the window and, while it takes input, lets the player move among
 * eleven keepsakes. X and Y are turned into one index, which picks the camera's spot, its target
 * and both texts alike.
 */
#include "home/house/home_ravoza_shrine_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "player/input/input_manager_script.h"

namespace zv {

void HomeRavozaShrineScript::UpdateText(int index) {
    NameLabel->Text = Names[index];
    DescLabel->Text = Descs[index];
}

void HomeRavozaShrineScript::Update() {
    constexpr float kWideOpen = 135;
    Ease(Rotation, HomeWindow->Show ? kWideOpen : 0);
    // The doors come to rest, so that they can be drawn with what stands still.
    if (!HomeWindow->Show && Rotation < 0.01f) return;
    RightDoor->SetLocalYaw(Rotation);
    LeftDoor->SetLocalYaw(-Rotation);
    if (!TakesInput()) return;

    InputManager->StepVertical(Y, 0, kRows - 1);
    InputManager->StepHorizontal(X, 0, kColumns - 1);
    // The upper rows hold one keepsake each, so the column returns to the middle, where she also
    // comes out when moving down again. Below, X 2 and Y 3 give index 2 + 1 * 3 + 2 = 7.
    if (InUpperHalf()) X = 1;
    const int index = GetCurrentIndex();
    HomeCamera->Destination = Destinations[index];
    HomeCamera->Target = Targets[index];
    UpdateText(index);
    if (Input::Pressed(Button::B)) HandBack();
}

}  // namespace zv
