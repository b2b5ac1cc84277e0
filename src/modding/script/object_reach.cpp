/*
 * Looks up the objects that script commands act on and does their shared checks. What can't be
 * found or done goes to FailLine, so a caller that gets a reference back needs no check of its
 * own, except that the editor's slot may itself be empty.
 */
#include "modding/script/object_reach.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "home/phone/debug_menu_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

constexpr int kClassSeatSpot = 2;

/// As the editor's files write it: three decimals, read back.
float AsWritten(float coordinate) {
    return ParseFloat(fmt::format("{:.3f}", coordinate)).value_or(coordinate);
}

}  // namespace

// The result refers to the slot itself, so assigning to it changes the editor's current object.
Ref<Node>& EditorObject(const ScriptLine& line) {
    qz_PoseMod* editor = line.Module.mPoseMode.Get();
    if (!editor || editor->EditObjectRef.IsEmpty()) FailLine();
    return editor->EditObjectRef[0];
}

Node& ClassSeat(const ScriptLine& line) {
    const Ref<DebugMenuScript> menu = line.Module.GetScene().FindFirst<DebugMenuScript>(Search::All);
    if (!menu || !menu->TeleportSpot.HasIndex(kClassSeatSpot) || !menu->TeleportSpot[kClassSeatSpot]) FailLine();
    return *menu->TeleportSpot[kClassSeatSpot];
}

void AttachOrFail(Node& child, Node& parent, bool keep_world) {
    if (!child.SetParent(parent, keep_world ? Keep::WorldPose : Keep::LocalPose)) FailLine();
}

Color ColourAt(const ScriptLine& line, size_t index) {
    const Vec3 rgb = line.VectorQ(index);
    return {rgb.x, rgb.y, rgb.z, 1};
}

std::vector<Node*> ObjectsAt(const Scene& scene, const Vec3& position) {
    std::vector<Node*> found;
    for (Node* node : scene.Nodes(Search::Active)) {
        const Vec3 at = node->Position();
        // Only the object's side is rounded: one at 1.23456 is matched by 1.235 in the script, and
        // 1.23456 in the script matches nothing.
        if (AsWritten(at.x) == position.x && AsWritten(at.y) == position.y && AsWritten(at.z) == position.z)
            found.push_back(node);
    }
    return found;
}

}  // namespace zv
