#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class Texture;

/// A prompt at which she becomes somebody else each time: she takes over the next character's body, bound to her own
/// skeleton by the bones' names, with its hair and textures.
class SkinnedMeshUpdater : public Behaviour {
public:
    /// Hers.
    WIRED(SkinnedMeshRenderer, MyRenderer);
    WIRED(Node, TransformEffect);
    /// The models to take over. Index 0 is never shown.
    Array<Ref<Node>> Characters;
    WIRED(PromptScript, Prompt);
    /// Her hair-lock bones, named at each change as the models' bones are.
    WIRED(Node, HairLockR);
    WIRED(Node, HairLockL);
    /// Worn by characters 7 and 8.
    Ref<Node> ZaveGlasses, DuzaGlasses;
    Ref<SkinnedMeshRenderer> TempRenderer;
    /// By character.
    Array<std::shared_ptr<Texture>> Bodies, Faces;
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;

    /// Her body takes the renderer's mesh, each of its bones replaced by her own of the same name, or by none.
    void Bind(const SkinnedMeshRenderer& renderer);

private:
    void Change();
    void UpdateGlasses();
    void UpdateSkin();
};

}  // namespace zv
