/*
 * Slides the cabinet door between two places, switched by its prompt. Each use, whether it opens
 * or closes, starts the theft timer again.
 */
#include "school/doors/cabinet_door_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "school/doors/open_label.h"
#include "school/settling.h"

namespace zv {
namespace {

constexpr float kOpenX = 0.41775f;
constexpr float kTheftSeconds = 1;

}  // namespace

void CabinetDoorScript::Update() {
    // Refilling keeps the prompt from firing, and the door stays where it is, even halfway.
    if (Locked) return Prompt->Refill();
    if (Prompt->Fired()) {
        Facet<ZelvireMotion>(Zelvire).TheftTimer = kTheftSeconds;
        Open = !Open;
        Prompt->SetLabel(kPromptA, OpenLabel(Open));
        PlaySound("cabinet_slide");
    }
    const float x = Open ? kOpenX : 0;
    if (!HasSettled(GetNode().LocalPosition().x, x)) GetNode().EaseLocalX(x);
}

// Update never touches the label of a locked door, so it has to change here.
void CabinetDoorScript::SetLocked(bool locked) {
    Locked = locked;
    Prompt->SetLabel(kPromptA, locked ? kLockedLabel : OpenLabel(Open));
}

}  // namespace zv
