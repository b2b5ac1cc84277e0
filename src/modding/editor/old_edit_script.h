#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "modding/editor/fwd.h"

namespace zv {

class Node;

/// Nudges the object it is on, and the transforms inside it, by keys, one step a release, while the editor names
/// this object as the one being key-edited. Held, it keeps its own object at a stored world pose. A scene file stores
/// every object that carries one.
class qz_OldEditScript : public Behaviour {
public:
    static constexpr float kMoveStep = 0.005f;
    static constexpr float kTurnStep = 0.05f;

    Ref<qz_PoseMod> PoseMode;
    /// The chosen transform's place in the list of this object and everything below it.
    int qz_bone = 0;
    Ref<Node> editTransform;
    bool Static = false;
    Vec3 pos{0};
    Quat rot{1, 0, 0, 0};

    void Start() override;
    /// Takes the held pose afresh and stills the object's animation, as the start does.
    void Restart();
    void Update() override;
    /// The readout of the chosen transform.
    void LateUpdate() override;

private:
    bool Listening() const;
    /// The first edit key released this frame, on the chosen transform or on the held pose.
    void Nudge();
};

}  // namespace zv
