#pragma once

#include "crime/fwd.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Something that she can carry.
class PickUpScript : public Behaviour {
public:
    Ref<BucketScript> Bucket;
    int Food = 0;
    bool Suspicious = false;
    bool Evidence = false;

    void Drop() { Pending("PickUpScript::Drop"); }
};

}  // namespace zv
