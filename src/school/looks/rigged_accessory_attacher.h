#pragma once

#include "engine/core/array.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace zv {

class SkinnedMeshRenderer;

/// Moves a separately rigged mesh onto a character's skeleton, matching the bones by name, when it is switched on.
class RiggedAccessoryAttacher : public Behaviour {
public:
    WIRED(Node, Root);
    Ref<Node> Accessory;
    /// An empty list keeps the accessory's own materials.
    Array<Material> AccessoryMaterials, OccultMaterials, DefaultMaterials;
    bool Gentle = false;
    int ID = 0;

    void Start() override;

    static void AddLimb(Node& boned, Node& root, const Array<Material>& materials);
    static void ProcessBonedObject(const SkinnedMeshRenderer& source, Node& root, const Array<Material>& materials);
};

}  // namespace zv
