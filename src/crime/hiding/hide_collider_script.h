#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// A place in which a body counts as hidden.
class HideColliderScript : public Behaviour {
public:
    /// Behind a door, it exists only while that is shut.
    Ref<Collider> MyCollider;
};

}  // namespace zv
