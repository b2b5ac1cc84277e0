#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

class Mesh;

/// Dresses a figure outside the school in the girls' uniform chosen for the school, when it starts.
class StoredUniformScript : public Behaviour {
public:
    WIRED(SkinnedMeshRenderer, MyRenderer);
    /// By uniform number.
    Array<std::shared_ptr<const Mesh>> FemaleUniforms;
    Array<std::shared_ptr<Texture>> FemaleUniformTextures;
    /// For `FaceSlot`, the one material slot that the uniform leaves.
    std::shared_ptr<Texture> FaceTexture;
    int FaceSlot = 2;

    void Start() override;
};

/// Puts uniform `number` of those lists on the renderer, the face texture in its own slot.
void WearUniform(SkinnedMeshRenderer& renderer, const Array<std::shared_ptr<const Mesh>>& meshes,
                 const Array<std::shared_ptr<Texture>>& textures, int number, const std::shared_ptr<Texture>& face,
                 int face_slot);

}  // namespace zv
