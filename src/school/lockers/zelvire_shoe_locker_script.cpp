/*
 * Offers a shoe change while the uniform is worn without club attire, and flips `Casual` when the
 * prompt fires.
 */
#include "school/lockers/zelvire_shoe_locker_script.h"

#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {

void ZelvireShoeLockerScript::Update() {
    const bool available =
        Facet<ZelvireMotion>(Zelvire).Schoolwear == SchoolwearType::Uniform && !Facet<ZelvireState>(Zelvire).ClubAttire;
    Prompt->SetLabel(kPromptA, available ? "     Change Shoes" : "     Not Available");
    // Nothing below tests `available` again, so the refill has to come before Fired().
    if (!available) Prompt->Refill();
    if (!Prompt->Fired()) return;
    // Flipped first, so that ChangeSchoolwear() runs with the new value.
    Facet<ZelvireState>(Zelvire).Casual = !Facet<ZelvireState>(Zelvire).Casual;
    Facet<ZelvireMethods>(Zelvire).ChangeSchoolwear();
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    PlaySound("shoes_down");
}

}  // namespace zv
