#include "modding/script/routes.h"

#include "engine/scene/scene.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

ZelvireScript& BoundZelvire(const ScriptLine& line) {
    // The editor binds the school's shrine; until both stand, nothing is bound and every line of this route waits.
    (void)line;
    Pending("qz_PoseMod::Turtle");
    FailLine();
}

ZelvireScript& FoundZelvire(const ScriptLine& line) {
    const Ref<ZelvireScript> zelvire = line.Module.GetScene().FindFirst<ZelvireScript>();
    if (!zelvire) FailLine();
    return *zelvire;
}

}  // namespace zv
