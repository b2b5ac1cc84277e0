#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The mind of a broken student.
class BrokenScript : public Behaviour {
public:
    Ref<Label> Subtitle;
    bool Done = false;
};

}  // namespace zv
