#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Marks an object that the editor's keys edit; a scene file stores every object that carries one.
class qz_OldEditScript : public Behaviour {
public:
    /// Held still while edited.
    bool Static = false;
};

}  // namespace zv
