#include "crime/hiding/hiding_spot_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {

void HidingSpotScript::Update() {
    if (!Prompt->Zelvire) return;
    ZelvireScript& z = *Prompt->Zelvire;
    if (in_use_ && !z.Hiding) Cover->IgnoreCollision(*z.MyController, in_use_ = false);
    if (z.Chased || z.StudentManager->PinningDown) return Prompt->Withdraw();
    Prompt->SetEnabled(true);
    if (!Prompt->Fired()) return;

    // First, since she only puts a weapon away while she is free.
    z.EmptyHands();
    z.MyController->SetCenter({0, 0.3f, 0});
    z.MyController->SetRadius(0);
    z.MyController->SetHeight(0.5f);
    Cover->IgnoreCollision(*z.MyController, in_use_ = true);
    z.HideAnim = AnimName;
    z.HidingSpot = Spot;
    z.ExitSpot = Exit;
    z.CanMove = false;
    z.Hiding = true;
    PromptBar->Open({.B = "Stop"});
    PlaySound("booth_curtain");
}

}  // namespace zv
