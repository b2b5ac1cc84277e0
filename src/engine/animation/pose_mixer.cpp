/*
 * Collects the clips playing on a node tree as weighted shares and blends them into the nodes'
 * local transforms when a pose is asked for. Add binds a clip's tracks to nodes once and queues
 * its share; ApplyPose then sums the shares for each node and channel, from the highest layer
 * down, and writes the averages. Bindings outlast Clear and go only with Unbind.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/scene/pose_work.h"

namespace zv {
namespace {

// Room below this counts as none, which spares sampling tracks that higher layers cover.
constexpr float kNoRoom = 1e-4f;

}  // namespace

Ref<Node> FindTarget(Node& root, const Clip::Track& track) {
    const std::string& name = TargetName(track.Target);
    return name == kOwnNode ? Ref<Node>(root) : root.FindDescendant(name);
}

void PoseMixer::Add(Node& root, const Clip& clip, float phase, float weight, int layer) {
    if (std::ranges::find(bound_clips_, &clip) == bound_clips_.end()) Bind(root, clip);
    // Inserting before the first lower layer keeps the shares sorted, and those of one layer in
    // the order they came. Mix relies on each layer being in one run.
    const auto below = std::ranges::find_if(shares_, [&](const Share& share) { return share.Layer < layer; });
    shares_.insert(below, {&clip, phase, weight, layer});
}

void PoseMixer::Expect(size_t clips) {
    bound_clips_.reserve(clips);
    shares_.reserve(clips);
    const auto targets = static_cast<size_t>(TargetCount());
    slot_of_target_.reserve(targets);
    slots_.reserve(targets);
}

void PoseMixer::Bind(Node& root, const Clip& clip) {
    bound_clips_.push_back(&clip);
    for (const Clip::Track& track : clip.Tracks) {
        if (track.Target >= slot_of_target_.size()) slot_of_target_.resize(track.Target + 1, kNotLookedUp);
        if (slot_of_target_[track.Target] != kNotLookedUp) continue;
        // The slot is made even if no node is found, so a missing name is searched for only once.
        slot_of_target_[track.Target] = static_cast<std::int16_t>(slots_.size());
        const Ref<Node> node = FindTarget(root, track);
        if (node) node->SetPoseSource(this);
        slots_.push_back({node, {}});
    }
}

void PoseMixer::Unbind() {
    for (const Slot& slot : slots_) {
        // Another mixer may have become the node's source since, and must keep it.
        if (slot.Target && slot.Target->GetPoseSource() == this) slot.Target->SetPoseSource(nullptr);
    }
    shares_.clear();
    bound_clips_.clear();
    slot_of_target_.clear();
    slots_.clear();
}

void PoseMixer::Mix(const Share& share, float weight) {
    for (const Clip::Track& track : share.Motion->Tracks) {
        Sum& sum = slots_[slot_of_target_[track.Target]].Sums[static_cast<int>(track.Drives)];
        if (sum.Layer != share.Layer) {
            sum.Layer = share.Layer;
            // On the first share of a new layer, the weight so far is all from higher layers. If
            // they used 0.75, this layer gets 0.25 to divide among its shares.
            sum.Room = 1 - sum.Weight;
        }
        if (sum.Room < kNoRoom) continue;
        const float part = weight * sum.Room;
        const Vec4 value = share.Motion->Sample(track, share.Phase);
        // A quaternion and its negative are the same rotation, but summing the two would cancel
        // them out, so a value on the far side is flipped.
        const bool opposed = track.Drives == Channel::Rotation && glm::dot(value, sum.Value) < 0;
        sum.Value += value * (opposed ? -part : part);
        sum.Weight += part;
    }
}

void PoseMixer::ApplyPose() {
    ++PoseWorkDone().Posings;
    for (const Share& share : shares_) {
        float layer_weight = 0;
        for (const Share& other : shares_) layer_weight += other.Layer == share.Layer ? other.Weight : 0;
        // Weights of 1 and 1 become 0.5 each, while a lone 0.25 stays as it is and leaves 0.75 to
        // the layers below.
        Mix(share, share.Weight / std::max(layer_weight, 1.0f));
    }
    // Dividing by the weight makes whatever moves a channel share all of it, so nothing drifts to a rest pose.
    for (Slot& slot : slots_) {
        const auto& [position, rotation, scale] = slot.Sums;
        if (Node* node = slot.Target.Get()) {
            if (position.Weight > 0) node->SetLocalPosition(Vec3(position.Value) / position.Weight);
            if (rotation.Weight > 0) node->SetLocalRotation(ToRotation(rotation.Value / rotation.Weight));
            if (scale.Weight > 0) node->SetLocalScale(Vec3(scale.Value) / scale.Weight);
        }
        // The sums must start empty for the next pose, or this one would blend into it.
        slot.Sums = {};
    }
}

}  // namespace zv
