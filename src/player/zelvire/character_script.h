#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Another copy of the protagonist's figure, outside the school day.
class CharacterScript : public Behaviour {
public:
    /// Puts her overlay clips on their layers of this node's animation, all at weight 0.
    void SetAnimations();
};

}  // namespace zv
