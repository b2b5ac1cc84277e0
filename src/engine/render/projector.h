#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/scene/ref.h"

namespace zv {

/// Paints a picture onto meshes while it is enabled. For a mark on a flat floor, a panel with `Shader::Decal` is
/// cheaper.
///
/// With a `Target`, the picture is a stain: it repeats over every renderer at or under that node, and moves with
/// them. Without, it is cast along the node's forward axis onto whatever lies in a box centred on the node.
class Projector : public Listed<Projector> {
public:
    explicit Projector(TexturePtr texture = {}, const Ref<Node>& target = {})
        : MainTexture(std::move(texture)), Target(target) {}

    TexturePtr MainTexture;
    Color Tint{1, 1, 1, 1};
    Ref<Node> Target;
    /// The picture's width and height in metres, and the depth of the box.
    Vec3 Size{1, 1, 1};
    /// A mask of the layers left clean.
    uint32_t IgnoreLayers = 0;
    /// A mask of the target's material slots left clean.
    uint32_t IgnoreSlots = 0;
};

}  // namespace zv
