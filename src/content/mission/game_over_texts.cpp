/*
 * Hands the mission referee its failure messages in numbered order, so that a failure's number can
 * serve directly as an index into GameOverReasons.
 */
#include "content/mission/mission_parts.h"
#include "modes/mission/mission_mode_script.h"

namespace zv {
namespace {

// By failure number; 8 and 9 stand empty of meaning but keep their places.
constexpr const char* kReasons[kMissionFailures] = {
    "Ravoza saw what you really are.",
    "The target's body was lost beyond reach.",
    "The target was not killed with the required weapon.",
    "You were not wearing the required clothing when the target died.",
    "The target's body was not disposed of in the required way.",
    "Someone other than the target died.",
    "Somebody witnessed a murder.",
    "Somebody discovered a corpse.",
    "The mission was abandoned.",
    "The mission was abandoned.",
    "You ran out of time.",
    "The school closed its gates for the night.",
    "The police arrived at the school.",
    "The nemesis caught you.",
    "The school became too aware of you.",
    "A security camera caught you acting suspiciously.",
    "A metal detector found the weapon you carried.",
};

}  // namespace

// Clearing first keeps the numbering right if the list already holds entries. Reasons are added
// from slot 0 in table order, so failure 10 reads "You ran out of time."; a line inserted higher
// up would shift those after it.
void AddGameOverTexts(MissionModeScript& referee) {
    referee.GameOverReasons.Clear();
    for (const char* reason : kReasons) referee.GameOverReasons.Add(reason);
}

}  // namespace zv
