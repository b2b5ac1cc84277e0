/*
 * Waits for its prompt to fire, then hands the screen to the tape menu, and on each update moves
 * the spools and the two keys by the flags `Spin`, `FastForward` and `Rewind`. Opening the menu
 * sets the time scale to zero, so the motion here is counted in frames and not in seconds.
 */
#include "school/props/tape_player_script.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/props/tape_player_menu_script.h"

namespace zv {
namespace {

// Six degrees a frame, which makes 12 for fast forward and -12 for rewind.
constexpr float kDegreesPerTurnFrame = 360 / 60.0f;
constexpr float kFastSpin = 2, kNormalSpin = 1, kRewindSpin = -2;

/// A key's tilt, read back in 0..360, as the small signed angle that it is.
float Tilt(const Node& key) {
    // A key a hair above rest can read as 359; as -1 it has one degree to go, not 359.
    const float x = key.LocalEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

}  // namespace

void TapePlayerScript::Start() {
    Tape->SetActive(false);
}

void TapePlayerScript::Update() {
    if (Prompt->Fired()) OpenMenu();
    if (Spin) {
        for (const Ref<Node>& roll : Rolls)
            roll->SetLocalYaw(roll->LocalEulerAngles().y + SpinSpeed * kDegreesPerTurnFrame);
    }
    // The speed chosen from here on turns the spools in the next update. Rewind is tested last, so
    // it wins if both flags are set.
    MoveKey(*FFButton, FastForward);
    SpinSpeed = FastForward ? kFastSpin : kNormalSpin;
    MoveKey(*RWButton, Rewind);
    if (Rewind) SpinSpeed = kRewindSpin;
}

void TapePlayerScript::MoveKey(Node& key, bool down) {
    // A full press of 6.25 degrees takes four frames, the last one a shorter step.
    key.SetLocalPitch(MoveTowards(Tilt(key), down ? kKeyDown : 0.0f, kKeyStep));
}

void TapePlayerScript::OpenMenu() {
    ZelvireScreen& screen = Facet<ZelvireScreen>(Zelvire);
    screen.HeartCamera->SetEnabled(false);
    screen.OrbitCamera->SetEnabled(false);
    TapePlayerMenuScript& menu = *TapePlayerMenu;
    menu.TimeBar->SetActive(true);
    menu.List->SetActive(true);
    TapePlayerCamera->SetEnabled(true);
    menu.UpdateLabels();
    menu.Show = true;
    NoteWindow->SetActive(false);
    PromptParent->SetLocalScale(0);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    screen.HUD->SetAlpha(0);
    Time::SetScale(0);
    PromptBar->Write({.B = "EXIT", .UpDown = "CHOOSE", .LeftRight = "CATEGORY"});
    menu.CheckSelection();
    PromptBar->Show = true;
    Prompt->Withdraw();
}

}  // namespace zv
