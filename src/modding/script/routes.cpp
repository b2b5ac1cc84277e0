/*
 * Finds the protagonist for the script words, either through the shrine that the editor has bound
 * or by a search of the module's scene, and fails the line when that leads to nobody.
 */
#include "modding/script/routes.h"

#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {

ZelvireScript& BoundZelvire(const ScriptLine& line) {
    const Ref<qz_PoseMod>& editor = line.Module.mPoseMode;
    // A missing editor counts as no protagonist, so both cases meet in the one test below.
    const Ref<ZelvireScript> zelvire = editor ? editor->BoundProtagonist() : nullptr;
    if (!zelvire) FailLine();
    return *zelvire;
}

ZelvireScript& FoundZelvire(const ScriptLine& line) {
    const Ref<ZelvireScript> zelvire = line.Module.GetScene().FindFirst<ZelvireScript>();
    if (!zelvire) FailLine();
    return *zelvire;
}

}  // namespace zv
