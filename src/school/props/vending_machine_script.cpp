/*
 * Makes one can for each update that finds the prompt fired, its sound up to a tenth higher or
 * lower.
 */
#include "school/props/vending_machine_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"

namespace zv {

void VendingMachineScript::Update() {
    if (!Prompt->Fired()) return;
    Node& can = Instantiate(*Can, CanSpawn->Position(), Euler(90, 90, 0));
    can.Get<AudioSource>()->Pitch = Random::Range(0.9f, 1.1f);
}

}  // namespace zv
