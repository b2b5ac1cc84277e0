#pragma once

#include <string>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"

namespace zv {

class Animation;
class ClipState;

/// Sets a seated pupil's satchel down beside the seat, where no chair back passes through it, and shoulders it again
/// when the pupil gets up.
class SatchelScript : public Behaviour {
public:
    WIRED(Animation, Body);
    WIRED(Node, Satchel);
    /// Where it is worn, and where it stands while its wearer sits.
    WIRED(Node, Back);
    WIRED(Node, SetDown);
    /// Its model, worn with its straps and set down without them.
    WIRED(Renderer, Model);
    MeshPtr WornMesh, SetDownMesh;
    /// The clips in which the wearer sits.
    std::vector<std::string> SeatedClips;

    void LateUpdate() override;
    bool Seated() const;

private:
    /// Of `SeatedClips`, looked up once: by name it would cost every wearer a search for each clip every frame.
    mutable Transient<std::vector<const ClipState*>> seated_states_;
};

}  // namespace zv
