#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "social/fwd.h"

namespace zv {

class Mesh;

/// A mask of the drama club, which switches it on for its members. Its node is a carried object too.
class MaskScript : public Behaviour {
public:
    WIRED(ClubManagerScript, ClubManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// Enabled once it is bloody.
    WIRED(Projector, Blood);
    WIRED(Renderer, MyRenderer);
    /// By `ID`, each with its own paint.
    Array<std::shared_ptr<const Mesh>> Meshes;
    int ID = 0;

    /// Takes it off her face.
    void Drop();

    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
