/*
 * Maps a word for bones to a set of bits, where each group is a run of the `Bone` enum or a union
 * of such runs, so the order of that enum decides what a group holds.
 */
#include "clips/bone_groups.h"

#include <map>

namespace zv::clips {
namespace {

using Bones = std::bitset<kBoneCount>;

Bones Span(Bone first, Bone last) {
    Bones bones;
    for (int i = Index(first); i <= Index(last); ++i) bones.set(i);
    return bones;
}

std::map<std::string_view, Bones> MakeGroups() {
    using enum Bone;
    std::map<std::string_view, Bones> groups = {
        {"hips", Span(Hips, Hips)},
        {"legs", Span(Hips, RightToes)},
        {"spine", Span(Spine, Spine3)},
        {"head", Span(Neck, Head)},
        {"eyes", Span(LeftEyelid, RightEyelid)},
        {"brows", Span(LeftEyebrow, RightEyebrow)},
        {"mouth", Span(Jaw, RightLip)},
        {"face", Span(LeftEyelid, RightLip)},
        {"lfingers", Span(LeftHandPinky1, LeftHandThumb3) | Span(LeftItemParent, LeftItemParent)},
        {"rfingers", Span(RightHandPinky1, RightHandThumb3) | Span(ItemParent, ItemParent)},
        {"fingers", Span(LeftHandPinky1, RightHandThumb3) | Span(ItemParent, LeftItemParent)},
    };
    // `[]` makes an empty set for a name that is not there yet, so the groups on the right must be
    // filled in before they are read.
    groups["larm"] = Span(LeftShoulder, LeftHand) | groups["lfingers"];
    groups["rarm"] = Span(RightShoulder, RightHand) | groups["rfingers"];
    groups["arms"] = groups["larm"] | groups["rarm"];
    groups["upper"] = groups["spine"] | groups["head"] | groups["arms"];
    // The hips come in by way of `legs`; `upper` is built without them and without the face.
    groups["all"] = groups["upper"] | groups["legs"] | groups["face"];
    return groups;
}

}  // namespace

std::optional<Bones> BoneGroup(std::string_view name) {
    static const auto groups = MakeGroups();
    // A group wins over a bone of the same name.
    if (const auto group = groups.find(name); group != groups.end()) return group->second;
    if (const auto bone = FindBone(name)) return Span(*bone, *bone);
    return std::nullopt;
}

}  // namespace zv::clips
