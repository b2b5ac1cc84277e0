#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A stand-alone rehearsal of her inventory pose: A opens and shuts the bag, with its two grids.
class InventoryTestScript : public Behaviour {
public:
    static constexpr const char* kCharacterClip = "f02_inventory_00";
    static constexpr const char* kBagClip = "InventoryBagOpen";

    WIRED(Animation, Character);
    WIRED(Animation, InventoryBag);
    WIRED(Node, RightGrid);
    WIRED(Node, LeftGrid);
    bool Open = true;

    void Start() override;
    void Update() override;
};

}  // namespace zv
