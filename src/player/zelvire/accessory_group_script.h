#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace zv {

/// The further parts of an accessory, which hang on other bones.
class AccessoryGroupScript : public Behaviour {
public:
    Array<Ref<Node>> Parts;

    void SetPartsActive(bool active) {
        for (const Ref<Node>& part : Parts) part->SetActive(active);
    }
};

}  // namespace zv
