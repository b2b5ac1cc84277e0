#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// Stills a background figure that is far from her, if the player has asked for that. Put it beside the `Animation`.
class StopAnimationScript : public Behaviour {
public:
    WIRED(Node, Zelvire);
    Ref<StudentManagerScript> StudentManager;
    Ref<Animation> Anim;

    void Start() override;
    void Update() override;
};

}  // namespace zv
