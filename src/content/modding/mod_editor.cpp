/*
 * Puts the players' editor and the texture manager into a scene, each as a component on a new
 * node.
 */
#include "content/modding/mod_editor.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/components/texture_manager_script.h"
#include "modding/editor/pose_mod.h"

namespace zv {

void AddModEditor(Scene& scene) {
    scene.NewNode("PoseMod").Add<qz_PoseMod>();
}

void AddTextureManager(Scene& scene) {
    scene.NewNode("TextureManager").Add<TextureManagerScript>();
}

}  // namespace zv
