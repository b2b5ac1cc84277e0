/*
 * Records how each chain rests, then each frame turns its first bone from that rest towards the
 * ground by an amount that grows with the parent's tilt. Disabling puts the resting rotations
 * back.
 */
#include "engine/animation/hanging_chains.h"

#include "engine/scene/node.h"

namespace zv {

void HangingChains::Start() {
    // Keeps the first record if Start runs again, as the bones may be swung by then.
    if (rest_.Size() > 0) return;
    for (const Ref<Node>& chain : Chains) {
        const std::vector<Node*>& children = chain->Children();
        const Vec3 along = children.empty() ? -kUp : Normalized(children.front()->LocalPosition());
        rest_.Add({chain->LocalRotation(), along});
    }
}

void HangingChains::LateUpdate() {
    for (int i = 0; i < Chains.Size(); ++i) {
        Node& chain = *Chains[i];
        const Rest& rest = rest_[i];
        const Quat parent = chain.Parent()->Rotation();
        // Rounding can push the dot product just past 1, where acos gives NaN.
        const float tilt = glm::degrees(std::acos(Clamp(glm::dot(parent * kUp, kUp), -1.0f, 1.0f)));
        const float hang = SmoothStep(InverseLerp(FirstTilt, FullTilt, tilt));
        if (hang <= 0) {
            chain.SetLocalRotation(rest.Rotation);
            continue;
        }
        const Quat resting = parent * rest.Rotation;
        const Quat fall = Slerp(kNoRotation, FromToRotation(resting * rest.Along, -kUp), hang);
        // The fall is a rotation in world space, so it is applied after the resting one, and the
        // parent's rotation is then taken out to get a local one.
        chain.SetLocalRotation(Inverse(parent) * fall * resting);
    }
}

void HangingChains::OnDisable() {
    for (int i = 0; i < rest_.Size(); ++i) Chains[i]->SetLocalRotation(rest_[i].Rotation);
}

}  // namespace zv
