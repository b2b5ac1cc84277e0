#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A bucket, which she can fill, pour, or balance on a door.
class BucketScript : public Behaviour {
public:
    Ref<PromptScript> Prompt;
    bool Full = false, Trap = false, Fly = false, UpdateAppearance = false;
};

}  // namespace zv
