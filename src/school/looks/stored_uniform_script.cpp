/*
 * Reads the stored uniform number once at the start and puts that mesh and its textures on the
 * figure.
 */
#include "school/looks/stored_uniform_script.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "state/globals/student_globals.h"

namespace zv {

// Does no range check: both lists must hold an entry at `number`.
void WearUniform(SkinnedMeshRenderer& renderer, const Array<std::shared_ptr<const Mesh>>& meshes,
                 const Array<std::shared_ptr<Texture>>& textures, int number, const std::shared_ptr<Texture>& face,
                 int face_slot) {
    renderer.SetMesh(meshes[number]);
    for (int slot = 0; slot < renderer.Materials.Size(); ++slot)
        renderer.GetMaterial(slot).MainTexture = slot == face_slot ? face : textures[number];
}

void StoredUniformScript::Start() {
    const int stored = StudentGlobals::FemaleUniform;
    // A fresh store has chosen nothing yet: the first uniform, as at school.
    const int number = stored >= 1 && FemaleUniforms.HasIndex(stored) ? stored : 1;
    // The number is a valid mesh index or 1: a stored 0, or one past the end of the list, gives 1.
    WearUniform(*MyRenderer, FemaleUniforms, FemaleUniformTextures, number, FaceTexture, FaceSlot);
}

}  // namespace zv
