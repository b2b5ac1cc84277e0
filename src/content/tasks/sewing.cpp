/*
 * Makes a sewing station of the placed machine and chair: the script sits on the machine and is
 * given its prompt, table, seat and looping sound.
 */
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/tasks/task_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "social/tasks/sewing_machine_script.h"

namespace zv {

void AddSewingMachine(SchoolDay& day) {
    Node& machine = day.World.Place("SewingMachine");
    Node& chair = day.World.Place("SewingChair");
    auto& sewing = machine.Add<SewingMachineScript>();
    sewing.Prompt = AddPrompt(machine, {.A = "Sew", .Offset = {0, 0.45f, 0}});
    sewing.Prompt->DisableAtStart = true;
    sewing.Table = machine.Parent();
    Ref<Collider> seat = chair.Get<Collider>();
    // A chair that has a collider keeps it. Otherwise it gets a box 0.9 high, centred at 0.45 so
    // that its bottom rests at the chair's origin.
    sewing.Chair = seat ? seat : Ref<Collider>(chair.Add<BoxCollider>(Vec3(0.45f, 0.9f, 0.45f), Vec3(0, 0.45f, 0)));
    sewing.Sound = machine.Add<AudioSource>("sewing_machine").Looping().At(2, 12);
    day.Link(sewing.StudentManager, sewing.Zelvire);
}

}  // namespace zv
