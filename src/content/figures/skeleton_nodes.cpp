/*
 * Hangs the bones in the order of `BonesFromRoot`, parents first, because a child looks up its
 * parent's node in the array being filled.
 */
#include "content/figures/skeleton.h"
#include "engine/scene/node.h"

namespace zv {

std::array<Node*, kBoneCount> BuildSkeleton(Node& model) {
    std::array<Node*, kBoneCount> nodes{};
    for (const Bone bone : BonesFromRoot()) {
        const BoneRest& rest = RestOf(bone);
        Node& parent = rest.Parent ? *nodes[Index(*rest.Parent)] : model;
        nodes[Index(bone)] = &parent.AddChild(rest.Name, rest.LocalPosition).SetLocalRotation(rest.LocalRotation);
    }
    return nodes;
}

}  // namespace zv
