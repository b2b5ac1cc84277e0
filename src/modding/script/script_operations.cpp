/*
 * Holds the fixed table of operations that scripts may call and finds entries in it by type and
 * name. An entry's function looks its object up in the scene when it is run, so no pointer to a
 * game object is kept between calls.
 */
#include "modding/script/script_operations.h"

#include <array>

#include "engine/core/diagnostics.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

template <class T>
T& Only(Scene& scene) {
    const Ref<T> found = scene.FindFirst<T>();
    // This is a plain Error, not ScriptLineFailed, so a handler for the latter alone won't catch
    // it.
    if (!found) throw Error("The scene has no such behaviour.");
    return *found;
}

constexpr std::array kOperations{
    ScriptOperation{"qz_PoseMod", "SaveScene", [](Scene& scene) { Only<qz_PoseMod>(scene).SaveScene(); }},
    ScriptOperation{"qz_PoseMod", "SavePose", [](Scene& scene) { Only<qz_PoseMod>(scene).SavePose(); }},
    ScriptOperation{"qz_PoseMod", "ReadSettings", [](Scene& scene) { Only<qz_PoseMod>(scene).ReadSettings(); }},
    ScriptOperation{"StudentManagerScript", "SetAtmosphere",
                    [](Scene& scene) { Only<StudentManagerScript>(scene).SetAtmosphere(); }},
};

}  // namespace

std::span<const ScriptOperation> ScriptOperations() {
    return kOperations;
}

const ScriptOperation* FindScriptOperation(std::string_view type, std::string_view operation) {
    for (const ScriptOperation& candidate : kOperations) {
        // Both names are compared with letter case, and the returned pointer stays valid because
        // the table is static.
        if (candidate.Type == type && candidate.Operation == operation) return &candidate;
    }
    return nullptr;
}

}  // namespace zv
