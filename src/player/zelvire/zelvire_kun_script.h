#pragma once

#include <array>

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

/// A second, fully clothed body that follows the protagonist's skeleton: the boy her gender-swap look shows, or the
/// idol of her idol look. It hides itself when the day starts; the look shows it.
class ZelvireKunScript : public Behaviour {
public:
    /// The bones that it follows, in this order: hips, the four spine bones, neck, head, the right and then the left
    /// leg (up leg, leg, foot, toes), the right and then the left arm (shoulder, arm, arm roll, forearm, forearm
    /// roll, hand), then the fingers of the left hand and then of the right (pinky, ring, middle, index, thumb, each
    /// with three joints).
    static constexpr int kBoneCount = 57;
    using Bones = std::array<Ref<Node>, kBoneCount>;

    /// Her hand point for held items, and the body's.
    WIRED(Node, ChanItemParent);
    WIRED(Node, KunItemParent);
    /// Hers, and the body's own by the same index.
    Bones Chan, Kun;
    WIRED(SkinnedMeshRenderer, MyRenderer);
    /// The idol's face, whose blend shapes are her expressions.
    Ref<SkinnedMeshRenderer> SecondRenderer;
    /// The idol copies her pose in every frame; the boy is hung from her bones once.
    bool Marevi = false;
    /// The next expression to show.
    int ID = 0;

    void Start() override;
    void LateUpdate() override;

private:
    void NextExpression();
};

}  // namespace zv
