#include "school/lockers/zelvire_shoe_locker_script.h"

#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

void ZelvireShoeLockerScript::Update() {
    const bool available = Zelvire->Schoolwear == SchoolwearType::Uniform && !Zelvire->ClubAttire;
    Prompt->SetLabel(kPromptA, available ? "     Change Shoes" : "     Not Available");
    if (!available) Prompt->Refill();
    if (!Prompt->Fired()) return;
    Zelvire->Casual = !Zelvire->Casual;
    Zelvire->ChangeSchoolwear();
    Zelvire->CanMove = true;
    PlaySound("shoes_down");
}

}  // namespace zv
