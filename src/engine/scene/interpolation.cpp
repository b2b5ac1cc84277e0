#include "engine/scene/interpolation.h"

#include "engine/scene/node.h"

namespace zv {
namespace {

// Nothing travels this far in a step, so such a move is a teleport.
constexpr float kTeleportDistance = 1;

}  // namespace

// These two go behind the node's back, so that the angles written to it survive a picture.
Interpolation::Pose Interpolation::PoseOf(const Node& node) {
    return {node.position_, node.rotation_};
}

void Interpolation::Show(Node& node, const Pose& pose) {
    node.position_ = pose.Position;
    node.rotation_ = pose.Rotation;
    node.InvalidateWorld();
}

void Interpolation::Track(Node& node, bool tracked) {
    if (tracked) {
        tracked_.push_back({node, PoseOf(node), PoseOf(node)});
    } else {
        std::erase_if(tracked_, [&](const Tracked& entry) { return entry.Target == node; });
    }
}

void Interpolation::BeginStep() {
    std::erase_if(tracked_, [](const Tracked& entry) { return !entry.Target; });
    for (Tracked& entry : tracked_) entry.Before = PoseOf(*entry.Target);
}

void Interpolation::EndStep() {
    for (Tracked& entry : tracked_) entry.After = PoseOf(*entry.Target);
}

void Interpolation::BeginPicture() {
    const float fraction = Time::StepFraction();
    for (Tracked& entry : tracked_) {
        Node* node = entry.Target.Get();
        entry.Shifted = node && node->IsActive() && entry.Before != entry.After &&
                        PoseOf(node->Posed()) == entry.After &&
                        Distance(entry.Before.Position, entry.After.Position) < kTeleportDistance;
        if (!entry.Shifted) continue;
        Show(*node, {Lerp(entry.Before.Position, entry.After.Position, fraction),
                     Lerp(entry.Before.Rotation, entry.After.Rotation, fraction)});
    }
}

void Interpolation::EndPicture() {
    for (Tracked& entry : tracked_) {
        if (entry.Shifted) Show(*entry.Target, entry.After);
    }
}

}  // namespace zv
