#include "content/modding/mod_editor.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"

namespace zv {

void AddModEditor(Scene& scene) {
    scene.NewNode("PoseMod").Add<qz_PoseMod>();
}

}  // namespace zv
