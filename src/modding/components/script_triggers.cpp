/*
 * Polls for a key release or a clock hour and, when it comes, passes a script name to the first
 * qz_PoseMod in the scene; without an editor nothing starts.
 */
#include "modding/components/script_triggers.h"

#include "crime/police/police_script.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/time/clock_script.h"

namespace zv {

void StartScriptOfScene(Scene& scene, std::string_view script) {
    if (const Ref<qz_PoseMod> editor = scene.FindFirst<qz_PoseMod>()) (void)editor->StartCutscene(script, false);
}

void qz_Key::Update() {
    // A name that is no key is never let go.
    const std::optional<zv::Key> key = KeyNamed(Key);
    if (!key || !Input::Released(*key)) return;
    if (Once) SetEnabled(false);
    StartScriptOfScene(GetScene(), Cutscene);
}

void qz_CustomEvent::StartEvent(float hour, std::string_view script) {
    Cutscene = script;
    TimeToEvent = hour;
    zel = GetScene().FindFirst<ZelvireScript>();
}

void qz_CustomEvent::Update() {
    // Without zel the event just waits. The hour is a lower bound, so one that has already passed
    // when StartEvent is called fires at the next update.
    if (!zel || Facet<ZelvireSchool>(*zel).Police->Clock->HourTime < TimeToEvent) return;
    SetEnabled(false);
    StartScriptOfScene(GetScene(), Cutscene);
}

}  // namespace zv
